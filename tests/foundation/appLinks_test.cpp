// App links: parsing the fields, consuming the pending link, and routing the running game.

#include "foundation/appLinks.h"
#include "foundation/engineScheduler.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

// Whatever precedes the first separator is dropped, and the third field may run to the end of the
// link. Fewer than three separators give no link at all. A single hyphen belongs to its field, as
// in B-SIDE. Separators may overlap: three hyphens in a row hold two of them with an empty field
// between, and four hold three, which is why J is the third field of x----J.
TEST(AppLinkParsing, TakesTheFirstThreeFieldsBetweenDoubleHyphens) {
  const std::pair<std::string, std::optional<AppLink>> cases[] = {
      {"https://play.example/share/000--01J_TUTORIAL_1--10GROUP_NURSERY_TUTORIAL--2PTutorial--000/"
       "more/path",
       AppLink{"01J_TUTORIAL_1", "10GROUP_NURSERY_TUTORIAL", "2PTutorial"}},
      {"vontaro://000--J--L--G", AppLink{"J", "L", "G"}},
      {"x--J--11GROUP_B-SIDE--G--000", AppLink{"J", "11GROUP_B-SIDE", "G"}},
      {"x--J---G--000", AppLink{"J", "", "G"}},
      {"x----J", AppLink{"", "", "J"}},
      {"x--J--L", std::nullopt},
      {"no separators at all", std::nullopt},
      {"", std::nullopt},
      {"--a--b--c", AppLink{"a", "b", "c"}},
  };
  for (const auto& [link, parsed] : cases) EXPECT_EQ(urlData(link), parsed) << link;
}

// Gives the routing a tiny game: journey J, levels L and LOCKED, and game G. The routing callbacks
// only write to calls, so no scene is needed.
class AppLinkRoutingTest : public ::testing::Test {
 protected:
  AppLinkRoutingTest() {
    targets.hasJourney = [](const std::string& j) { return j == "J"; };
    // The journey is ignored here, as are the journey and level in hasGame, so each test controls
    // a single name at a time.
    targets.hasLevel = [](const std::string&, const std::string& l) {
      return l == "L" || l == "LOCKED";
    };
    targets.levelLocked = [](const std::string&, const std::string& l) { return l == "LOCKED"; };
    targets.requirements = [](const std::string&, const std::string&) { return "Requires 'A'."; };
    targets.hasGame = [](const std::string&, const std::string&, const std::string& g) {
      return g == "G";
    };
    routing.inMenuScene = [this] { return inMenu; };
    // Each entry starts with the scheduler's time, so comparing calls checks the order and the
    // moment together.
    routing.goToMenu = [this](int fade) {
      calls.push_back(std::to_string(scheduler.nowMs()) + " menu fade " + std::to_string(fade));
    };
    routing.switchSubScreen = [this](const std::string& key) {
      calls.push_back(std::to_string(scheduler.nowMs()) + " switch " + key);
    };
    // processUrl() refuses to work while this is unset; one test resets it for that reason.
    globals.menuCreated = "menu";
  }

  // Each test builds its AppLinks as a local from these members, so it is gone before they are.
  Globals globals;
  AppLinkTargets targets;
  AppLinkRouting routing;
  ManualScheduler scheduler;
  DebugLog log{[] { return 0.0; }};
  bool inMenu = true;
  std::vector<std::string> calls;
};

TEST_F(AppLinkRoutingTest, LeadsToTheDeepestSubScreenTheLinkReaches) {
  struct Case {
    const char* link;
    std::optional<std::string> subScreen;
    std::string journey, level, game;  // the current choices afterwards
  };
  // The walk goes from journey to level to game and stops at the first name that is unknown or
  // locked. Choices above the stop are stored and those below keep their old value: LOCKED stores
  // journey J, opens LEVELS and leaves level and game at "before".
  const Case cases[] = {
      {"x--J--L--G--000", "SINGLEGAME", "J", "L", "G"},
      {"x--J--L--NOGAME--000", "GAMES", "J", "L", "before"},
      {"x--J--LOCKED--G--000", "LEVELS", "J", "before", "before"},
      {"x--J--NOLEVEL--G--000", "LEVELS", "J", "before", "before"},
      {"x--NOJOURNEY--L--G--000", std::nullopt, "before", "before", "before"},
      {"x--J--L", std::nullopt, "before", "before", "before"},
  };
  for (const Case& c : cases) {
    AppLinks links(globals, targets, routing, scheduler, log);
    // Set again for every case, so that a choice stored by the previous one cannot pass for a
    // result.
    globals.currentJourney = globals.currentLevel = globals.currentGame = "before";
    // The link is also passed as an argument, but the pending copy in globals is what has to be
    // cleared afterwards.
    globals.vt_appStartUrl = c.link;
    globals.vt_appStartType = "COLD";
    globals.vt_appStartPlatform = "ANDROID";
    EXPECT_EQ(links.processUrl(c.link), c.subScreen) << c.link;
    EXPECT_EQ(globals.currentJourney, c.journey) << c.link;
    EXPECT_EQ(globals.currentLevel, c.level) << c.link;
    EXPECT_EQ(globals.currentGame, c.game) << c.link;
    // The link is consumed whatever it led to.
    EXPECT_FALSE(globals.vt_appStartUrl || globals.vt_appStartType || globals.vt_appStartPlatform);
  }
}

TEST_F(AppLinkRoutingTest, BeforeTheMenuSceneExistsTheLinkStaysPending) {
  globals.menuCreated.reset();
  globals.vt_appStartUrl = "x--J--L--G";
  AppLinks links(globals, targets, routing, scheduler, log);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(links.processUrl("x--J--L--G"), std::nullopt);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "ERROR: processURL function called but main scene not loaded\n");
  // The link is kept, unlike in the routed cases, so it can still be followed once the menu
  // exists.
  EXPECT_EQ(globals.vt_appStartUrl, "x--J--L--G");
  EXPECT_EQ(globals.currentGame, "");
}

TEST_F(AppLinkRoutingTest, FromAnotherSceneItReturnsToTheMenuAndSwitches400MsAfterTheCall) {
  AppLinks links(globals, targets, routing, scheduler, log);
  inMenu = false;
  links.gotoUrl("x--J--L--G--000");
  EXPECT_EQ(calls, std::vector<std::string>{"0 menu fade 100"});
  // The two advances pin the delay to the millisecond: nothing at 399, the switch at 400.
  scheduler.advance(399);
  EXPECT_EQ(calls.size(), 1u);
  scheduler.advance(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"0 menu fade 100", "400 switch SINGLEGAME"}));
}

TEST_F(AppLinkRoutingTest, InTheMenuSceneOnlyTheSubScreenSwitches) {
  AppLinks links(globals, targets, routing, scheduler, log);
  // NOGAME is unknown, so the link leads to the list of games; with inMenu true, no menu entry
  // comes before the switch.
  links.gotoUrl("x--J--L--NOGAME");
  scheduler.advance(400);
  EXPECT_EQ(calls, std::vector<std::string>{"400 switch GAMES"});
}

TEST_F(AppLinkRoutingTest, ALinkThatLeadsNowhereChangesNothingOnTheScreen) {
  AppLinks links(globals, targets, routing, scheduler, log);
  inMenu = false;
  // This link parses but names an unknown journey, while the next has no separators. Neither may
  // schedule anything, and 1000 ms is well past the 400 ms delay.
  links.gotoUrl("x--ELSEWHERE--L--G");
  links.gotoUrl("not a link");
  scheduler.advance(1000);
  EXPECT_TRUE(calls.empty());
}

TEST_F(AppLinkRoutingTest, APendingSwitchIsDroppedWithTheLinks) {
  {
    // The inner scope destroys AppLinks before the delay is over. The scheduler lives on, so a
    // switch left in its queue would still run and show up in calls.
    AppLinks links(globals, targets, routing, scheduler, log);
    links.gotoUrl("x--J--L--G");
  }
  scheduler.advance(1000);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace vt
