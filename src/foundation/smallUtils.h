#pragma once
// Small colour, platform and value utilities.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/constants.h"

namespace vt {

// The smaller of the two.
double cCap(double value, double limit);
// The pressed colour of a button: each component times 1.3, capped at 255.
Color cClicked(double r, double g, double b);
// "google" for the platform name "Android", else "apple".
std::string getPlatform(std::string_view platformName);
// "" for nothing, else the text.
std::string nilToStr(const std::optional<std::string>& value);

}  // namespace vt
