/*
 * Checks letterbox(), which fits the content area into a window by a single scale and centres it,
 * and the ContentMapping it returns, which converts points in both directions.
 */
#include <gtest/gtest.h>

#include "engine/content_area.h"

namespace vt {
namespace {

TEST(Letterbox, FitsTheContentAreaByOneFactorAndCentresIt) {
  const struct {
    const char* what;
    int width;
    int height;
    double scale;
    double offsetX;
    double offsetY;
  } cases[] = {
      {"exact size", 320, 426, 1.0, 0, 0},
      {"twice the size", 640, 852, 2.0, 0, 0},
      {"wider window: bars left and right", 1000, 426, 1.0, 340, 0},
      {"taller window: bars above and below", 320, 1000, 1.0, 0, 287},
      {"landscape desktop", 1920, 1080, 1080.0 / 426, (1920 - 320 * 1080.0 / 426) / 2, 0},
      {"phone 1080 x 1920", 1080, 1920, 1080.0 / 320, 0, (1920 - 426 * 1080.0 / 320) / 2},
  };
  // The smaller of the two ratios wins: 1000 x 426 gives min(3.125, 1) = 1, leaving (1000 - 320) /
  // 2 = 340 on each side.
  for (const auto& c : cases) {
    const ContentMapping m = letterbox(DisplayConfig{}, c.width, c.height);
    EXPECT_DOUBLE_EQ(m.scale, c.scale) << c.what;
    EXPECT_DOUBLE_EQ(m.offsetX, c.offsetX) << c.what;
    EXPECT_DOUBLE_EQ(m.offsetY, c.offsetY) << c.what;
  }
}

TEST(Letterbox, MapsBothWaysAndReachesIntoTheBars) {
  const ContentMapping m = letterbox(DisplayConfig{}, 1000, 852);  // scale 2, bars of 180 pixels
  // Scale first, then offset: 320 * 2 + 180 = 820. The way back subtracts first, so window x 0
  // becomes (0 - 180) / 2 = -90, outside the content and not clamped.
  const Point corner = m.toWindow({320, 426});
  EXPECT_DOUBLE_EQ(corner.x, 820);
  EXPECT_DOUBLE_EQ(corner.y, 852);
  const Point inBar = m.toContent({0, 0});
  EXPECT_DOUBLE_EQ(inBar.x, -90);
  EXPECT_DOUBLE_EQ(inBar.y, 0);
  const Point back = m.toContent(m.toWindow({12.5, 400}));
  EXPECT_DOUBLE_EQ(back.x, 12.5);
  EXPECT_DOUBLE_EQ(back.y, 400);
}

}  // namespace
}  // namespace vt
