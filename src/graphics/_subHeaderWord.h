#pragma once
// The tile word: a word spelt in yellow letter tiles, one per letter, in a row centred on the
// content width with the tiles' tops at topY. It makes the headers of the sub-screens and of
// the general dialog.

#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "graphics/widgetContext.h"

namespace vt {

// The word's group, for the caller to insert. Letters are single characters (toChar); a blank
// shows a blank tile, "#" the black tile, any other character its upper-case tile. Fewer than
// two letters stop with "No word!"; a character without a tile with "Image not found: ...".
std::unique_ptr<Group> subHeaderWord(const WidgetContext& ui, double topY,
                                     const std::vector<std::string>& letters, double scale = 1);

}  // namespace vt
