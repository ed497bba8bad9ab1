// Quick hands on the front screen: a back key, a navigation tap and a dialog asked for within a
// fade of each other. Whatever the order and the gap, one sub-screen ends shown (none while a
// dialog is open), no dialog stands under a sub-screen, and the screen shown still has its ways
// out.

#include <gtest/gtest.h>

#include "menuWorld.h"
#include "menus/subSceneSingleGame.h"

namespace vt {
namespace {

using test::MenuWorld;

class QuickHandsTest : public ::testing::Test {
 protected:
  QuickHandsTest() {
    w.globals.fbdata->sWrite("LOGGED_IN", "DECLINED");
    w.openMenu();
  }
  // The sub-screens at full opacity, and those seen at all.
  std::vector<std::string> opaque() const {
    std::vector<std::string> keys;
    for (const std::string& key : subScreenKeys()) {
      if (w.group(key).alpha >= 1) keys.push_back(key);
    }
    return keys;
  }
  int seen() const {
    int n = 0;
    for (const std::string& key : subScreenKeys()) n += w.group(key).alpha > 0;
    return n;
  }
  // Once every fade has ended: with a dialog open no sub-screen shows over it; without one the
  // current sub-screen, and it alone, shows.
  void expectSettled(const std::string& when) const {
    if (w.engine.scenes().overlay()) {
      EXPECT_EQ(seen(), 0) << "a sub-screen over the dialog " << when;
    } else {
      EXPECT_EQ(opaque(), std::vector<std::string>{w.shown()}) << when;
    }
  }
  MenuWorld w;
};

// The back key released just after NEXT: the pre-game screen built for the next game still
// leads out by BACK, by the back key and by PLAY.
TEST_F(QuickHandsTest, BackKeyJustAfterNextLeavesThePreGameScreenItsWaysOut) {
  for (const double gap : {10.0, 40.0, 70.0, 99.0}) {
    for (const char* way : {"BACK", "back key", "PLAY"}) {
      SCOPED_TRACE(std::to_string(gap) + " ms, then " + way);
      w.openGame(test::kMeadow, test::kDaisy, "01Daisy");
      w.tap("NEXT", "SINGLEGAME");
      w.engine.advance(gap);
      w.world.backKey();
      w.engine.advance(1000);
      expectSettled("after NEXT and the back key");
      ASSERT_EQ(w.engine.scenes().current(), kMenuScene);
      const std::string there = w.shown();
      if (there == "SINGLEGAME" && std::string(way) == "back key") {
        w.world.backKey();
      } else if (there == "SINGLEGAME") {
        w.tap(way, "SINGLEGAME");
      } else {
        EXPECT_EQ(there, "GAMES");
        continue;
      }
      w.engine.advance(1000);
      if (std::string(way) == "PLAY") {
        EXPECT_EQ(w.engine.scenes().current(), "game") << "PLAY does nothing";
        w.engine.scenes().go(kMenuScene);
        w.engine.advance(300);
      } else {
        EXPECT_EQ(w.shown(), "GAMES") << way << " does nothing";
      }
      expectSettled("at the end");
    }
  }
}

// A switch and a dialog asked for on the same fade, in either order: the dialog never opens over
// a screen that is leaving, and after it closes one sub-screen shows.
TEST_F(QuickHandsTest, DialogAskedForAsASwitchLeavesNeverStandsUnderASubScreen) {
  struct Case {
    const char* first;  // "back key" or a control of SETTINGS
    double gap;
    const char* second;
  };
  const Case cases[] = {
      {"back key", 20, "VOLUME"},        {"back key", 90, "VOLUME"},
      {"back key", 150, "VOLUME"},       {"BACK TO MENU", 60, "VOLUME"},
      {"VOLUME", 60, "BACK TO MENU"},    {"back key", 60, "VOICE"},
      {"back key", 60, "FACTORY RESET"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + ", " + std::to_string(c.gap) + " ms, " + c.second);
    w.front().switchTo("SETTINGS");
    w.engine.advance(250);
    for (const char* step : {c.first, c.second}) {
      if (std::string(step) == "back key") {
        w.world.backKey();
      } else {
        w.tap(step, "SETTINGS");
      }
      if (step == c.first) w.engine.advance(c.gap);
    }
    int over = 0;  // the most sub-screens seen over an open dialog
    for (int t = 0; t < 40; ++t) {
      w.engine.advance(25);
      if (w.engine.scenes().overlay()) over = std::max(over, seen());
    }
    EXPECT_EQ(over, 0) << "sub-screens over the dialog";
    expectSettled("after both");
    // Close whatever dialog opened by its own back key.
    if (w.engine.scenes().overlay()) {
      w.world.backKey();
      w.engine.advance(1000);
    }
    EXPECT_EQ(w.engine.scenes().overlay(), std::nullopt);
    expectSettled("after the dialog closed");
    if (w.shown() == "SETTINGS") {
      w.world.backKey();
      w.engine.advance(1000);
    }
    EXPECT_EQ(w.shown(), "MENU");
    expectSettled("back at the menu");
  }
}

// NEXT acting while a dialog of the screen opens is dropped and changes nothing: once the
// dialog closes, the screen shows the same game and PLAY starts that one.
TEST_F(QuickHandsTest, NextDroppedForADialogKeepsTheGameInFocus) {
  w.openGame(test::kMeadow, test::kDaisy, "01Daisy");
  w.tap("NEXT", "SINGLEGAME");
  w.engine.advance(50);
  w.tap("Y_MT row", "SINGLEGAME");
  w.engine.advance(500);
  ASSERT_EQ(w.engine.scenes().overlay(), kPopupDialog);
  EXPECT_EQ(seen(), 0);
  w.world.backKey();
  w.engine.advance(1000);
  expectSettled("after the dialog");
  EXPECT_EQ(w.globals.currentGame, "01Daisy");
  w.tap("PLAY", "SINGLEGAME");
  w.engine.advance(1000);
  EXPECT_EQ(w.engine.scenes().current(), "game");
  EXPECT_EQ(w.globals.currentGame, "01Daisy");
}

// An app link's switch while a dialog is on its way: the dialog does not open over the screen
// that leaves, and the link's screen shows alone.
TEST_F(QuickHandsTest, LinkSwitchWhileADialogOpensDropsTheDialog) {
  w.front().switchTo("SETTINGS");
  w.engine.advance(250);
  w.tap("VOLUME", "SETTINGS");
  w.engine.advance(150);  // the action at 100 ms began the fade-out
  w.front().switchWhenFree("JOURNEYS");
  w.engine.advance(1000);
  EXPECT_EQ(w.engine.scenes().overlay(), std::nullopt);
  EXPECT_EQ(w.shown(), "JOURNEYS");
  expectSettled("after the link");
}

// An instructions page tapped on the same fade as the back key to the menu: the sub-screens
// show only while the menu scene does.
TEST_F(QuickHandsTest, PageOpenedAsTheBackKeyReturnsToTheMenuLeavesNoSubScreenOverIt) {
  for (const double gap : {0.0, 50.0, 100.0, 150.0}) {
    SCOPED_TRACE(gap);
    w.tap("INSTRUCTIONS", "MENU");
    w.engine.advance(500);
    ASSERT_EQ(w.engine.scenes().current(), kInstructionsTop);
    Group& view = *w.engine.scenes().view(kInstructionsTop);
    const BitmapText* entry = nullptr;
    for (std::size_t i = 1; i < view.numChildren() && entry == nullptr; ++i) {
      auto* item = dynamic_cast<Group*>(&view.child(i));
      if (item != nullptr && item->numChildren() > 0) {
        entry = dynamic_cast<const BitmapText*>(&item->child(0));
      }
    }
    ASSERT_NE(entry, nullptr);
    w.world.backKey();
    w.engine.advance(gap);
    w.world.tap(entry->x + 5, entry->y);
    w.engine.advance(1500);
    if (w.engine.scenes().current() == kMenuScene) {
      expectSettled("back at the menu");
    } else {
      EXPECT_EQ(seen(), 0) << "a sub-screen over " << *w.engine.scenes().current();
      w.world.backKey();
      w.engine.advance(1500);
      w.world.backKey();
      w.engine.advance(1500);
    }
    ASSERT_EQ(w.engine.scenes().current(), kMenuScene);
    expectSettled("at the end");
  }
}

// A close callback run a second time (a back key and a button answering one dialog on the same
// fade) neither hides the next dialog of the screen nor fades the screen in under it.
TEST_F(QuickHandsTest, DialogClosedTwiceLeavesTheNextDialogOpen) {
  w.front().switchTo("SETTINGS");
  w.engine.advance(250);
  SubSceneBase& settings = w.front().subScreen("SETTINGS");
  const std::function<void()> close = settings.closeOverlay();
  settings.openDialog({.text = "First", .okFunc = close});
  w.engine.advance(250);
  close();
  w.engine.advance(300);
  ASSERT_EQ(w.engine.scenes().overlay(), std::nullopt);
  settings.openDialog({.text = "Second", .okFunc = settings.closeOverlay()});
  w.engine.advance(250);
  ASSERT_EQ(w.engine.scenes().overlay(), kPopupDialog);
  close();
  w.engine.advance(300);
  EXPECT_EQ(w.engine.scenes().overlay(), kPopupDialog);
  EXPECT_EQ(seen(), 0);
}

// A switch asked for just before another scene takes the menu's place brings no sub-screen in
// over that scene; back at the menu, the screen left is shown again.
TEST_F(QuickHandsTest, SwitchAskedForAsTheMenuIsLeftBringsNoSubScreenOverTheNextScene) {
  ASSERT_TRUE(w.front().func("JOURNEYS")());
  w.engine.advance(5);
  w.engine.scenes().go("game");
  w.engine.advance(500);
  EXPECT_EQ(seen(), 0);
  w.engine.scenes().go(kMenuScene);
  w.engine.advance(500);
  expectSettled("back at the menu");
}

// A switch callback kept past the menu scene (the back key's delayed action when FACTORY RESET
// removes the scene) does nothing.
TEST_F(QuickHandsTest, SwitchCallbackOutlivingTheMenuDoesNothing) {
  const FrontScreen::Callback toMenu = w.front().func("MENU");
  const FrontScreen::Callback instructions = w.front().func("INSTRUCTIONS");
  w.engine.scenes().go("game");
  w.engine.scenes().remove(kMenuScene);
  w.engine.advance(100);
  ASSERT_EQ(w.globals.fscreen, nullptr);
  EXPECT_FALSE(toMenu());
  EXPECT_FALSE(instructions());
  w.engine.advance(100);
  EXPECT_EQ(w.engine.scenes().current(), "game");
}

}  // namespace
}  // namespace vt
