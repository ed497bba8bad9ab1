// The entry: which link a launch or an open-link event carries, how links wait for the menu,
// and the wait for the social-network plug-in's set-up on a device.

#include <gtest/gtest.h>

#include "startup/linkCapture.h"
#include "startupWorld.h"

namespace vt {
namespace {

using test::StartupWorld;

// The parts are separated by double hyphens. The fourth, 01Start, is what the tests below expect
// as currentGame once the link has been routed.
constexpr const char* kLink =
    "vontaro://share/000--01J_TUTORIAL_1--10GROUP_FIRST_STEPS--01Start--000";

// An intent address that is present settles the matter, even when it is too short: "x" beside a
// usable plain address gives no link at all, not the plain one. The shortest address accepted has
// two characters, like "ab".
TEST(LinkCapture, AnIntentDecidesAloneAndEitherAddressNeedsTwoCharacters) {
  const struct {
    const char* what;
    std::optional<LaunchRecord> record;
    std::optional<CapturedLink> expected;
  } cases[] = {
      {"no record", std::nullopt, std::nullopt},
      {"empty record", LaunchRecord{}, std::nullopt},
      {"intent with a one-character address and a plain address",
       LaunchRecord{.androidIntentUrl = "x", .url = "vontaro://plain"}, std::nullopt},
      {"intent with a two-character address", LaunchRecord{.androidIntentUrl = "ab", .url = {}},
       CapturedLink{"ANDROID", "ab"}},
      {"intent and plain address", LaunchRecord{.androidIntentUrl = kLink, .url = "vontaro://p"},
       CapturedLink{"ANDROID", kLink}},
      {"plain address alone", LaunchRecord{.androidIntentUrl = {}, .url = kLink},
       CapturedLink{"IOS", kLink}},
      {"plain address of one character", LaunchRecord{.androidIntentUrl = {}, .url = "v"},
       std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(captureLink(c.record), c.expected) << c.what;
}

// Start merely records the link. It stays pending through the loading scene, and building the menu
// routes and clears it.
TEST(Entry, AColdStartRecordsTheLinkAndTheMenuRoutesItWhenBuilt) {
  StartupWorld world;
  world.app->start(LaunchRecord{.androidIntentUrl = {}, .url = kLink});
  EXPECT_TRUE(world.said(std::string("App (IOS) - Cold start, app links url: ") + kLink));
  EXPECT_EQ(world.globals().vt_appStartType, "COLD");
  EXPECT_EQ(world.globals().vt_appStartPlatform, "IOS");
  EXPECT_TRUE(world.host.system.statusBarHidden());
  world.engine.advance(1);
  EXPECT_EQ(world.scene(), kSplashScene) << "the simulator goes to the loading scene at once";

  // The load delay and the simulator's hand-over follow each other, so their sum is the time from
  // the loading scene to the menu.
  world.engine.advance(SplashScene::kLoadDelayMs + LoadingSequence::kSimulatorHandOverMs);
  EXPECT_EQ(world.scene(), kMenuScene);
  EXPECT_EQ(world.menuRoute, "SINGLEGAME");
  EXPECT_FALSE(world.globals().vt_appStartUrl);
  EXPECT_EQ(world.globals().currentGame, "01Start");
}

TEST(Entry, AColdStartWithoutALinkSaysSo) {
  StartupWorld world;
  world.app->start(std::nullopt);
  EXPECT_TRUE(world.said("App - Cold Start, regular"));
  EXPECT_FALSE(world.globals().vt_appStartUrl);
}

// Runs one world through every state in which a link can arrive, so the order of the steps
// matters: each leaves the pending link and the scene as the next one needs them.
TEST(Entry, OpenLinkEventsWhilePendingWithFbAndBeforeAndAfterTheMenu) {
  StartupWorld world;
  world.app->start(std::nullopt);
  world.engine.advance(1);

  // Before the menu exists: recorded, and left for the menu to route.
  world.engine.systemEvent({SystemEventType::ApplicationOpen, kLink});
  EXPECT_TRUE(world.said(std::string("App (IOS) - Resume, app links url: ") + kLink));
  EXPECT_EQ(world.globals().vt_appStartType, "RESUME");
  EXPECT_EQ(world.globals().vt_appStartUrl, kLink);

  // While it is pending, another link changes nothing.
  world.console.clear();
  world.engine.systemEvent({SystemEventType::ApplicationOpen, "vontaro://other--a--b--c"});
  EXPECT_EQ(world.globals().vt_appStartUrl, kLink);
  EXPECT_TRUE(world.console.empty());

  world.engine.advance(SplashScene::kLoadDelayMs + LoadingSequence::kSimulatorHandOverMs);
  ASSERT_EQ(world.scene(), kMenuScene);
  EXPECT_EQ(world.menuRoute, "SINGLEGAME") << "routed when the menu was built";
  EXPECT_FALSE(world.globals().vt_appStartUrl);

  // The social network coming back is dropped and leaves nothing pending.
  world.engine.systemEvent({SystemEventType::ApplicationOpen, "fb12345://authorize"});
  EXPECT_TRUE(world.said("Facebook redirect, ignore"));
  EXPECT_FALSE(world.globals().vt_appStartUrl);

  // Once the menu exists a link is routed 100 ms later.
  world.globals().currentGame.clear();
  world.engine.systemEvent({SystemEventType::ApplicationOpen, kLink});
  EXPECT_EQ(world.globals().vt_appStartUrl, kLink);
  // The link stays pending during the whole wait. One millisecond before the end it must still be
  // there.
  world.engine.advance(Entry::kRouteDelayMs - 1);
  EXPECT_EQ(world.globals().vt_appStartUrl, kLink);
  world.engine.advance(1);
  EXPECT_FALSE(world.globals().vt_appStartUrl) << "gotoUrl consumed it";
  EXPECT_EQ(world.globals().currentGame, "01Start");

  // An event with an empty address is an ordinary return to the game.
  world.engine.systemEvent({SystemEventType::ApplicationOpen, ""});
  EXPECT_TRUE(world.said("App - Resume, regular"));
}

// Naming a device platform turns on the wait that the simulator skips. Even after 100 ms the
// loading scene is held back until the set-up reports completion.
TEST(Entry, OnADeviceTheLoadingSceneWaitsForTheSocialNetworkSetUp) {
  StartupWorld world("android");
  world.app->start(std::nullopt);
  world.engine.advance(100);
  EXPECT_TRUE(world.fakes.social.initStarted());
  EXPECT_NE(world.scene(), kSplashScene);
  world.fakes.social.completeInit();
  world.engine.advance(1);
  EXPECT_EQ(world.scene(), kSplashScene);
}

TEST(Entry, ASocialNetworkSetUpThatNeverAnswersCannotHoldTheGame) {
  StartupWorld world("ios");
  world.app->start(std::nullopt);
  // No answer is given here, so the time limit has to open the loading scene. The clock stops just
  // before the limit, then crosses it.
  world.engine.advance(Entry::kSocialInitTimeoutMs - 1);
  EXPECT_FALSE(world.scene());
  world.engine.advance(2);
  EXPECT_EQ(world.scene(), kSplashScene);
  // A set-up that completes after all changes nothing.
  world.fakes.social.completeInit();
  world.engine.advance(1);
  EXPECT_EQ(world.scene(), kSplashScene);
}

// The key goes in at the engine's input, so this covers the whole way through the dispatch,
// including the phases turned into "down" and "up". Both halves of a press must arrive, in order.
TEST(Entry, TheBackKeyOfTheEngineReachesTheInstalledListener) {
  StartupWorld world;
  std::vector<std::string> heard;
  world.globals().storeBackKeyFunc = [&](const KeyInput& key) {
    heard.push_back(key.keyName + " " + key.phase);
    return true;
  };
  world.engine.input().key(kBackKey, KeyPhase::Down);
  world.engine.input().key(kBackKey, KeyPhase::Up);
  EXPECT_EQ(heard, (std::vector<std::string>{"back down", "back up"}));
}

}  // namespace
}  // namespace vt
