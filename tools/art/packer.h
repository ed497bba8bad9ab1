#pragma once

#include <vector>

#include "sheet_spec.h"

namespace vt::art {

// Places every frame of the sheet inside a 2-pixel border and 2 pixels apart: pinned frames where
// they are pinned, frames that share another's rectangle on it, the rest by a max-rects packer
// (several orders and rules are tried in a fixed sequence; the first that fits wins). Throws when
// nothing fits. Placements are in frame order.
std::vector<Placement> packSheet(const SheetSpec& sheet);

}  // namespace vt::art
