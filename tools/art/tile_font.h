#pragma once

#include <string>
#include <string_view>

#include "pen.h"

#include "sheet_spec.h"

namespace vt::art {

// The 79 characters of the tile font, in frame order.
std::string tileFontCharacters();

// The tile font: every glyph built of small yellow tiles on a 7 x 7 grid of 7-pixel blocks in a
// 49 x 49 cell. Frames "1000".."1078" in character order; lower-case letters share the picture
// of their capital (the game upper-cases every text it draws) except "a".
SheetSpec tileFont();

// Text lettered with the tile font's glyphs (and "=" for sums), `block` units to a block, centred
// on (cx, cy): glyphs one block apart, as the game sets them, a blank 30/7 blocks.
void tileText(const Pen& pen, std::string_view text, double cx, double cy, double block);
double tileTextWidth(std::string_view text, double block);

}  // namespace vt::art
