#pragma once
// A charset of a bitmap font: the glyphs of one glyph sheet, the n-th character of the character
// string drawn with frame n, and the metrics that place them. Metrics are in glyph units (pixels
// of the plain font picture); `scale` turns every one of them into content units.
//
// A glyph's box is its frame's untrimmed size and its ink the frame's rectangle inside that box.
// The ink is centred across the glyph's advance (its own advance, else its box width), so that
// every glyph keeps the same gap to the next whatever its width or place in its cell; the box is
// moved down by the glyph's vertical offset. The pen then moves on by the advance, changed by
// the pair offset of it and the character after it.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/image_sheet.h"

namespace vt {

struct CharsetMetrics {
  std::string characters;  // the n-th character is drawn with frame n of the glyph sheet
  double spaceWidth = 0;   // advance of a blank
  std::map<char, double> advances;
  std::map<char, double> verticalOffsets;  // downwards positive
  // (first, next) -> change of the first character's advance when `next` follows it.
  std::map<std::pair<char, char>, double> pairOffsets;
  double scale = 1;
};

// Gives every character of `nexts` the same pair offset after `first`.
void addPairOffsets(CharsetMetrics& metrics, char first, std::string_view nexts, double change);

struct Glyph {
  int frame = 0;  // 1-based frame of the glyph sheet
  double boxWidth = 0;
  double boxHeight = 0;
  double advance = 0;
  double verticalOffset = 0;
  double inkX = 0;  // the frame's rectangle inside the box
  double inkWidth = 0;
  // Where the box's left edge lies from the pen: the ink centred across the advance.
  double boxLeft() const { return (advance - inkWidth) / 2 - inkX; }
};

class Charset {
 public:
  // Fatal when a character repeats, the sheet has too few frames or the scale is not above 0.
  Charset(std::shared_ptr<const ImageSheet> glyphs, CharsetMetrics metrics);

  // Nothing for a character outside the charset: it is skipped and takes no room.
  const Glyph* glyph(char c) const;
  double pairOffset(char first, char next) const;
  double spaceWidth() const { return metrics_.spaceWidth; }
  // The tallest glyph box.
  double lineHeight() const { return lineHeight_; }
  double scale() const { return metrics_.scale; }
  // The same charset drawn at another scale.
  Charset withScale(double scale) const;

  const PictureRegion& region(const Glyph& glyph) const {
    return regions_[static_cast<std::size_t>(glyph.frame - 1)];
  }

 private:
  std::shared_ptr<const ImageSheet> sheet_;
  CharsetMetrics metrics_;
  std::array<int, 256> glyphIndex_{};  // 0: not in the charset, else 1 + index into glyphs_
  std::vector<Glyph> glyphs_;
  std::vector<PictureRegion> regions_;
  double lineHeight_ = 0;
};

}  // namespace vt
