#pragma once

#include <vector>

#include "outline_font.h"
#include "sheet_spec.h"

namespace vt::art {

// The seven sprite sheets of the game, frames in descriptor order, each drawn by our own code.
std::vector<SheetSpec> spriteSheets(const OutlineFont& bold);

// The scales every sprite sheet ships at.
std::vector<double> sheetFactors();

}  // namespace vt::art
