// The default window: the phone's portrait shape, sized to the display it opens on.

#include <gtest/gtest.h>

#include "engine/sdl/sdl_platform.h"

namespace vt::sdl {
namespace {

TEST(WindowFit, ThePhonesShapeAtEightyPercentOfTheDisplay) {
  const struct {
    const char* display;
    int usableWidth;
    int usableHeight;
    int width;
    int height;
  } cases[] = {
      {"a full-HD monitor", 1920, 1050, 631, 840},
      {"a 4K monitor", 3840, 2100, 1262, 1680},
      {"a small laptop", 1366, 728, 437, 582},
      {"a portrait monitor", 1080, 1880, 864, 1150},
      {"a narrow display: the width decides", 500, 1000, 400, 533},
      {"a tiny display: the smallest window", 100, 100, 160, 213},
  };
  for (const auto& c : cases) {
    const WindowSize size = fitToDisplay(c.usableWidth, c.usableHeight);
    EXPECT_EQ(size.width, c.width) << c.display;
    EXPECT_EQ(size.height, c.height) << c.display;
  }
}

}  // namespace
}  // namespace vt::sdl
