#pragma once

#include <string_view>

#include "outline_font.h"
#include "pen.h"

namespace vt::art {

enum class TileColour { Yellow, Green, Black };

// A raised letter tile filling a w x h box, without anything on it.
void drawTileBase(const Pen& pen, double w, double h, TileColour colour);

// A letter tile: the letter large in the middle, its value small in the lower right corner
// (no value when `value` is 0).
void drawLetterTile(const Pen& pen, double w, double h, TileColour colour, std::string_view letter,
                    int value, const OutlineFont& font);

enum class SquareKind { Plain, Start, End, Void };
enum class Bonus { None, DL, DW, TL, TW };

// An empty board square of a kind with a bonus.
void drawSquare(const Pen& pen, double w, double h, SquareKind kind, Bonus bonus,
                const OutlineFont& font);

// The ink colour used on a tile of that colour.
Color tileInk(TileColour colour);

}  // namespace vt::art
