// The tap handler on the virtual clock: which taps are taken, when the click, the pressed fill
// and the action happen, and that it never goes dead.

#include "graphics/makeClickFunc.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphicsWorld.h"

namespace vt {
namespace {

struct Button {
  explicit Button(test::GraphicsWorld& world, std::optional<ClickOptions> options = std::nullopt)
      : w(world), box(world.engine.stage().add<Rect>(100, 40)) {
    box.x = 160;
    box.y = 200;
    box.onTap(makeClickFunc(
        w.ui, box, [this] { actions.push_back(w.engine.nowMs()); }, options));
  }
  // Moves the clock to t and taps the box there.
  void tapAt(double t) {
    w.engine.advance(t - w.engine.nowMs());
    w.world.tap(160, 200);
  }
  test::GraphicsWorld& w;
  Rect& box;
  std::vector<double> actions;
};

TEST(TapHandler, TakesATapThenIgnoresTapsUntil200msAfterTheAction) {
  struct Row {
    std::vector<double> taps;
    std::vector<double> actions;
    int clicks;
  };
  const Row rows[] = {
      {{0}, {100}, 1},
      {{0, 50}, {100}, 1},        // a double tap is one tap
      {{0, 250}, {100}, 1},       // still busy 250 ms after the tap
      {{0, 299}, {100}, 1},       // busy until 300 ms after the tap
      {{0, 300}, {100, 400}, 2},  // taken again 200 ms after the action started
      {{0, 400}, {100, 500}, 2},  // and later
      {{0, 50, 400, 450}, {100, 500}, 2},
  };
  for (const Row& row : rows) {
    test::GraphicsWorld w;
    Button button(w);
    for (double t : row.taps) button.tapAt(t);
    w.engine.advance(1000);
    EXPECT_EQ(button.actions, row.actions) << "first tap of " << row.taps.size();
    EXPECT_EQ(w.clicks(), row.clicks);
  }
}

TEST(TapHandler, FillsThePressedColourUntilTheActionAndLeavesTheTapUnhandled) {
  test::GraphicsWorld w;
  Rect& below = w.engine.stage().add<Rect>(100, 40);
  below.x = 160;
  below.y = 200;
  int belowTaps = 0;
  below.onTap([&](const TapEvent&) { return ++belowTaps > 0; });
  Button button(w);
  button.box.fill = {0, 0, 0, 0};  // a hit area of zero opacity
  button.box.hitTestable = true;
  button.tapAt(0);
  EXPECT_EQ(belowTaps, 1);
  EXPECT_EQ(button.box.fill, pressedColour());
  EXPECT_NEAR(pressedColour().r * 255, 53 * 1.3, 1e-9);
  EXPECT_NEAR(pressedColour().b * 255, 137 * 1.3, 1e-9);
  w.engine.advance(99);
  EXPECT_EQ(button.box.fill, pressedColour());
  EXPECT_TRUE(button.actions.empty());
  w.engine.advance(1);
  EXPECT_EQ(button.box.fill, menuHeadColour());
  EXPECT_EQ(button.actions, std::vector<double>{100});
}

TEST(TapHandler, SilentButtonFlashesAndActsWithoutASound) {
  test::GraphicsWorld w;
  Button button(w, ClickOptions{.SILENT = true});
  button.tapAt(0);
  EXPECT_EQ(button.box.fill, pressedColour());
  w.engine.advance(200);
  EXPECT_EQ(button.actions.size(), 1u);
  EXPECT_EQ(w.clicks(), 0);
}

TEST(TapHandler, CancellingTheBoxsTransitionsLeavesTheButtonAlive) {
  test::GraphicsWorld w;
  Button button(w);
  button.tapAt(0);
  w.engine.advance(50);
  w.engine.transitions().cancel(button.box);
  w.engine.advance(50);
  EXPECT_EQ(button.actions, std::vector<double>{100});
  button.tapAt(400);
  w.engine.advance(100);
  EXPECT_EQ(button.actions, (std::vector<double>{100, 500}));
}

TEST(TapHandler, ABoxRemovedBeforeItsActionDoesNotAct) {
  test::GraphicsWorld w;
  Button button(w);
  button.tapAt(0);
  button.box.removeSelf();
  w.engine.advance(1000);
  EXPECT_TRUE(button.actions.empty());
}

}  // namespace
}  // namespace vt
