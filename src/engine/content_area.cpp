/*
 * Fits the virtual content area into a window and picks the picture variant that suits the
 * resulting scale.
 */
#include "engine/content_area.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vt {

ContentMapping letterbox(const DisplayConfig& config, int windowWidth, int windowHeight) {
  ContentMapping m;
  m.windowWidth = windowWidth;
  m.windowHeight = windowHeight;
  // A window without area keeps the default scale of 1, so toContent() does not divide by zero.
  if (windowWidth <= 0 || windowHeight <= 0) return m;
  // The smaller ratio wins so that both sides fit: 1080x1920 over 320x426 gives min(3.375, 4.507)
  // = 3.375, with offsets 0 and 241.125.
  m.scale = std::min(windowWidth / config.contentWidth, windowHeight / config.contentHeight);
  m.offsetX = (windowWidth - config.contentWidth * m.scale) / 2;
  m.offsetY = (windowHeight - config.contentHeight * m.scale) / 2;
  return m;
}

std::string pictureSuffix(double contentScale) {
  static constexpr std::array<std::pair<double, const char*>, 4> kVariants{{
      {3.5, "@4_0x"},
      {2.5, "@3_0x"},
      {1.75, "@2_0x"},
      {1.25, "@1_5x"},
  }};
  // Thresholds run from high to low because the first match is returned.
  for (const auto& [threshold, suffix] : kVariants) {
    if (contentScale >= threshold) return suffix;
  }
  return "";
}

std::string variantPath(const std::string& path, const std::string& suffix) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder, as in "a.b/c", so the suffix goes at the end.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    return path + suffix;
  }
  return path.substr(0, dot) + suffix + path.substr(dot);
}

}  // namespace vt
