#pragma once

#include <string>
#include <vector>

#include "outline_font.h"
#include "sheet_spec.h"

namespace vt::art {

// A picture of its own under images/, drawn at 1x and at each scale of its variants.
struct PictureSpec {
  std::string name;  // file name without ".png"
  Size size;         // at 1x
  DrawFn draw;
};

// The loading bar, the particle pictures and the green tiles of the menu background.
std::vector<PictureSpec> pictures(const OutlineFont& bold);

// Writes <name>.png and its "@1_5x", "@2_0x", "@3_0x" and "@4_0x" variants into `folder`.
void writePicture(const PictureSpec& picture, const std::string& folder);

}  // namespace vt::art
