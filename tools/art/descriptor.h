#pragma once

#include <string>
#include <vector>

#include "sheet_spec.h"

namespace vt::art {

// The JSON descriptor of a packed picture at a scale factor: the frame rectangles (each 1x value
// times the factor), the trim fields of trimmed frames (source sizes from their 4x size, halves
// taken upward), the content size and the frame index by name.
std::string descriptorJson(const SheetSpec& sheet, const std::vector<Placement>& placed,
                           double factor);

// The file suffix of a scale: "" for 1x, "@1_5x", "@2_0x", "@3_0x", "@4_0x".
std::string scaleSuffix(double factor);

// A size of the untrimmed artwork at `factor`, from its 4x value.
int sourceSizeAt(int size4, double factor);

}  // namespace vt::art
