/*
 * Caps values, brightens colours and maps platform names and optional texts to strings.
 */
#include "foundation/smallUtils.h"

#include <algorithm>

namespace vt {

double cCap(double value, double limit) {
  return std::min(value, limit);
}

Color cClicked(double r, double g, double b) {
  // 100 becomes 130; 200 would become 260 and is held at 255.
  return Color{cCap(r * 1.3, 255), cCap(g * 1.3, 255), cCap(b * 1.3, 255)};
}

std::string getPlatform(std::string_view platformName) {
  return platformName == "Android" ? "google" : "apple";
}

std::string nilToStr(const std::optional<std::string>& value) {
  return value.value_or("");
}

}  // namespace vt
