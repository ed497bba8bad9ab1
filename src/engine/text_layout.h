#pragma once
// Lays a text out in a charset: lines broken at "\n" and, given a wrap width, at the blanks
// before a word that would pass it (a word wider than the wrap width alone is broken between
// characters). Blanks at the end of a line take no room; characters outside the charset are
// skipped. Every size is in content units, with the block's top-left corner as origin.

#include <string_view>
#include <vector>

#include "engine/bitmap_font.h"
#include "engine/geometry.h"

namespace vt {

// How the lines sit inside the block, which is as wide as its widest line.
enum class TextFlow { Left, Center, Right };

struct TextOptions {
  TextFlow flow = TextFlow::Left;
  double wrapWidth = 0;    // content units; 0 or less: no wrapping
  double lineSpacing = 0;  // extra gap between lines, in glyph units (scaled with the charset)
};

struct PlacedGlyph {
  const Glyph* glyph = nullptr;
  Box box;  // the glyph's untrimmed box
};

struct TextLine {
  double x = 0;  // where the flow puts the line
  double width = 0;
  std::vector<PlacedGlyph> glyphs;
};

struct TextLayout {
  std::vector<TextLine> lines;  // none for an empty text
  double width = 0;
  double height = 0;
  std::size_t lineCount() const { return lines.size(); }
};

TextLayout layoutText(const Charset& charset, std::string_view text, const TextOptions& options);

}  // namespace vt
