/*
 * Touches and scrolls a view of ten stacked items in a headless engine and checks the scroll
 * offset, the taps and the clip. The fixture puts the view at stage y 100, and each item's tap
 * handler records its index in a shared list. Touches use stage coordinates, so at offset 0 item i
 * covers y 100 + 100i to 180 + 100i.
 */
#include "engine/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/shapes.h"
#include "headless_engine.h"

namespace vt {
namespace {

class ScrollViewTest : public ::testing::Test {
 protected:
  ScrollViewTest() {
    view.x = 0;
    view.y = 100;
    view.setContentHeight(1000);
    for (int i = 0; i < 10; ++i) {
      Rect& item = view.content().add<Rect>(300, 80);
      item.anchorX = 0;
      item.anchorY = 0;
      item.y = i * 100;
      item.onTap([this, i](const TapEvent&) {
        tapped.push_back(i);
        return true;
      });
    }
  }
  void drag(double fromY, double toY) { world.drag({150, fromY}, {150, toY}); }

  // Members are initialised in declaration order, and the view's initialiser needs both the world
  // and the input reference, so it must follow them.
  test::HeadlessEngine world;
  Input& input = world.engine.input();
  ScrollView& view =
      world.engine.stage().add<ScrollView>(input, world.engine.transitions(), 320, 300);
  std::vector<int> tapped;
};

TEST_F(ScrollViewTest, AFingerThatStaysPutTapsTheItemUnderIt) {
  input.touch(TouchPhase::Began, 150, 240);
  // A move of 4 units still counts as a tap; y 240 lies in item 1, at 200..280.
  input.touch(TouchPhase::Moved, 150, 244);
  input.touch(TouchPhase::Ended, 150, 244);
  EXPECT_EQ(tapped, std::vector<int>{1});
  EXPECT_EQ(view.scrollY(), 0);
}

TEST_F(ScrollViewTest, ADragScrollsTheContentAndTapsNothing) {
  drag(350, 150);
  EXPECT_EQ(view.scrollY(), 200);
  EXPECT_TRUE(tapped.empty());
  // The item now at the top of the view is item 2.
  input.touch(TouchPhase::Began, 150, 110);
  input.touch(TouchPhase::Ended, 150, 110);
  EXPECT_EQ(tapped, std::vector<int>{2});
}

TEST_F(ScrollViewTest, ScrollingIsClampedToTheContent) {
  drag(150, 390);  // down from the top: nothing above
  EXPECT_EQ(view.scrollY(), 0);
  view.scrollToY(5000, 0);
  EXPECT_EQ(view.scrollY(), 700);  // content 1000 less the view's 300
  view.scrollToY(250, 400);
  world.engine.advance(400);
  EXPECT_EQ(view.scrollY(), 250);
  view.setContentHeight(200);  // shorter than the view: back to the top
  EXPECT_EQ(view.scrollY(), 0);
}

TEST_F(ScrollViewTest, ContentOutsideTheViewIsClippedAndTakesNoTouch) {
  input.touch(TouchPhase::Began, 150, 450);  // item 3 lies at 400..480, below the view's end
  input.touch(TouchPhase::Ended, 150, 450);
  EXPECT_TRUE(tapped.empty());
  DrawList list;
  world.engine.buildDrawList(list);
  ASSERT_FALSE(list.items().empty());
  EXPECT_EQ(list.items()[0].clip, (Box{0, 100, 320, 300}));
}

TEST_F(ScrollViewTest, AChildThatHandlesTouchesCanHandADragOver) {
  Rect& knob = view.content().add<Rect>(40, 40);
  knob.x = 150;
  knob.y = 250;
  knob.onTouch([this](const TouchEvent& e) {
    if (e.phase == TouchPhase::Moved) view.takeFocus(e);
    return true;
  });
  input.touch(TouchPhase::Began, 150, 350);
  // The knob covers stage y 330..370. The view takes over at 340 and scrolling counts from there:
  // 340 - 290 = 50, not 60 from the first touch.
  input.touch(TouchPhase::Moved, 150, 340);
  input.touch(TouchPhase::Moved, 150, 290);
  input.touch(TouchPhase::Ended, 150, 290);
  EXPECT_EQ(view.scrollY(), 50);
}

}  // namespace
}  // namespace vt
