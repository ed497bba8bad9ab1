// The scene "menu" and its front screen: the start rule, the remembered key after a recycle, a
// pending app link, the timing of a navigation tap and of the back key, serialised switches,
// the instructions and the green-tile background.

#include <gtest/gtest.h>

#include "menuWorld.h"
#include "menus/frontScreen.h"
#include "menus/menuScene.h"
#include "menus/popupVoice.h"
#include "menus/subSceneList.h"
#include "support/expectFatal.h"

namespace vt {
namespace {

using test::MenuWorld;

// Opens the menu in a full MenuWorld on a virtual clock and checks which sub-screen key is current
// and how visible each group is at chosen milliseconds. The start tests store a profile, a
// remembered key or a link first and then call openMenu, because that state decides the first
// sub-screen. The fixture tests begin at MENU and move on by taps, direct switchTo calls or the
// back key. Time passes through engine.advance, so the checks between two advances look at one
// frozen moment, and changing a delay or fade length in the menu shifts the numbers used here.
struct StartCase {
  const char* loggedIn;
  const char* loginExists;
  const char* asked;
  const char* key;
  const char* loggedInAfter;
  int logins;
};

TEST(MenuStart, KeyFollowsTheSocialProfile) {
  const StartCase cases[] = {
      {"N", "N", "N", "FACEBOOK", "N", 0},     // never asked: the social screen
      {"N", "N", "Y", "MENU", "DECLINED", 0},  // asked and cancelled: never again
      {"N", "Y", "Y", "MENU", "N", 1},         // an earlier log-in: a silent one starts
      {"DECLINED", "N", "Y", "MENU", "DECLINED", 0},
      {"Y", "Y", "Y", "MENU", "Y", 0},
  };
  // A new world per row is needed because opening the menu can rewrite the profile: N/N/Y ends
  // with LOGGED_IN as DECLINED, which would otherwise leak into the next row.
  for (const StartCase& c : cases) {
    SCOPED_TRACE(std::string(c.loggedIn) + c.loginExists + c.asked);
    MenuWorld w;
    int logins = 0;
    w.menu.social.silentLogin = [&logins] { ++logins; };
    w.globals.fbdata->sWriteT(
        {{"LOGGED_IN", c.loggedIn}, {"LOGIN_EXISTS", c.loginExists}, {"HAVE_BEEN_ASKED", c.asked}});
    w.openMenu();
    EXPECT_EQ(w.shown(), c.key);
    EXPECT_EQ(w.group(c.key).alpha, 1);
    EXPECT_EQ(w.globals.fbdata->sRead("LOGGED_IN").toText(), c.loggedInAfter);
    EXPECT_EQ(logins, c.logins);
  }
}

TEST(MenuStart, RecycledMenuReopensItsSubScreenForTheSameGame) {
  MenuWorld w;
  w.globals.fbdata->sWrite("LOGGED_IN", "DECLINED");
  // Recycling has to be on before the game scene takes over, so that lowMemory below can drop the
  // menu scene while it is not current.
  w.engine.scenes().setAutoRecycle(true);
  w.globals.currentJourney = test::kMeadow;
  w.globals.currentLevel = test::kDaisy;
  w.globals.currentGame = "01Daisy";
  w.openMenu();
  w.front().switchTo("SINGLEGAME");
  w.engine.advance(250);
  w.tap("PLAY", "SINGLEGAME");
  w.engine.advance(300);
  ASSERT_EQ(w.engine.scenes().current(), "game");

  // The score is stored while the menu is off the stage, so finding 77 later shows that the
  // reopened sub-screen was built from the current progress data.
  w.progress.setGameDetails(test::kMeadow, test::kDaisy, "01Daisy", 77, "COMP");
  w.engine.scenes().lowMemory();
  EXPECT_FALSE(w.engine.scenes().exists(kMenuScene));
  // Removing the scene clears the pointer to the front screen and leaves its last key behind in
  // fscreenUnloaded, which the next openMenu picks up.
  EXPECT_EQ(w.globals.fscreen, nullptr);
  EXPECT_EQ(w.globals.fscreenUnloaded, "SINGLEGAME");

  w.openMenu();
  // With LOGGED_IN at DECLINED the profile rule alone would give MENU, so SINGLEGAME can come only
  // from the remembered key.
  EXPECT_EQ(w.shown(), "SINGLEGAME");
  EXPECT_EQ(w.group("SINGLEGAME").alpha, 1);
  const auto texts = MenuWorld::texts(w.group("SINGLEGAME"));
  EXPECT_NE(std::find(texts.begin(), texts.end(), "YOUR SCORE: 77"), texts.end());
}

TEST(MenuStart, PendingLinkDecidesLastAndIsConsumed) {
  struct LinkCase {
    std::string link;
    std::string key;
  };
  const LinkCase cases[] = {
      {"vontaro://open/000--02J_MEADOW_WALKS--10GROUP_DAISY_CHAIN--nogame--000", "GAMES"},
      {"vontaro://open/000--nowhere--x--y--000", "SETTINGS"},  // leads nowhere: the rule stands
  };
  // Three sources compete in each row: the profile N/N/N would give FACEBOOK, the remembered key
  // gives SETTINGS, and the link may override both. The first link names a journey and level but
  // no real game and ends at GAMES; the second resolves to nothing, so the remembered SETTINGS
  // stays.
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.link);
    MenuWorld w;
    w.globals.fscreenUnloaded = "SETTINGS";
    w.globals.fbdata->sWriteT(
        {{"LOGGED_IN", "N"}, {"LOGIN_EXISTS", "N"}, {"HAVE_BEEN_ASKED", "N"}});
    w.globals.vt_appStartUrl = c.link;
    w.openMenu();
    EXPECT_EQ(w.shown(), c.key);
    // The link is cleared even when it led nowhere; otherwise it would still be pending at the
    // next opening of the menu.
    EXPECT_FALSE(w.globals.vt_appStartUrl.has_value());
    EXPECT_EQ(w.globals.menuCreated, kMenuScene);
  }
}

TEST(MenuLinks, LinkWhileAGameShowsReturnsToTheMenuAndOpensTheGame) {
  MenuWorld w;
  w.globals.fbdata->sWrite("LOGGED_IN", "DECLINED");
  w.openMenu();
  w.engine.scenes().go("game");
  w.engine.advance(100);
  w.links.gotoUrl("vontaro://open/000--02J_MEADOW_WALKS--10GROUP_DAISY_CHAIN--03Clover--000");
  // The link works in two stages: after 150 ms the menu scene is back with its old MENU key, and
  // the switch to the game's screen follows within the next 500 ms.
  w.engine.advance(150);
  EXPECT_EQ(w.engine.scenes().current(), kMenuScene);
  EXPECT_EQ(w.shown(), "MENU");
  w.engine.advance(500);
  EXPECT_EQ(w.shown(), "SINGLEGAME");
  EXPECT_EQ(w.globals.currentGame, "03Clover");
  EXPECT_EQ(w.group("SINGLEGAME").alpha, 1);
  EXPECT_EQ(w.group("MENU").alpha, 0);
}

class FrontScreenTest : public ::testing::Test {
 protected:
  // DECLINED must be stored before openMenu, or the start rule would choose FACEBOOK for a new
  // profile. openMenu also advances 150 ms, so a test starts with MENU fully faded in.
  FrontScreenTest() {
    w.globals.fbdata->sWrite("LOGGED_IN", "DECLINED");
    w.openMenu();
  }
  MenuWorld w;
};

// Counted from the tap, the action runs at 100 ms, the switch at 110, the fade-out ends near 210
// and the fade-in near 310. The checks at 105, 115, 215 and 315 sit about 5 ms after these points.
TEST_F(FrontScreenTest, NavigationTapTakesClickActionSwitchAndTwoFades) {
  w.tap("JOURNEYS", "MENU");
  w.engine.advance(105);  // the action at 100 ms starts the 10 ms switch timer
  EXPECT_EQ(w.shown(), "MENU");
  w.engine.advance(10);  // 115: switching, MENU fading out
  // getCurrentKey and getName change at different moments: the key is new as soon as the switch
  // starts, while the name follows once the old sub-screen has gone and the new one is built.
  EXPECT_EQ(w.front().getCurrentKey(), "JOURNEYS");
  EXPECT_EQ(w.front().getName(), std::nullopt);  // still MENU's answer
  EXPECT_GT(w.group("MENU").alpha, 0);
  EXPECT_EQ(w.group("JOURNEYS").numChildren(), 0u);
  w.engine.advance(100);  // 215: MENU gone, JOURNEYS built and fading in
  EXPECT_EQ(w.group("MENU").alpha, 0);
  EXPECT_GT(w.group("JOURNEYS").numChildren(), 0u);
  EXPECT_LT(w.group("JOURNEYS").alpha, 1);
  EXPECT_EQ(w.front().getName(), "JOURNEYS");
  w.engine.advance(100);  // 315
  EXPECT_EQ(w.group("JOURNEYS").alpha, 1);
  EXPECT_FALSE(w.front().switching());
}

TEST_F(FrontScreenTest, BackKeyOnAListSwitchesAfterDelayAndFades) {
  w.globals.currentJourney = test::kMeadow;
  w.globals.currentLevel = test::kDaisy;
  w.front().switchTo("GAMES");
  // A direct switchTo needs about 210 ms, the 10 ms timer plus two fades of about 100 ms, so 250
  // leaves a small margin before the next step.
  w.engine.advance(250);
  w.world.backKey();
  // The back key answers 200 ms after its release and then starts the 10 ms switch timer, so the
  // key changes at 210: still GAMES at 205, LEVELS at 215.
  w.engine.advance(205);
  EXPECT_EQ(w.front().getCurrentKey(), "GAMES");
  w.engine.advance(10);  // 215: the switch callback has run
  EXPECT_EQ(w.front().getCurrentKey(), "LEVELS");
  w.engine.advance(100);
  EXPECT_EQ(w.group("GAMES").numChildren(), 0u);  // cleared once faded out
  EXPECT_GT(w.group("LEVELS").numChildren(), 0u);
  w.engine.advance(100);
  EXPECT_EQ(w.group("LEVELS").alpha, 1);
}

TEST_F(FrontScreenTest, BackKeyOnMainMenuDoesNothing) {
  w.world.backKey();
  w.engine.advance(1000);
  EXPECT_EQ(w.shown(), "MENU");
  EXPECT_EQ(w.group("MENU").alpha, 1);
  // The back key on the main menu must not quit the application either, hence the check that no
  // exit status was set.
  EXPECT_FALSE(w.engine.system().exitStatus().has_value());
}

TEST_F(FrontScreenTest, SwitchingToTheCurrentKeyRebuildsIt) {
  w.front().switchTo("JOURNEYS");
  w.engine.advance(250);
  const auto& items = dynamic_cast<SubSceneList&>(w.front().subScreen("JOURNEYS")).items();
  ASSERT_FALSE(items.empty());
  // The old group's address is kept for comparison and never dereferenced, since the rebuild may
  // destroy the group. The items reference is read again afterwards, so it relies on the
  // sub-screen object outliving its own rebuild.
  const Group* before = items.front()->getGroup();
  w.front().switchTo("JOURNEYS");
  w.engine.advance(150);
  EXPECT_NE(items.front()->getGroup(), before);
  w.engine.advance(100);
  EXPECT_EQ(w.group("JOURNEYS").alpha, 1);
}

TEST_F(FrontScreenTest, TwoQuickTapsOnDifferentControlsShowOneSubScreen) {
  w.tap("JOURNEYS", "MENU");
  w.engine.advance(50);
  // The second tap lands at 50 ms, before the first tap's action at 100, so both are pending
  // together. The first one wins, and the second one's action finds a switch under way and has no
  // effect.
  w.tap("SETTINGS", "MENU");
  for (int t = 0; t < 20; ++t) {
    w.engine.advance(25);
    int seen = 0;
    for (const std::string& key : subScreenKeys()) seen += w.group(key).alpha > 0;
    // Zero visible sub-screens is allowed, because one may have faded out before the next starts
    // to show; two at once is the failure.
    EXPECT_LE(seen, 1) << "at step " << t;
  }
  EXPECT_EQ(w.shown(), "JOURNEYS");
  EXPECT_EQ(w.group("SETTINGS").alpha, 0);
}

TEST_F(FrontScreenTest, ScreenFadingOutTakesNoTaps) {
  w.front().switchTo("SETTINGS");
  w.engine.advance(250);
  w.front().switchTo("MENU");
  // The switch began at 10 ms and its fade-out lasts until about 110, so SETTINGS is still partly
  // visible when the tap arrives. The same tap on a settled SETTINGS opens popupVolume, as the
  // last test shows.
  w.engine.advance(30);  // SETTINGS is fading out
  w.tap("VOLUME", "SETTINGS");
  w.engine.advance(500);
  EXPECT_EQ(w.engine.scenes().overlay(), std::nullopt);
  EXPECT_EQ(w.shown(), "MENU");
}

TEST_F(FrontScreenTest, LinkSwitchWaitsForTheSwitchUnderWay) {
  w.front().switchTo("SETTINGS");
  w.engine.advance(20);
  // At 20 ms the switch to SETTINGS is running, so this request has to wait for it. Two switches
  // in a row take about 420 ms, which the 600 below covers.
  w.front().switchWhenFree("JOURNEYS");
  w.engine.advance(600);
  EXPECT_EQ(w.shown(), "JOURNEYS");
  EXPECT_EQ(w.group("JOURNEYS").alpha, 1);
  EXPECT_EQ(w.group("SETTINGS").alpha, 0);
}

TEST_F(FrontScreenTest, LinkSwitchWhileADialogIsOpenClosesItAndShowsOneScreen) {
  w.openGame(test::kTutorial, test::kFirstSteps, "01Start");
  w.tap("solution ?", "SINGLEGAME");
  w.engine.advance(250);
  ASSERT_TRUE(w.engine.scenes().overlay().has_value());
  w.front().switchWhenFree("JOURNEYS");
  w.engine.advance(1000);
  EXPECT_EQ(w.engine.scenes().overlay(), std::nullopt);
  EXPECT_EQ(w.group("JOURNEYS").alpha, 1);
  EXPECT_EQ(w.group("SINGLEGAME").alpha, 0);
  w.world.backKey();  // the list's back key, not the closed dialog's
  w.engine.advance(400);
  EXPECT_EQ(w.shown(), "MENU");
}

TEST_F(FrontScreenTest, FadeOutDuringASwitchHoldsTheNewScreenUntilFadeIn) {
  w.front().switchTo("SETTINGS");
  w.engine.advance(20);
  bool faded = false;
  w.front().fadeout([&faded] { faded = true; });
  w.engine.advance(500);
  EXPECT_TRUE(faded);
  // The switch has to count as finished although its sub-screen is held at alpha 0; if it stayed
  // busy, the later switchTo could not return true.
  EXPECT_FALSE(w.front().switching());
  EXPECT_EQ(w.group("MENU").alpha, 0);
  EXPECT_EQ(w.group("SETTINGS").alpha, 0);
  w.front().fadein();
  w.engine.advance(150);
  EXPECT_EQ(w.group("SETTINGS").alpha, 1);
  EXPECT_TRUE(w.front().switchTo("MENU"));  // navigation goes on
  w.engine.advance(300);
  EXPECT_EQ(w.group("MENU").alpha, 1);
}

TEST_F(FrontScreenTest, FuncGivesSwitchCallbacksAndExtrasAndStopsOnAnUnknownKey) {
  // func returns a callback, and calling it starts the 10 ms switch timer: the key is still MENU
  // at 9 ms and SETTINGS at 10.
  EXPECT_TRUE(w.front().func("SETTINGS")());
  w.engine.advance(9);
  EXPECT_EQ(w.front().getCurrentKey(), "MENU");
  w.engine.advance(1);
  EXPECT_EQ(w.front().getCurrentKey(), "SETTINGS");
  // The unknown key stops the program while the callback is being requested, not later when it
  // would be called.
  VT_EXPECT_FATAL(w.front().func("NOWHERE"), "Most epic failure, could not find (NOWHERE)");
}

TEST_F(FrontScreenTest, InstructionsFadeTheMenuOutAndComeBackToIt) {
  w.tap("INSTRUCTIONS", "MENU");
  w.engine.advance(400);
  EXPECT_EQ(w.engine.scenes().current(), kInstructionsTop);
  EXPECT_EQ(w.group("MENU").alpha, 0);
  // The flag is off while the instructions show and on again after the return, so the tile
  // background pauses with the menu.
  EXPECT_FALSE(w.globals.GreenTilesEnterFrame);
  w.world.backKey();
  w.engine.advance(500);
  EXPECT_EQ(w.engine.scenes().current(), kMenuScene);
  EXPECT_EQ(w.group("MENU").alpha, 1);
  EXPECT_TRUE(w.globals.GreenTilesEnterFrame);
}

TEST_F(FrontScreenTest, GreenTilesRiseWhileTheMenuShows) {
  w.engine.advance(20000);
  EXPECT_GT(w.kit.world().liveParticles(), 0u);
  // A draw divisible by 4 gives rotation 0, and other draws give a value that is not a multiple of
  // 4. So 8 must yield 0, while 5 must yield neither 0 nor, say, 12.
  for (int draw = 1; draw <= 359; ++draw) {
    const int r = greenTileRotation(draw);
    EXPECT_TRUE(r == 0 || r % 4 != 0) << draw;
    EXPECT_EQ(r == 0, draw % 4 == 0) << draw;
  }
}

TEST_F(FrontScreenTest, SecondDialogWhileOneIsOpenIsDropped) {
  w.front().switchTo("SETTINGS");
  w.engine.advance(250);
  w.tap("VOLUME", "SETTINGS");
  w.engine.advance(250);
  ASSERT_EQ(w.engine.scenes().overlay(), "popupVolume");
  // openOverlay is called directly, so the request reaches the sub-screen without depending on a
  // tap getting past the open dialog.
  w.front().subScreen("SETTINGS").openOverlay("popupVoice", VoiceParams{});
  w.engine.advance(250);
  EXPECT_EQ(w.engine.scenes().overlay(), "popupVolume");
}

}  // namespace
}  // namespace vt
