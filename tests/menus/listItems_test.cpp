// The journeys, levels and games lists and their items: statuses for each status word, the
// blinking game in progress, best scores, locked levels naming their requirements, the rows of
// small tiles, the walking figure, the descriptions, the advert gate and the initial scroll.

#include <gtest/gtest.h>

#include "engine/image.h"
#include "engine/sprite.h"
#include "menuWorld.h"
#include "menus/_subLevelItem.h"
#include "menus/adGate.h"
#include "menus/subSceneList.h"
#include "support/expectFatal.h"
#include "support/fakePlugins.h"

namespace vt {
namespace {

using test::MenuWorld;

// Writes progress records into a MenuWorld, shows the journeys, levels or games list and checks
// the items built from them. Tests store the progress first and then call show(), which sets the
// journey and level in focus, switches to the list and lets 250 ms pass. Items are found by their
// group's name and the parts inside them by child name. Two plain tests need no list: one for the
// split of game tiles into rows, one for the advert gate, which makes a fresh world for each case.
class ListTest : public ::testing::Test {
 protected:
  ListTest() {
    w.globals.fbdata->sWrite("LOGGED_IN", "DECLINED");
    w.openMenu();
  }
  void show(const std::string& key, const std::string& journey = test::kMeadow,
            const std::string& level = test::kDaisy) {
    // Set before the switch, because the LEVELS list depends on the journey in focus and the GAMES
    // list on both.
    w.globals.currentJourney = journey;
    w.globals.currentLevel = level;
    w.front().switchTo(key);
    w.engine.advance(250);
  }
  SubSceneList& list(const std::string& key) {
    // A reference cast, so a sub-screen that is not a list throws here instead of giving a null
    // pointer.
    return dynamic_cast<SubSceneList&>(w.front().subScreen(key));
  }
  Group& item(const std::string& key, const std::string& name) {
    for (const auto& i : list(key).items()) {
      // Items without a group are passed over.
      if (i->getGroup() != nullptr && i->getGroup()->name == name) return *i->getGroup();
    }
    throw std::runtime_error("no item " + name);
  }
  static std::vector<std::string> texts(const Group& g) { return MenuWorld::texts(g); }
  static bool has(const std::vector<std::string>& all, const std::string& text) {
    return std::find(all.begin(), all.end(), text) != all.end();
  }
  MenuWorld w;
};

TEST_F(ListTest, GameItemsShowStatusAndBestScore) {
  struct Case {
    const char* game;
    const char* status;
    int hiscore;
    bool inProgress;
    const char* tile;
  };
  const Case cases[] = {
      {"01Daisy", "NONE", 0, false, "status"}, {"02Buttercup", "COMP", 45, false, "status"},
      {"03Clover", "GS", 88, false, "status"}, {"04Meadow", "NONE", 0, true, "in progress"},
      {"05Poppy", "COMP", 50, true, "status"},  // completed: no blinking, saved game or not
  };
  for (const Case& c : cases) {
    // A game marked NONE gets no record at all, so the list has to cope with missing details.
    if (std::string(c.status) != "NONE") {
      w.progress.setGameDetails(test::kMeadow, test::kDaisy, c.game, c.hiscore, c.status);
    }
    // The saved-game mark is kept apart from the status, which lets 05Poppy be both completed and
    // in progress; its status then wins.
    if (c.inProgress) w.progress.inGame(test::kMeadow, test::kDaisy, c.game, true);
  }
  show("GAMES");
  const double T = w.layout.LOCAL_TILE_H;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    Group& g = item("GAMES", c.game);
    const auto all = texts(g);
    EXPECT_EQ(has(all, "HI SCORE: " + std::to_string(c.hiscore)), c.hiscore > 0);
    // The best score line makes the box half a tile taller, and a score of 0 has no such line.
    EXPECT_NEAR(dynamic_cast<Rect&>(*MenuWorld::findIn(g, "box")).height,
                (c.hiscore > 0 ? 3 : 2.5) * T, 1e-9);
    EXPECT_NE(MenuWorld::findIn(g, c.tile), nullptr);
    EXPECT_EQ(MenuWorld::findIn(g, "in progress") != nullptr, std::string(c.tile) == "in progress");
  }
  auto* marker = MenuWorld::findIn(item("GAMES", "04Meadow"), "in progress");
  // Which phase of the blink is showing at this point is not fixed, so the test checks for a flip
  // after one second and the same state again after two.
  const bool first = marker->visible;
  w.engine.advance(1000);
  EXPECT_NE(marker->visible, first);
  w.engine.advance(1000);
  EXPECT_EQ(marker->visible, first);
}

TEST(LevelItem, GameTilesSplitOverTwoRowsAboveFour) {
  // Up to four games share one row. From five on, the first row takes half, rounded down: 7 games
  // give 3 and 4.
  const std::pair<std::size_t, std::pair<std::size_t, std::size_t>> cases[] = {
      {1, {1, 0}}, {4, {4, 0}}, {5, {2, 3}}, {7, {3, 4}}, {10, {5, 5}}};
  for (const auto& [games, rows] : cases) EXPECT_EQ(gameTileRows(games), rows) << games;
}

TEST_F(ListTest, JourneyStatusesAndUnknownStatusWords) {
  w.progress.setJourneyDetails(test::kMeadow, "GS");
  w.progress.setJourneyDetails("03J_HARBOUR_LIGHTS", "COMP");
  show("JOURNEYS");
  EXPECT_NE(MenuWorld::findIn(item("JOURNEYS", test::kMeadow), "status"), nullptr);
  EXPECT_NE(MenuWorld::findIn(item("JOURNEYS", "03J_HARBOUR_LIGHTS"), "status"), nullptr);
  // The tutorial has no status written here and shows the walking figure; a journey with a status
  // tile has none.
  EXPECT_NE(MenuWorld::findIn(item("JOURNEYS", test::kTutorial), "walking left"), nullptr);
  EXPECT_EQ(MenuWorld::findIn(item("JOURNEYS", test::kMeadow), "walking left"), nullptr);

  // Storing an unknown word is accepted. The error comes when the list is shown again and reads
  // it.
  w.progress.setJourneyDetails("04J_SUMMIT_TRAIL", "BAD");
  VT_EXPECT_FATAL(show("JOURNEYS"), "Journey status unknown: BAD");
}

TEST_F(ListTest, UnknownGameStatusStops) {
  w.progress.setGameDetails(test::kMeadow, test::kDaisy, "02Buttercup", 0, "BAD");
  VT_EXPECT_FATAL(show("GAMES"), "Error");
}

TEST_F(ListTest, TutorialGameShowsTutorialDifficulty) {
  show("GAMES", test::kTutorial, test::kFirstSteps);
  EXPECT_TRUE(has(texts(item("GAMES", "01Start")), "DIFFICULTY: TUTORIAL"));
}

TEST_F(ListTest, LockedLevelsNameTheirRequirements) {
  show("LEVELS", "03J_HARBOUR_LIGHTS");
  const double T = w.layout.LOCAL_TILE_H;
  Group& deep = item("LEVELS", "30GROUP_DEEP_WATER");
  const auto all = texts(deep);
  EXPECT_TRUE(has(all, "REQUIRES:"));
  EXPECT_TRUE(has(all, "LIGHTHOUSE"));
  EXPECT_TRUE(has(all, "ROPE WALK"));
  auto& box = dynamic_cast<Rect&>(*MenuWorld::findIn(deep, "box"));
  auto& title = dynamic_cast<BitmapText&>(*MenuWorld::findIn(deep, "title"));
  EXPECT_NEAR(box.height, title.height() + T + 2.1 * T, 1e-9);

  // An open level: one small tile per game, six in rows of three.
  Group& rope = item("LEVELS", "10GROUP_ROPE_WALK");
  // Counts tiles by their y. The map is sorted, so begin() is the upper row; tiles of one row must
  // share exactly the same y to be counted together.
  std::map<double, int> rows;
  for (std::size_t i = 0; i < rope.numChildren(); ++i) {
    if (rope.child(i).name.starts_with("game ")) ++rows[rope.child(i).y];
  }
  EXPECT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.begin()->second, 2);  // five games: 2 and 3
  EXPECT_EQ(rows.rbegin()->second, 3);
}

TEST_F(ListTest, LockedLevelTapOpensTheLockedDialogWithoutClick) {
  show("LEVELS", "03J_HARBOUR_LIGHTS");
  // A locked level opens its dialog without a click sound, so this count must not change.
  const auto playsBefore = w.world.host.audio.plays().size();
  const std::optional<Box> box = item("LEVELS", "30GROUP_DEEP_WATER").contentBounds();
  ASSERT_TRUE(box);
  // Scroll the level into view first.
  list("LEVELS").scrollView()->scrollToY(box->y, 0);
  w.engine.advance(50);
  // The bounds are read again because scrolling has moved the box since the first reading.
  const std::optional<Box> shown =
      MenuWorld::findIn(item("LEVELS", "30GROUP_DEEP_WATER"), "box")->contentBounds();
  // Aims 5 units above the lower edge of the box.
  w.world.tap(shown->x + shown->width / 2, shown->y + shown->height - 5);
  EXPECT_EQ(w.world.host.audio.plays().size(), playsBefore);
  w.engine.advance(150);
  EXPECT_NE(w.overlayText().find("DEEP WATER IS LOCKED. REQUIRES"), std::string::npos)
      << w.overlayText();
  // The list is hidden while the dialog is open, and the first back key restores it by closing the
  // dialog. The second leaves for JOURNEYS.
  EXPECT_EQ(w.group("LEVELS").alpha, 0);
  w.world.backKey();
  w.engine.advance(400);
  EXPECT_EQ(w.engine.scenes().overlay(), std::nullopt);
  EXPECT_EQ(w.group("LEVELS").alpha, 1);
  w.world.backKey();  // the list's own back key is back
  w.engine.advance(400);
  EXPECT_EQ(w.shown(), "JOURNEYS");
}

TEST_F(ListTest, JourneyFigureTurnsLaterTheFurtherDownItStands) {
  show("JOURNEYS");
  Group& third = item("JOURNEYS", "03J_HARBOUR_LIGHTS");
  EXPECT_NE(MenuWorld::findIn(third, "walking left"), nullptr);
  // The third journey's figure turns after about 30 steps of 300 ms, or 9000 ms. show() has used
  // 250 ms, so this stops at 8850 ms, still walking left. The next 500 ms reach 9350 ms, past the
  // turn, and 3000 ms later it faces left again.
  w.engine.advance(30 * 300 - 400);
  EXPECT_NE(MenuWorld::findIn(third, "walking left"), nullptr);
  w.engine.advance(500);
  EXPECT_EQ(MenuWorld::findIn(third, "walking left"), nullptr);
  EXPECT_NE(MenuWorld::findIn(third, "walking right"), nullptr);
  w.engine.advance(10 * 300);
  EXPECT_NE(MenuWorld::findIn(third, "walking left"), nullptr);
}

TEST_F(ListTest, JourneyDescriptionsGiveGameCountAndDifficulty) {
  show("JOURNEYS");
  w.tap("description", "JOURNEYS");
  w.engine.advance(150);
  EXPECT_NE(w.overlayText().find("(6 GAMES)"), std::string::npos) << w.overlayText();
  // The total since the world was made, so neither showing the list nor opening the description
  // may play a sound.
  EXPECT_EQ(w.world.host.audio.plays().size(), 0u);
  w.tap("OK");
  w.engine.advance(250);
  EXPECT_EQ(w.group("JOURNEYS").alpha, 1);
  EXPECT_EQ(w.shown(), "JOURNEYS");
}

TEST_F(ListTest, SelectingAJourneySetsFocusAndOpensItsLevels) {
  show("JOURNEYS");
  w.tap("select", "JOURNEYS");
  w.engine.advance(350);
  // show() had put kMeadow in focus, so finding the tutorial here proves that the tap moved it.
  EXPECT_EQ(w.globals.currentJourney, test::kTutorial);
  EXPECT_EQ(w.shown(), "LEVELS");
  EXPECT_EQ(w.group("LEVELS").alpha, 1);
}

TEST_F(ListTest, GamesScrollToTheFirstUnfinishedGame) {
  // With the first two games completed, 03Clover is the first unfinished one.
  for (const char* game : {"01Daisy", "02Buttercup"}) {
    w.progress.setGameDetails(test::kMeadow, test::kDaisy, game, 70, "COMP");
  }
  show("GAMES");
  w.engine.advance(500);
  // The game keeps the half tile above it that the first game has, clear of the header bar.
  const double T = w.layout.LOCAL_TILE_H;
  DisplayObject& clover = item("GAMES", "03Clover").child(0);
  EXPECT_NEAR(list("GAMES").scrollView()->scrollY(), clover.y - 0.5 * T, 1e-6);
  const std::optional<Box> bar = MenuWorld::findIn(w.group("GAMES"), "header bar")->contentBounds();
  ASSERT_TRUE(bar);
  // Beyond the scroll position itself, the game must clear the header bar by more than a quarter
  // of a tile.
  EXPECT_GT(clover.contentBounds()->y, bar->y + bar->height + 0.25 * T);

  // LEVELS: the second entry, less half a tile.
  w.progress.setLevelDetails(test::kMeadow, test::kDaisy, "COMP");
  show("LEVELS");
  w.engine.advance(500);
  // The target is worked out from the box: half a tile width above it, and then half a tile height
  // more in the check below.
  const double top =
      MenuWorld::findIn(item("LEVELS", "20GROUP_HEDGEROW"), "box")->y - 0.5 * w.layout.LOCAL_TILE_W;
  EXPECT_NEAR(list("LEVELS").scrollView()->scrollY(), top - 0.5 * w.layout.LOCAL_TILE_H, 1e-6);

  // JOURNEYS: the first journey is unfinished, so no scroll.
  show("JOURNEYS");
  w.engine.advance(500);
  EXPECT_EQ(list("JOURNEYS").scrollView()->scrollY(), 0);
}

TEST_F(ListTest, GamesHeaderBarOffersQuoteAndHelp) {
  show("GAMES");
  w.tap("Quote", "GAMES");
  w.engine.advance(250);
  EXPECT_NE(w.overlayText().find("GRAIN OF SAND"), std::string::npos);
  // Closes the quote first, so that the next overlay text read is the help's.
  w.tap("OK");
  w.engine.advance(250);
  w.tap("Help", "GAMES");
  w.engine.advance(250);
  EXPECT_NE(w.overlayText().find("CHAIN OF WORDS"), std::string::npos);
}

// One row of settings and the expected outcome. placement says whether FAN_ID is set, loaded
// whether an advert is ready, stamps whether LAST_AD takes the current time and shows whether an
// advert appears. The last two differ when the gate opens with nothing to show: the time is
// stamped all the same, so the next attempt has to wait as well.
struct GateCase {
  const char* name;
  const char* playAds;
  std::int64_t lastAdAgo;  // seconds; 0: never
  bool placement;
  bool loaded;
  bool stamps;
  bool shows;
};

TEST(AdGate, OpensOnlyWhenAdsAreOnAndFiveMinutesHavePassed) {
  const GateCase cases[] = {
      {"ads off", "NO", 0, true, true, false, false},
      {"first time, simulator", "YES", 0, false, false, true, false},
      {"first time, ad loaded", "YES", 0, true, true, true, true},
      {"first time, none loaded", "YES", 0, true, false, true, false},
      {"exactly five minutes", "YES", 300, true, true, false, false},
      {"five minutes and a second", "YES", 301, true, true, true, true},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so that settings and recorded events do not carry over.
    MenuWorld w;
    test::FakeInterstitialAds ads;
    if (c.loaded) ads.loaded = "place";
    w.menu.ads = &ads;
    if (c.placement) w.globals.FAN_ID = "place";
    w.globals.settings->sWrite("PLAY_ADS", c.playAds);
    // 0 is stored as it is for "never"; subtracting it from the clock would mean an advert shown
    // just now.
    w.globals.settings->sWrite("LAST_AD", c.lastAdAgo == 0 ? 0 : w.wallSeconds - c.lastAdAgo);
    const double before = w.globals.settings->sRead("LAST_AD").number();
    EXPECT_EQ(runAdGate(w.menu), c.shows);
    EXPECT_EQ(w.globals.settings->sRead("LAST_AD").number() == static_cast<double>(w.wallSeconds),
              c.stamps);
    // A gate that stays shut must leave the old time alone, or each refused attempt would push the
    // next advert further away.
    if (!c.stamps) {
      EXPECT_EQ(w.globals.settings->sRead("LAST_AD").number(), before);
    }
    const std::vector<std::string> expected =
        c.shows ? std::vector<std::string>{"place"} : std::vector<std::string>{};
    EXPECT_EQ(ads.shows, expected);
    // A shown advert is followed by one load request for the same placement, so loads match shows
    // in every case.
    EXPECT_EQ(ads.loads, expected);
    const auto records = w.events.take();
    // The event log must agree with the advert calls: one record when an advert is shown and none
    // otherwise.
    const auto shownAds = std::count_if(records.begin(), records.end(), [](const std::string& r) {
      return r.ends_with("gaShowAd FAN");
    });
    EXPECT_EQ(shownAds, c.shows ? 1 : 0);
  }
}

TEST_F(ListTest, TwoGamesOpenedWithinFiveMinutesShowOneAdvert) {
  test::FakeInterstitialAds ads;
  ads.loaded = "place";
  w.menu.ads = &ads;
  w.globals.FAN_ID = "place";
  w.globals.settings->sWrite("PLAY_ADS", "YES");
  show("GAMES");
  w.tap("box", "GAMES");
  w.engine.advance(400);
  EXPECT_EQ(w.shown(), "SINGLEGAME");
  EXPECT_EQ(w.globals.currentGame, "01Daisy");
  // Two minutes on the wall clock, well under the five the gate asks for. The second game must
  // still open, just without an advert.
  w.wallSeconds += 120;
  w.front().switchTo("GAMES");
  w.engine.advance(300);
  w.tap("box", "GAMES");
  w.engine.advance(400);
  EXPECT_EQ(w.shown(), "SINGLEGAME");
  EXPECT_EQ(ads.shows.size(), 1u);
}

}  // namespace
}  // namespace vt
