// The loading scene and the loading sequence: the figure's place, the stores, what the registry
// holds afterwards, the hand-over to the menu, push set-up and the ad listener's retries.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "engine/particle_kit.h"
#include "foundation/textUtils.h"
#include "graphics/particleTypes.h"
#include "graphics/sheetDescriptors.h"
#include "startupWorld.h"
#include "support/shownAlerts.h"

namespace vt {
namespace {

using test::StartupWorld;

// Random draws in a given order, with the ranges they were asked for.
struct ScriptedRandom {
  // Consumed from the front, one per call. A script must hold at least as many numbers as the
  // scene asks for, because taking from an empty deque is undefined.
  std::deque<int> draws;
  std::vector<std::pair<int, int>> asked;
  SplashScene::RandomInt fn() {
    // The function keeps a pointer to this object, so the object must outlive the world that draws
    // from it. The tests declare it before the world for that reason.
    return [this](int low, int high) {
      asked.emplace_back(low, high);
      const int v = draws.front();
      draws.pop_front();
      return v;
    };
  }
};

// The first draw, from 1 to 12, picks the way of standing. 9 gives the fixed place after a single
// draw, while 10 and 12 ask for two more: which of six frames, and how far along the bar.
TEST(SplashScene, TheFigureStandsOnTheBarOneTileInOrSomewhereAlongIt) {
  const Scaling layout;
  // The bar is seven tiles wide and centred, so its left end lies at half the width that remains
  // beside it.
  const double barLeft = (layout.LOCAL_WIDTH - 7 * layout.LOCAL_TILE_W) / 2;
  const struct {
    std::deque<int> draws;
    const char* frame;
    double centre;
  } cases[] = {
      {{9}, "40_right_vt1", barLeft + layout.LOCAL_TILE_W},
      {{10, 1, 1}, "40_left_vt1", barLeft + layout.LOCAL_TILE_W + 1},
      {{12, 6, 170}, "40_right_vt3", barLeft + layout.LOCAL_TILE_W + 170},
  };
  for (const auto& c : cases) {
    ScriptedRandom random{c.draws, {}};
    StartupWorld world("simulator", random.fn());
    world.app->start(std::nullopt);
    world.engine.advance(1);
    auto* splash = dynamic_cast<SplashScene*>(world.engine.scenes().scene(kSplashScene));
    ASSERT_NE(splash, nullptr);
    const Image* figure = splash->figure();
    ASSERT_NE(figure, nullptr);
    EXPECT_DOUBLE_EQ(figure->x, c.centre) << c.frame;
    EXPECT_DOUBLE_EQ(figure->y, layout.LOCAL_HEIGHT / 2) << "its feet on the bar's top edge";
    EXPECT_DOUBLE_EQ(figure->anchorY, 1);
    ASSERT_FALSE(random.asked.empty());
    EXPECT_EQ(random.asked[0], std::make_pair(1, 12));
    // Only scripts that leave the fixed place reach three draws. The top value of 170 puts the
    // figure's centre about one tile from the bar's right end, so it does not stand past either
    // edge.
    if (random.asked.size() == 3) {
      EXPECT_EQ(random.asked[1], std::make_pair(1, 6));
      EXPECT_EQ(random.asked[2], std::make_pair(1, 170)) << "the bar less two tiles at 320 x 426";
    }
    // The figure shows the frame drawn.
    const LoadedSheet sheet = openSheet(world.app->files(), world.engine.pictures(), kFigureSheet);
    // The picture does not tell the frame's name, so the test opens the same sheet again and
    // compares the area each one shows.
    EXPECT_EQ(figure->region().source, frameImage(sheet, c.frame)->region().source) << c.frame;
  }
}

// The stores open as soon as the scene shows, while the dictionary, sounds and particles wait for
// the load delay. That gap lets other tests change a stored value before loading reads it.
TEST(SplashScene, ShowingOpensTheStoresAndLoadsEverythingASecondLater) {
  StartupWorld world;
  world.app->start(std::nullopt);
  EXPECT_TRUE(world.said("Global space"));
  world.engine.advance(1);
  Globals& g = world.globals();
  ASSERT_TRUE(g.settings && g.fbdata && g.fbinvites);
  EXPECT_TRUE(std::filesystem::exists(world.documents.path() / "settings.txt"));
  EXPECT_TRUE(std::filesystem::exists(world.documents.path() / "fbdata.txt"));
  EXPECT_TRUE(std::filesystem::exists(world.documents.path() / "fbinvites.txt"));
  EXPECT_FALSE(g.dictionary);

  // One millisecond has already passed, so this stops at 999 of the 1000. The single step after it
  // reaches the load.
  world.engine.advance(SplashScene::kLoadDelayMs - 2);
  EXPECT_FALSE(g.dictionary) << "not before 1000 ms";
  world.engine.advance(1);
  ASSERT_TRUE(g.dictionary);
  EXPECT_GT(g.dictionary->count(), 1000u);
  EXPECT_TRUE(g.static_ && g.dynamic && g.gsi && g.TextVarlin && g.Particles);
  for (const auto name : kParticleTypeNames) {
    EXPECT_TRUE(g.Particles->world().hasType(std::string(name))) << name;
  }
  EXPECT_EQ(g.Sounds.size(), 7u);
  for (const SoundFile& sound : kStartupSounds) {
    EXPECT_TRUE(g.Sounds.contains(std::string(sound.name))) << sound.name;
  }
  EXPECT_TRUE(g.pGlobals.webAnalyticsStarted);
  EXPECT_EQ(world.fakes.analytics.starts.size(), 1u);
  EXPECT_FALSE(g.FAN_ID) << "no ads in the simulator";
  EXPECT_EQ(world.fakes.ads.inits, 0);
  ASSERT_NE(world.app->ui(), nullptr);
}

TEST(SplashScene, InTheSimulatorTheMenuFollows100MsAfterLoadingAndTheFigureGoes) {
  StartupWorld world;
  world.startAndLoad();
  EXPECT_TRUE(world.globals().dictionary);
  // Taken before the hand-over and read again after it, so the test relies on the scene object
  // staying alive once it is hidden.
  auto* splash = dynamic_cast<SplashScene*>(world.engine.scenes().scene(kSplashScene));
  ASSERT_NE(splash, nullptr);
  world.engine.advance(LoadingSequence::kSimulatorHandOverMs - 1);
  EXPECT_EQ(world.scene(), kSplashScene);
  world.engine.advance(1);
  EXPECT_EQ(world.scene(), kMenuScene);
  EXPECT_EQ(splash->figure(), nullptr) << "hidden, the figure is removed";
  EXPECT_TRUE(world.fakes.push.initArgs.empty()) << "no push set-up in the simulator";
}

// All four worlds share one player folder, so each start finds what the last one wrote. The checks
// cover a fresh file and then the values NO, YES and MAYBE left behind.
TEST(SplashScene, PlayAdsIsYesAfterEveryStart) {
  test::TempFolder player;
  const char* left = "first start";
  for (const char* before : {"NO", "YES", "MAYBE", "NO"}) {
    StartupWorld world("simulator", {}, player.path());
    world.startAndLoad();
    EXPECT_EQ(world.globals().settings->sRead("PLAY_ADS").toText(), "YES") << "after " << left;
    world.globals().settings->sWrite("PLAY_ADS", before);
    left = before;
  }
}

TEST(SplashScene, TheSilentLogInRunsOnlyForAPlayerLoggedInLastTime) {
  for (const char* state : {"Y", "N", "DECLINED"}) {
    StartupWorld world;
    world.app->start(std::nullopt);
    world.engine.advance(1);
    // Written between the opening of the stores and the end of the load delay. Any earlier there
    // is no store to write to, and later the log-in has been decided.
    world.globals().fbdata->sWrite("LOGGED_IN", state);
    world.engine.advance(SplashScene::kLoadDelayMs);
    const bool expected = std::string(state) == "Y";
    // Asserted because the first entry is read below when one is expected. DECLINED counts the
    // same as "N": no silent log-in.
    ASSERT_EQ(world.fakes.social.logins.size(), expected ? 1u : 0u) << state;
    if (expected) {
      EXPECT_EQ(world.fakes.social.logins[0].permissions,
                std::vector<std::string>{"public_profile"});
    }
  }
}

// Covers the whole chain on Android: set-up answered, loading, ads and push started, two timed
// steps, then the menu and the storing of identifiers.
TEST(PushSetUp, OnADeviceTheMenuFollows200MsAfterLoadingAndIdsAreStored) {
  StartupWorld world("android");
  world.app->start(std::nullopt);
  // Without this answer the entry would hold back the loading scene until its time limit, and the
  // advance below would not reach the load.
  world.fakes.social.completeInit();
  world.engine.advance(SplashScene::kLoadDelayMs);
  Globals& g = world.globals();
  ASSERT_TRUE(g.dictionary);
  EXPECT_EQ(g.FAN_ID, std::string(constants::FAN_ANDROID_ID));
  EXPECT_EQ(world.fakes.ads.inits, 1);
  EXPECT_EQ(world.fakes.push.autoRegister, false);
  EXPECT_EQ(world.fakes.push.initArgs,
            (std::vector<std::string>{std::string(constants::PUSH_SERVICE_ID),
                                      std::string(constants::FIREBASE_PROJECT_ID)}));
  EXPECT_TRUE(test::shownAlerts(world.engine).empty()) << "no alert on Android";
  // The menu is two push steps away. Stopping one millisecond short shows that both steps are
  // waited for.
  world.engine.advance(2 * PushSetup::kStepMs - 1);
  EXPECT_EQ(world.scene(), kSplashScene);
  world.engine.advance(1);
  EXPECT_EQ(world.scene(), kMenuScene);

  ASSERT_TRUE(world.fakes.push.ids);
  // The identifiers go under the IOS_ keys on Android as well. Whether a token came along decides
  // IOS_REGISTERED: with one it is YES, and a later report without one turns it back to NO.
  world.fakes.push.ids("player-7", std::string("token-7"));
  EXPECT_EQ(g.settings->sRead("IOS_PLAYER_ID").toText(), "player-7");
  EXPECT_EQ(g.settings->sRead("IOS_PUSH_TOKEN").toText(), "token-7");
  EXPECT_EQ(g.settings->sRead("IOS_REGISTERED").toText(), "YES");
  world.fakes.push.ids("player-7", std::nullopt);
  EXPECT_EQ(g.settings->sRead("IOS_REGISTERED").toText(), "NO");

  // The count is taken first because notifications may have been cleared during the start already.
  const int clears = world.fakes.push.clears;
  world.engine.systemEvent({SystemEventType::ApplicationResume, ""});
  EXPECT_EQ(world.fakes.push.clears, clears + 1) << "notifications cleared on resume";
}

// Two starts of the same player. The first has no stored token and must stop at the alert, and the
// second inherits the settings file and must pass straight on.
TEST(PushSetUp, OnIosTheAlertComesFirstUntilATokenHasBeenReported) {
  test::TempFolder documents;
  // First start: the alert, and the menu 200 ms after it is dismissed.
  {
    StartupWorld world("ios");
    world.app->start(std::nullopt);
    world.fakes.social.completeInit();
    world.engine.advance(1 + SplashScene::kLoadDelayMs);
    const std::vector<test::ShownAlert> alerts = test::shownAlerts(world.engine);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "PUSH NOTIFICATIONS");
    // Alerts show their text in capitals, so the constant is converted before the comparison.
    EXPECT_EQ(alerts[0].text, toUpperAscii(PushSetup::kAlertText));
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"OK"});
    world.engine.advance(5000);
    EXPECT_EQ(world.scene(), kSplashScene) << "nothing happens until it is dismissed";
    // The listener for identifiers is installed after the dismissal, so no report can be taken in
    // while the alert is still open.
    EXPECT_FALSE(world.fakes.push.ids);
    ASSERT_TRUE(test::tapAlertButton(world.engine, "OK"));
    // The two push steps below are counted from the end of this wait and not from the tap.
    world.engine.advance(100);  // the button's click
    EXPECT_TRUE(test::shownAlerts(world.engine).empty());
    EXPECT_EQ(world.fakes.push.registrations, 1);
    ASSERT_TRUE(world.fakes.push.ids);
    world.engine.advance(2 * PushSetup::kStepMs - 1);
    EXPECT_EQ(world.scene(), kSplashScene);
    world.engine.advance(1);
    EXPECT_EQ(world.scene(), kMenuScene);
    world.fakes.push.ids("p", std::string("t"));
    // Copied out after the token has been reported, so the file holds the registration the second
    // start depends on.
    std::filesystem::copy_file(world.documents.path() / "settings.txt",
                               documents.path() / "settings.txt");
  }
  // A later start, with the token reported: no alert.
  StartupWorld world("ios");
  // Must be in place before the start, since showing the loading scene opens the store from this
  // file.
  std::filesystem::copy_file(documents.path() / "settings.txt",
                             world.documents.path() / "settings.txt");
  world.app->start(std::nullopt);
  world.fakes.social.completeInit();
  world.engine.advance(1 + SplashScene::kLoadDelayMs);
  EXPECT_TRUE(test::shownAlerts(world.engine).empty());
  EXPECT_TRUE(world.fakes.push.ids);
  EXPECT_GE(world.fakes.push.clears, 1);
  world.engine.advance(2 * PushSetup::kStepMs);
  EXPECT_EQ(world.scene(), kMenuScene);
}

// Codes 1001 and 2001 lead to the short retry, 1002 and 2000 to the long one. The code has to
// stand alone: 21001 and 10010 both contain 1001 and still cause nothing.
TEST(AdListener, RetriesByWholeCodeOneOfEachKindAtATime) {
  const struct {
    const char* response;
    bool shortRetry;
    bool longRetry;
  } cases[] = {
      {"Error 1001: No fill", true, false},
      {"2001 internal", true, false},
      {"1002: Ad was re-loaded too frequently", false, true},
      {"2000 server error", false, true},
      {"codes 1001 and 2000", true, true},
      {"1203: not a test device", false, false},
      {"21001: some other code", false, false},
      {"10010", false, false},
      {"1000: Network Error", false, false},
  };
  for (const auto& c : cases) {
    StartupWorld world("android");
    world.app->start(std::nullopt);
    world.fakes.social.completeInit();
    world.engine.advance(1 + SplashScene::kLoadDelayMs);
    // The init event is what asks for the first ad, so the count of loads starts at 1 and each
    // retry adds to it.
    world.fakes.ads.event({.phase = AdPhase::Init});
    ASSERT_EQ(world.fakes.ads.loads.size(), 1u) << "the end of the start loads the first ad";
    world.fakes.ads.error(c.response);
    world.fakes.ads.error(c.response);  // a second failure adds no second retry
    StartupAdListener& ads = world.app->loading().ads();
    EXPECT_EQ(ads.shortRetryPending(), c.shortRetry) << c.response;
    EXPECT_EQ(ads.longRetryPending(), c.longRetry) << c.response;
    world.engine.advance(StartupAdListener::kShortRetryMs);
    // The flags count as 0 or 1 in the sum. For "codes 1001 and 2000" the loads go from 1 to 2
    // here and to 3 below. A second timer set by the repeated error would show as one load too
    // many.
    EXPECT_EQ(world.fakes.ads.loads.size(), 1u + c.shortRetry) << c.response;
    // Advances by the difference alone, so that the time since the error comes to exactly
    // kLongRetryMs.
    world.engine.advance(StartupAdListener::kLongRetryMs - StartupAdListener::kShortRetryMs);
    EXPECT_EQ(world.fakes.ads.loads.size(), 1u + c.shortRetry + c.longRetry) << c.response;
  }
}

}  // namespace
}  // namespace vt
