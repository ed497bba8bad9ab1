/*
 * Turns a glyph sheet and its metrics into tables for looking up glyphs by character. The
 * constructor does all the checking and measuring; the const look-ups then only read what it
 * stored.
 */
#include "engine/bitmap_font.h"

#include <algorithm>

#include "base/fatal.h"

namespace vt {

void addPairOffsets(CharsetMetrics& metrics, char first, std::string_view nexts, double change) {
  for (const char next : nexts) metrics.pairOffsets[{first, next}] = change;
}

Charset::Charset(std::shared_ptr<const ImageSheet> glyphs, CharsetMetrics metrics)
    : sheet_(std::move(glyphs)), metrics_(std::move(metrics)) {
  if (!sheet_) fatal("A charset needs a glyph sheet.");
  if (!(metrics_.scale > 0)) fatal("A charset's scale must be above 0.");
  // Must come before the loop, which dereferences each frame unchecked. Spare frames are allowed.
  if (sheet_->frameCount() < metrics_.characters.size()) {
    fatal("The glyph sheet has " + std::to_string(sheet_->frameCount()) + " frames for " +
          std::to_string(metrics_.characters.size()) + " characters.");
  }
  for (std::size_t i = 0; i < metrics_.characters.size(); ++i) {
    const char c = metrics_.characters[i];
    // A plain char may be negative, so the cast keeps the index within 0 to 255.
    int& slot = glyphIndex_[static_cast<unsigned char>(c)];
    if (slot != 0) fatal(std::string("The character ") + c + " occurs twice in a charset.");
    const int frame = static_cast<int>(i) + 1;
    const SheetFrame f = *sheet_->frame(frame);
    Glyph glyph{frame, static_cast<double>(f.fullWidth()), static_cast<double>(f.fullHeight()),
                static_cast<double>(f.fullWidth()), 0};
    glyph.inkX = f.trim ? f.trim->sourceX : 0;
    glyph.inkWidth = f.width;
    if (const auto a = metrics_.advances.find(c); a != metrics_.advances.end()) {
      glyph.advance = a->second;
    }
    if (const auto o = metrics_.verticalOffsets.find(c); o != metrics_.verticalOffsets.end()) {
      glyph.verticalOffset = o->second;
    }
    lineHeight_ = std::max(lineHeight_, glyph.boxHeight);
    glyphs_.push_back(glyph);
    // Grows in step with glyphs_, so frame - 1 finds the region of the same glyph.
    regions_.push_back(*sheet_->region(frame));
    // Stored after the push, hence one above the index: the first character gets 1, leaving 0 to
    // mean absent.
    slot = static_cast<int>(glyphs_.size());
  }
}

const Glyph* Charset::glyph(char c) const {
  const int slot = glyphIndex_[static_cast<unsigned char>(c)];
  return slot == 0 ? nullptr : &glyphs_[static_cast<std::size_t>(slot - 1)];
}

double Charset::pairOffset(char first, char next) const {
  if (metrics_.pairOffsets.empty()) return 0;
  const auto found = metrics_.pairOffsets.find({first, next});
  return found == metrics_.pairOffsets.end() ? 0 : found->second;
}

Charset Charset::withScale(double scale) const {
  CharsetMetrics metrics = metrics_;
  // Replaces the old scale instead of multiplying it: scale 2, then withScale(3), gives 3, not 6.
  metrics.scale = scale;
  return Charset(sheet_, std::move(metrics));
}

}  // namespace vt
