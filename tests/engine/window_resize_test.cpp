/*
 * Resizes a headless window and checks that touches given in window pixels still reach a shape
 * placed in content units.
 */
#include <gtest/gtest.h>

#include "engine/shapes.h"
#include "headless_engine.h"

namespace vt {
namespace {

TEST(WindowResize, TheContentAreaIsFittedAfreshAndTouchesLandWhereTheyAreDrawn) {
  test::HeadlessEngine world(320, 426);
  Rect& target = world.engine.stage().add<Rect>(20, 20);
  target.x = 100;
  target.y = 100;
  target.fill = {1, 0, 0, 1};
  int touches = 0;
  target.onTouch([&](const TouchEvent&) { return ++touches > 0; });

  // The height decides: 852 / 426 is 2, while 1000 / 320 would be 3.125. The content is then 640
  // wide, leaving 180 on each side.
  world.host.events.resize(1000, 852);  // scale 2, bars of 180 pixels left and right
  world.host.events.push(WindowTouch{TouchPhase::Began, 180 + 100 * 2, 100 * 2, 0});
  world.host.events.push(WindowTouch{TouchPhase::Ended, 180 + 100 * 2, 100 * 2, 0});
  // One frame handles the resize and both touches, in the order they were queued.
  world.engine.frame();
  EXPECT_DOUBLE_EQ(world.engine.mapping().scale, 2);
  EXPECT_DOUBLE_EQ(world.engine.mapping().offsetX, 180);
  EXPECT_EQ(touches, 2);
  EXPECT_EQ(world.host.renderer.frames(), 1);
}

}  // namespace
}  // namespace vt
