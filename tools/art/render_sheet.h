#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "sheet_spec.h"

namespace vt::art {

// Draws every frame of the sheet into its rectangle at `factor` times the 1x size, each at that
// resolution and clipped to its own rectangle.
Canvas renderSheet(const SheetSpec& sheet, const std::vector<Placement>& placed, double factor);

// Packs, draws and writes the sheet's pictures and descriptors at all its scales into `folder`:
// <name><suffix>.png and <name><suffix>.json (the 1x descriptor only for a sheet with one
// descriptor).
void writeSheet(const SheetSpec& sheet, const std::string& folder);

}  // namespace vt::art
