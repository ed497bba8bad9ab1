/*
 * Checks the scale and offsets that fit a 320 x 426 content area into windows of several shapes,
 * the mapping between content units and window pixels in both directions, and the refusal of a
 * window without width.
 */
#include "engine/sdl/letterbox.h"

#include <gtest/gtest.h>

#include "engine/fatal.h"

namespace vt::sdl {
namespace {

struct FitCase {
  const char* what;
  int width;
  int height;
  double scale;
  double offsetX;
  double offsetY;
};

TEST(Letterbox, FitsTheContentAreaByOneFactorAndCentresIt) {
  // The smaller of the two ratios sets the scale: 1920 x 1080 gives min(6, 2.535), so the height
  // decides and the spare width is halved into the left offset.
  const FitCase cases[] = {
      {"exact size", 320, 426, 1.0, 0, 0},
      {"twice the size", 640, 852, 2.0, 0, 0},
      {"wider window: bars left and right", 1000, 426, 1.0, 340, 0},
      {"taller window: bars above and below", 320, 1000, 1.0, 0, 287},
      {"landscape desktop", 1920, 1080, 1080.0 / 426, (1920 - 320 * 1080.0 / 426) / 2, 0},
      {"phone 1080 x 1920", 1080, 1920, 1080.0 / 320, 0, (1920 - 426 * 1080.0 / 320) / 2},
  };
  for (const FitCase& c : cases) {
    const Letterbox box(320, 426, c.width, c.height);
    EXPECT_DOUBLE_EQ(box.scale(), c.scale) << c.what;
    EXPECT_DOUBLE_EQ(box.offsetX(), c.offsetX) << c.what;
    EXPECT_DOUBLE_EQ(box.offsetY(), c.offsetY) << c.what;
  }
}

TEST(Letterbox, MapsBothWaysAndReachesIntoTheBars) {
  const Letterbox box(320, 426, 1000, 852);  // scale 2, bars of 180 pixels left and right
  const PixelPoint corner = box.toPixels(320, 426);
  EXPECT_DOUBLE_EQ(corner.x, 820);
  EXPECT_DOUBLE_EQ(corner.y, 852);
  // Points in a bar map to content outside the area, without clamping: (0 - 180) / 2 = -90.
  const PixelPoint inBar = box.toContent(0, 0);
  EXPECT_DOUBLE_EQ(inBar.x, -90);
  EXPECT_DOUBLE_EQ(inBar.y, 0);
  const PixelPoint back = box.toContent(box.toPixels(12.5, 400).x, box.toPixels(12.5, 400).y);
  EXPECT_DOUBLE_EQ(back.x, 12.5);
  EXPECT_DOUBLE_EQ(back.y, 400);
}

TEST(Letterbox, RejectsAnEmptyWindow) {
  EXPECT_THROW(Letterbox(320, 426, 0, 100), FatalError);
}

}  // namespace
}  // namespace vt::sdl
