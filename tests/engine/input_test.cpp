/*
 * Checks how an Input object hands touches, taps and keys to the listeners of a small object tree.
 * The fixture holds the tree's root, the Input built on it and a log. Tests place rectangles, feed
 * in touch phases or keys one call at a time, then compare what was heard and in which order.
 * Focus and the start of a touch carry over between calls, so the order of the calls is part of
 * each case.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/shapes.h"

namespace vt {
namespace {

class InputTest : public ::testing::Test {
 protected:
  Rect& square(double x, double y, const std::string& name, std::vector<std::string>& log,
               bool consume = true) {
    Rect& r = root.add<Rect>(20, 20);
    r.x = x;
    r.y = y;
    r.name = name;
    // The listener outlives this call, so name and consume are copied into it; log is held by
    // reference and must live as long as the square can be touched.
    r.onTouch([&log, name, consume](const TouchEvent& e) {
      // Indexed by the numeric value of the phase, so this order has to match the order of the
      // TouchPhase enumerators.
      static const char* kPhase[] = {"began", "moved", "ended", "cancelled"};
      log.push_back(name + ":" + kPhase[static_cast<int>(e.phase)]);
      return consume;
    });
    return r;
  }

  Group root;
  Input input{root};
  std::vector<std::string> log;
};

TEST_F(InputTest, TopMostObjectHearsFirstAndTrueStopsTheTouch) {
  square(50, 50, "below", log);
  // Returning false passes the touch on to the square beneath, which is why two entries are
  // expected.
  square(55, 55, "above", log, /*consume=*/false);
  input.touch(TouchPhase::Began, 55, 55);
  EXPECT_EQ(log, (std::vector<std::string>{"above:began", "below:began"}));

  log.clear();
  root.child(0).toFront();  // "below" now on top and consuming
  input.touch(TouchPhase::Began, 55, 55);
  EXPECT_EQ(log, (std::vector<std::string>{"below:began"}));
}

TEST_F(InputTest, InvisibleAndTransparentObjectsTakeTouchesOnlyWhenHitTestable) {
  struct Row {
    bool visible;
    double alpha;
    bool hitTestable;
    bool hears;
  };
  // Both ways of being unseen, visible false and alpha 0, silence the object unless hitTestable is
  // set.
  const Row rows[] = {
      {true, 1, false, true}, {false, 1, false, false}, {true, 0, false, false},
      {false, 1, true, true}, {true, 0, true, true},
  };
  for (const Row& row : rows) {
    log.clear();
    Rect& r = square(50, 50, "r", log);
    r.visible = row.visible;
    r.alpha = row.alpha;
    r.hitTestable = row.hitTestable;
    input.touch(TouchPhase::Began, 50, 50);
    // Ends the touch so that the next row starts without one in progress.
    input.touch(TouchPhase::Ended, 50, 50);
    EXPECT_EQ(!log.empty(), row.hears) << row.visible << row.alpha << row.hitTestable;
    r.removeSelf();
  }
}

TEST_F(InputTest, FocusKeepsADragOnItsObjectWhereverTheFingerGoes) {
  Rect& tile = square(50, 50, "tile", log);
  square(150, 150, "other", log);
  std::vector<Point> starts;
  // The expected log has bare "tile" entries, so the logger that square() installed must not hear
  // these touches once this listener is set.
  tile.onTouch([&](const TouchEvent& e) {
    log.push_back("tile");
    starts.push_back({e.xStart, e.yStart});
    if (e.phase == TouchPhase::Began) input.setFocus(*e.target, e.id);
    // Without this release the focus would still hold the touch id, and the last Began at 150, 150
    // would not reach "other".
    if (e.phase == TouchPhase::Ended) input.releaseFocus(e.id);
    return true;
  });
  input.touch(TouchPhase::Began, 50, 50);
  input.touch(TouchPhase::Moved, 150, 150);
  input.touch(TouchPhase::Ended, 150, 150);
  EXPECT_EQ(log, (std::vector<std::string>{"tile", "tile", "tile"}));
  // The start stays at the Began position, although the last event happened at 150, 150.
  EXPECT_EQ(starts.back(), (Point{50, 50}));
  input.touch(TouchPhase::Began, 150, 150);
  EXPECT_EQ(log.back(), "other:began");
}

TEST_F(InputTest, RemovingTheFocusedObjectDropsTheFocus) {
  Rect& tile = square(50, 50, "tile", log);
  input.touch(TouchPhase::Began, 50, 50);
  input.setFocus(tile);
  tile.removeSelf();
  EXPECT_EQ(input.focus(), nullptr);
  square(150, 150, "other", log);
  input.touch(TouchPhase::Moved, 150, 150);  // no crash; goes to what lies under the finger
  EXPECT_EQ(log.back(), "other:moved");
}

TEST_F(InputTest, TakingTheFocusCancelsThePreviousHolder) {
  Rect& a = square(50, 50, "a", log);
  Rect& b = square(150, 150, "b", log);
  input.touch(TouchPhase::Began, 50, 50);
  input.setFocus(a);
  // The old holder is told through a cancelled phase, and nothing may be logged after it.
  input.setFocus(b);
  EXPECT_EQ(log.back(), "a:cancelled");
}

TEST_F(InputTest, ATouchThatStaysPutIsATapAndOneThatMovesIsNot) {
  Rect& button = root.add<Rect>(40, 40);
  button.x = 50;
  button.y = 50;
  int taps = 0;
  button.onTap([&](const TapEvent& e) {
    EXPECT_EQ(e.target, &button);
    ++taps;
    return true;
  });
  input.touch(TouchPhase::Began, 50, 50);
  // About 5.4 units from the start, which still counts as staying put; the 20 units of the second
  // touch do not.
  input.touch(TouchPhase::Moved, 55, 52);
  input.touch(TouchPhase::Ended, 52, 50);
  EXPECT_EQ(taps, 1);
  input.touch(TouchPhase::Began, 40, 50);
  input.touch(TouchPhase::Moved, 60, 50);  // beyond the slop, even if it comes back
  input.touch(TouchPhase::Ended, 40, 50);
  EXPECT_EQ(taps, 1);
  input.touch(TouchPhase::Began, 50, 50);
  input.touch(TouchPhase::Cancelled, 50, 50);
  EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, AListenerMayRemoveItsOwnObject) {
  Rect& r = square(50, 50, "r", log);
  // The object goes away while its own listener is running, so dispatch has to survive that. The
  // touch listener from square() returns true for both phases, and the tap must come all the same.
  r.onTap([&r](const TapEvent&) {
    r.removeSelf();
    return true;
  });
  input.touch(TouchPhase::Began, 50, 50);
  input.touch(TouchPhase::Ended, 50, 50);
  EXPECT_EQ(root.numChildren(), 0u);
}

TEST_F(InputTest, KeyListenersRunNewestFirstUntilOneHandlesTheKey) {
  std::vector<std::string> heard;
  input.addKeyListener([&](const KeyEvent& e) {
    heard.push_back("old:" + e.keyName);
    return true;
  });
  const KeyListenerId newer = input.addKeyListener([&](const KeyEvent& e) {
    heard.push_back("new:" + e.keyName);
    // False for Down lets the older listener hear the key; true for Up ends the search, so
    // "old:back" appears once.
    return e.phase == KeyPhase::Up;
  });
  EXPECT_TRUE(input.key(kBackKey, KeyPhase::Down));
  EXPECT_TRUE(input.key(kBackKey, KeyPhase::Up));
  EXPECT_EQ(heard, (std::vector<std::string>{"new:back", "old:back", "new:back"}));
  input.removeKeyListener(newer);
  heard.clear();
  input.key("a", KeyPhase::Down);
  EXPECT_EQ(heard, (std::vector<std::string>{"old:a"}));
}

}  // namespace
}  // namespace vt
