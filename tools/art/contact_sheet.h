#pragma once

#include <string>

namespace vt::art {

class OutlineFont;

// One picture of every frame of every sprite sheet (taken from the @2_0x pictures), every glyph
// of the tile font and every picture under images/, each with its name, on a checkerboard that
// shows transparency. With `only` set, just the sections whose title contains it.
void writeContactSheet(const std::string& resources, const std::string& out,
                       const OutlineFont& font, const std::string& only = "");

}  // namespace vt::art
