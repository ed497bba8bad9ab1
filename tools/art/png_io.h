#pragma once

#include <string>

#include "canvas.h"

namespace vt::art {

// Writes the canvas as a PNG at the highest compression; the same canvas gives the same bytes.
void writePng(const std::string& file, const Canvas& canvas);
Canvas readPng(const std::string& file);

}  // namespace vt::art
