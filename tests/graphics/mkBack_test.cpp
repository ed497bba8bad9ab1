// The backdrop covers the whole window, bars of the letter-box included.

#include "graphics/mkBack.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

// Checks that the backdrop is sized in window pixels plus 20 yet centred in content units, with or
// without a parent group.
TEST(Backdrop, IsCentredAndAsLargeAsTheWindowInPixelsPlus20) {
  const Scaling layout;
  const ContentMapping tall = letterbox(DisplayConfig{}, 640, 1200);
  Group group;
  // An empty child goes in first, so finding the backdrop at index 1 shows it is appended.
  group.add<Group>();
  Rect& back = mkBack(tall, layout, group);
  EXPECT_EQ(&group.child(1), &back);
  EXPECT_DOUBLE_EQ(back.width, 660);
  EXPECT_DOUBLE_EQ(back.height, 1220);
  EXPECT_DOUBLE_EQ(back.x, 160);
  EXPECT_DOUBLE_EQ(back.y, 213);
  EXPECT_EQ(back.fill, rgba(constants::COLORS.BACK_BLUE));
  const auto black = mkBack(tall, layout, Color{0, 0, 0});
  EXPECT_EQ(black->fill, (Rgba{0, 0, 0, 1}));
  EXPECT_EQ(black->parent(), nullptr);
}

}  // namespace
}  // namespace vt
