// The in-window alert over a screen that keeps running: its answer by tap or back key, with the
// button's index, given once; what it keeps from the screen under it; alerts over alerts.

#include "graphics/alertDialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/backKey.h"
#include "foundation/constants.h"
#include "graphicsWorld.h"
#include "support/shownAlerts.h"

namespace vt {
namespace {

class AlertTest : public ::testing::Test {
 protected:
  AlertTest() {
    w.engine.input().addKeyListener([this](const KeyEvent& e) {
      return dispatchKey(w.globals, {e.keyName, e.phase == KeyPhase::Up ? "up" : "down"});
    });
    setBackKey(w.globals, [this](const KeyInput& key) {
      if (key.keyName == "back" && key.phase == "up") log.push_back(-1);
      return true;
    });
  }

  void open(std::vector<std::string> buttons, std::string title = "Vontaro") {
    showAlert(w.ui, {.title = std::move(title),
                     .text = "Allow notifications?",
                     .buttons = std::move(buttons),
                     .onClose = [this](int button) { log.push_back(button); }});
  }
  std::vector<test::ShownAlert> shown() { return test::shownAlerts(w.engine); }

  test::GraphicsWorld w;
  std::vector<int> log;  // buttons answered; -1 for the screen's back key
};

TEST_F(AlertTest, ShowsTitleTextAndButtonsAndAnswersByTapOrBackKeyOnce) {
  struct Case {
    const char* what;
    std::vector<const char*> steps;  // a label to tap, or "back"
    std::vector<int> answered;
  };
  const Case cases[] = {
      {"the first button", {"YES"}, {1}},
      {"the last button", {"LATER"}, {3}},
      {"the back key answers as the last button", {"back"}, {3}},
      {"a tap then the back key", {"NO", "back"}, {2}},
      {"the back key then a tap", {"back", "YES"}, {3}},
      {"two taps", {"YES", "NO"}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    open({"YES", "NO", "LATER"});
    const std::vector<test::ShownAlert> alerts = shown();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "VONTARO");
    EXPECT_EQ(alerts[0].text, "ALLOW NOTIFICATIONS?");
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"YES", "NO", "LATER"}));
    for (const char* step : c.steps) {
      if (std::string(step) == "back") {
        w.world.backKey();
      } else {
        test::tapAlertButton(w.engine, step);
      }
      w.engine.advance(20);
    }
    EXPECT_TRUE(log.empty()) << "the click's and the back key's delays come first";
    w.engine.advance(constants::BACK_KEY_DELAY + 100);
    EXPECT_EQ(log, c.answered);
    EXPECT_TRUE(shown().empty());
    log.clear();
    w.world.backKey();
    EXPECT_EQ(log, std::vector<int>{-1}) << "the screen's back key is given back";
  }
}

TEST_F(AlertTest, KeepsTouchesFromTheScreenWhileTheFramesGoOn) {
  int screenTaps = 0;
  Rect& pad = w.engine.stage().add<Rect>(320, 426);
  pad.x = 160;
  pad.y = 213;
  pad.fill = {1, 1, 1, 1};
  pad.onTap([&](const TapEvent&) { return ++screenTaps > 0; });
  int ticks = 0;
  w.engine.timers().onFrame([&](double) { ++ticks; });

  open({});
  EXPECT_EQ(shown().at(0).buttons, std::vector<std::string>{"OK"});
  w.world.tap(160, 20);  // outside the panel, on the veil
  w.world.tap(160, 213);
  w.engine.advance(1000);
  EXPECT_EQ(screenTaps, 0);
  EXPECT_GE(ticks, 25) << "the screen keeps running under the alert";
  ASSERT_TRUE(test::tapAlertButton(w.engine, "OK"));
  w.engine.advance(150);
  EXPECT_EQ(log, std::vector<int>{1});
  w.world.tap(160, 20);
  EXPECT_EQ(screenTaps, 1);
}

// One alert at a time: those asked for while one is up open after it, in order, however and
// whenever the player answers, and the back key always comes back to the screen at the end.
TEST_F(AlertTest, AlertsAskedForWhileOneIsUpOpenOneByOneAndGiveTheBackKeyBack) {
  struct Case {
    const char* name;
    bool secondDuringTheBackKeyDelay;  // asked for after the first's back key, before it closes
    bool answerByTap;
  };
  for (const Case& c : {Case{"both up at once, back keys", false, false},
                        Case{"both up at once, taps", false, true},
                        Case{"second asked for as the first closes", true, false},
                        Case{"second asked for as the first closes, then a tap", true, true}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    open({"OK"}, "First");
    if (c.secondDuringTheBackKeyDelay) {
      w.world.backKey();
      w.engine.advance(constants::BACK_KEY_DELAY / 2);
    }
    open({"OK", "CANCEL"}, "Second");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "FIRST");
    if (!c.secondDuringTheBackKeyDelay) {
      if (c.answerByTap) {
        ASSERT_TRUE(test::tapAlertButton(w.engine, "OK"));
      } else {
        w.world.backKey();
      }
    }
    w.engine.advance(constants::BACK_KEY_DELAY + 10);
    EXPECT_EQ(log, std::vector<int>{1});
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "SECOND");
    if (c.answerByTap) {
      ASSERT_TRUE(test::tapAlertButton(w.engine, "OK"));
    } else {
      w.world.backKey();
    }
    w.engine.advance(constants::BACK_KEY_DELAY + 10);
    EXPECT_EQ(log, (std::vector<int>{1, c.answerByTap ? 1 : 2}));
    EXPECT_TRUE(shown().empty());
    w.world.backKey();
    EXPECT_EQ(log, (std::vector<int>{1, c.answerByTap ? 1 : 2, -1}));
  }
}

// A screen below that installs its own back key while the alert is up (a switch ending under
// it) takes neither the alert's key nor, afterwards, gets a stale one back.
TEST_F(AlertTest, TheBackKeyStaysTheAlertsWhenTheScreenBelowInstallsItsOwn) {
  open({"OK"});
  setBackKey(w.globals, [this](const KeyInput& key) {
    if (key.keyName == "back" && key.phase == "up") log.push_back(-2);
    return true;
  });
  w.world.backKey();
  w.engine.advance(constants::BACK_KEY_DELAY + 10);
  EXPECT_EQ(log, std::vector<int>{1});
  EXPECT_TRUE(shown().empty());
  w.world.backKey();
  EXPECT_EQ(log, (std::vector<int>{1, -2}));
}

}  // namespace
}  // namespace vt
