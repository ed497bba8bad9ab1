// The general dialog over a plain screen: its layout with and without a picture or a header,
// its buttons, the back key handed down and back through nested dialogs, and its one answer.

#include "graphics/popupDialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/bitmap_text.h"
#include "foundation/backKey.h"
#include "graphics/_subMenuItem.h"
#include "graphics/makeClickFunc.h"
#include "graphicsWorld.h"

namespace vt {
namespace {

// Drives the dialog with simulated taps and key events on a virtual clock and checks its geometry
// and a log of answers. The fixture puts an empty screen underneath with its own back-key
// listener, which writes to the same log, so a test can tell who holds the key at a given moment.
// Tests open a dialog with open(), act on it by child name, then move the clock past the delay,
// 100 ms for a button and 200 ms for the back key, before reading the log.
struct Screen : Scene {};

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() {
    w.engine.input().addKeyListener([this](const KeyEvent& e) {
      return dispatchKey(w.globals, {e.keyName, e.phase == KeyPhase::Up ? "up" : "down"});
    });
    w.engine.scenes().add("screen", [] { return std::make_unique<Screen>(); });
    addPopupDialog(w.engine.scenes(), w.ui);
    w.engine.scenes().go("screen");
    w.engine.advance(1);
    setBackKey(w.globals, [this](const KeyInput& key) {
      // Only a release of the back key is logged, and at once, with no clock step; every key is
      // reported as handled.
      if (key.keyName == "back" && key.phase == "up") log.push_back("screen back");
      return true;
    });
  }

  void open(PopupParams params) {
    showPopupDialog(w.engine.scenes(), std::move(params));
    w.engine.advance(1);
  }
  Group& view() { return *w.engine.scenes().view(kPopupDialog); }
  // Looks at direct children only and gives null when the name is absent. The accessors below
  // dereference the result unchecked, so a test for a missing button must call find() itself.
  DisplayObject* find(const std::string& name) {
    Group& v = view();
    for (std::size_t i = 0; i < v.numChildren(); ++i) {
      if (v.child(i).name == name) return &v.child(i);
    }
    return nullptr;
  }
  Rect& panel() { return dynamic_cast<Rect&>(*find("panel")); }
  BitmapText& message() { return dynamic_cast<BitmapText&>(*find("message")); }
  Rect& button(const std::string& name) { return menuItemBox(dynamic_cast<Group&>(*find(name))); }
  // Does not move the clock: the button's callback runs only once the test has advanced 100 ms.
  void tap(const std::string& name) {
    const Rect& box = button(name);
    w.world.tap(box.x, box.y);
  }
  // A callback that notes its name and closes the dialog.
  std::function<void()> answer(const std::string& name) {
    return [this, name] {
      log.push_back(name);
      hidePopupDialog(w.engine.scenes());
    };
  }

  test::GraphicsWorld w;
  std::vector<std::string> log;
  // Must stay below w, whose layout its initialiser reads: members are built in declaration order.
  const double T = w.layout.LOCAL_TILE_H;
};

TEST_F(DialogTest, PanelGrowsByARowForAPictureOrAHeader) {
  open({.text = "Hello there", .okFunc = answer("ok")});
  const double plainH = panel().height;
  const double messageH = message().height();
  EXPECT_NEAR(plainH, 1.2 * T + messageH + 2.4 * T, 1e-9);
  EXPECT_DOUBLE_EQ(panel().width, 320);
  EXPECT_NEAR(panel().y, 213 - plainH / 2, 1e-9);
  EXPECT_NEAR(message().y, panel().y + 1.2 * T, 1e-9);
  EXPECT_DOUBLE_EQ(message().anchorY, 0);
  EXPECT_EQ(panel().fill, rgba(constants::COLORS.BACK_BLUE));
  EXPECT_NEAR(button("OK").y, panel().y + plainH - 1.2 * T, 1e-9);
  hidePopupDialog(w.engine.scenes());
  w.engine.advance(200);

  open({.text = "Hello there", .image = "STOP", .okFunc = answer("ok")});
  EXPECT_NEAR(panel().height, plainH + 1.2 * T, 1e-9);
  const double top = panel().y;
  const auto& picture = dynamic_cast<const Image&>(view().child(2));
  EXPECT_NEAR(picture.width, 1.3 * 34, 1e-9);
  EXPECT_NEAR(picture.height, 1.3 * T, 1e-9);
  EXPECT_DOUBLE_EQ(picture.x, 160);
  EXPECT_NEAR(picture.y, top + 1.2 * T, 1e-9);
  // The panel grows by 1.2 tiles but the message drops only 1, from 1.2 to 2.2 below the top.
  EXPECT_NEAR(message().y, top + 2.2 * T, 1e-9);
  hidePopupDialog(w.engine.scenes());
  w.engine.advance(200);

  open({.text = "Hello there",
        .header = "PLEASE",
        .yesFunc = answer("yes"),
        .noFunc = answer("no")});
  EXPECT_NEAR(panel().height, plainH + 1.2 * T, 1e-9);
  const auto& word = dynamic_cast<const Group&>(view().child(2));
  ASSERT_EQ(word.numChildren(), 6u);
  EXPECT_NEAR(word.child(0).y, panel().y + 1.2 * T - T / 2, 1e-9);
  EXPECT_NEAR(message().y, panel().y + 2.2 * T, 1e-9);
}

TEST_F(DialogTest, LongOrMediumMessagesUseTheMediumFont) {
  open({.text = "short", .med = true, .okFunc = answer("ok")});
  EXPECT_NEAR(message().height(), 49 * 0.25, 1e-9);
  hidePopupDialog(w.engine.scenes());
  w.engine.advance(200);
  open({.text = "ONE\nTWO\nTHREE\nFOUR\nFIVE\nSIX\nSEVEN\nEIGHT", .okFunc = answer("ok")});
  EXPECT_EQ(message().lineCount(), 8u);
  // Eight lines of 49 and seven gaps of 20 make 532 glyph units, 133 at the medium scale of 0.25.
  EXPECT_NEAR(message().height(), (8 * 49 + 7 * 20) * 0.25, 1e-9);
}

TEST_F(DialogTest, ButtonsSitInOneRowAndNoIsAsWideAsYes) {
  open({.text = "Sure?", .yesFunc = answer("yes"), .noFunc = answer("no")});
  EXPECT_EQ(find("OK"), nullptr);
  // The 320-wide panel has YES at a quarter, OK at the half and NO at three quarters of its width.
  EXPECT_DOUBLE_EQ(button("YES").x, 80);
  EXPECT_DOUBLE_EQ(button("NO").x, 240);
  EXPECT_DOUBLE_EQ(button("NO").y, button("YES").y);
  EXPECT_DOUBLE_EQ(button("NO").width, button("YES").width);
  hidePopupDialog(w.engine.scenes());
  w.engine.advance(200);

  open({.text = "All", .okFunc = answer("ok"), .yesFunc = answer("yes"), .noFunc = answer("no")});
  EXPECT_DOUBLE_EQ(button("OK").x, 160);
  EXPECT_DOUBLE_EQ(button("OK").y, button("YES").y);
  EXPECT_NE(find("NO"), nullptr);
}

TEST_F(DialogTest, BackKeyAnswersNoOrOk200msAfterItsRelease) {
  struct Row {
    PopupParams params;
    std::vector<std::string> answered;
  };
  Row rows[] = {
      {{.text = "?", .yesFunc = answer("yes"), .noFunc = answer("no")}, {"no"}},
      {{.text = "!", .okFunc = answer("ok")}, {"ok"}},
      {{.text = "!", .okFunc = answer("ok"), .yesFunc = answer("yes"), .noFunc = answer("no")},
       {"no"}},
      {{.text = "no buttons"}, {}},
  };
  for (Row& row : rows) {
    log.clear();
    open(row.params);
    w.engine.input().key(kBackKey, KeyPhase::Down);
    w.engine.advance(500);
    EXPECT_TRUE(log.empty()) << "holding the key down does nothing";
    EXPECT_TRUE(w.engine.input().key(kBackKey, KeyPhase::Up));
    // 199 ms and then 1 ms pin the delay to exactly 200 ms, counted from the release and not from
    // the press 500 ms earlier.
    w.engine.advance(199);
    EXPECT_TRUE(log.empty());
    w.engine.advance(1);
    EXPECT_EQ(log, row.answered) << row.params.text;
    // Needed for the row without buttons; the other rows' callbacks have hidden the dialog
    // already.
    hidePopupDialog(w.engine.scenes());
    w.engine.advance(200);
  }
}

TEST_F(DialogTest, BackKeyReturnsToTheScreenThroughTwoNestedDialogs) {
  open({.text = "First",
        .yesFunc =
            [this] {
              log.push_back("yes");
              // Opened from inside the first dialog's callback without hiding that one first, so
              // the key must pass from one dialog to the next and still end up with the screen.
              showPopupDialog(w.engine.scenes(), {.text = "Second", .okFunc = answer("ok")});
            },
        .noFunc = answer("no")});
  tap("YES");
  w.engine.advance(150);
  EXPECT_EQ(log, std::vector<std::string>{"yes"});
  // The second dialog took the key over from the screen's listener: the key answers it.
  w.world.backKey();
  w.engine.advance(300);
  EXPECT_EQ(log, (std::vector<std::string>{"yes", "ok"}));
  w.world.backKey();
  EXPECT_EQ(log, (std::vector<std::string>{"yes", "ok", "screen back"}));
}

TEST_F(DialogTest, ButtonGivesTheKeyBackBeforeItsCallback) {
  bool screenListenerBack = false;
  open({.text = "?", .okFunc = [&] {
          w.world.backKey();
          // The callback presses the key itself, and the screen's listener logs at once, so this
          // is true only if the dialog let go of the key beforehand.
          screenListenerBack = !log.empty() && log.back() == "screen back";
        }});
  tap("OK");
  w.engine.advance(100);
  EXPECT_TRUE(screenListenerBack);
}

TEST_F(DialogTest, TheFirstTapOrBackKeyAnswersAndLaterOnesDoNothing) {
  struct Row {
    std::vector<std::string> inputs;  // 50 ms apart
    std::vector<std::string> answered;
  };
  // In the row "back", "YES" the key released at 0 ms is due to answer at 200 and YES, tapped at
  // 50, would act at 150, yet only "no" is logged: the first input wins, not the shortest delay.
  const Row rows[] = {
      {{"YES"}, {"yes"}},        {{"NO"}, {"no"}},           {{"YES", "YES"}, {"yes"}},
      {{"YES", "NO"}, {"yes"}},  {{"NO", "YES"}, {"no"}},    {{"YES", "back"}, {"yes"}},
      {{"back", "YES"}, {"no"}}, {{"back", "back"}, {"no"}},  // a second release during the delay
  };
  for (const Row& row : rows) {
    log.clear();
    open({.text = "Spend a peek?", .yesFunc = answer("yes"), .noFunc = answer("no")});
    for (const std::string& input : row.inputs) {
      if (input == "back") {
        w.world.backKey();
      } else {
        tap(input);
      }
      w.engine.advance(50);
    }
    w.engine.advance(500);
    EXPECT_EQ(log, row.answered) << row.inputs.front() << " then " << row.inputs.back();
    // The answer gave the key back to the screen.
    w.world.backKey();
    EXPECT_EQ(log.back(), "screen back");
  }
}

TEST_F(DialogTest, AButtonTappedAfterTheAnswerDoesNotFlash) {
  open({.text = "Sure?", .yesFunc = answer("yes"), .noFunc = answer("no")});
  tap("YES");
  EXPECT_EQ(button("YES").fill, pressedColour());
  tap("NO");
  // No clock step separates the two taps, so the first answer must block the other button at the
  // tap itself, not when its callback runs.
  EXPECT_EQ(button("NO").fill, menuHeadColour());
}

}  // namespace
}  // namespace vt
