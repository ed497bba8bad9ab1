// The whole program from start-up, walked by a player's finger through the engine's input: the
// main menu to a shipped game's pre-game screen, the game played to completion with one of the
// catalogue's example plays by real drags, the celebration's panel closed, back to the games
// list showing the new status and score, and a second start over the same documents folder
// showing the same progress. The same walk, drawn offscreen, gives review pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

#include "foundation/constants.h"
#include "menus/frontScreen.h"
#include "model/dynamicLevelGameData.h"
#include "model/staticLevelGameData.h"
#include "support/engine_running.h"
#include "support/tempFolder.h"
#include "walkWorld.h"

namespace vt {
namespace {

using test::WalkWorld;

constexpr const char* kJourney = "02J_MEADOW_WALKS";
constexpr const char* kLevel = "10GROUP_DAISY_CHAIN";
constexpr const char* kGame = "01Daisy";

using Shot = std::function<void(const std::string&)>;

std::string shownKey(WalkWorld& w) {
  auto* front = dynamic_cast<FrontScreen*>(w.globals().fscreen);
  return front != nullptr ? front->getCurrentKey() : "";
}

// From the front screen the program opens with to the games list of the level.
void walkToGames(WalkWorld& w, const Shot& shot) {
  ASSERT_EQ(w.scene(), kMenuScene);
  if (shownKey(w) == "FACEBOOK") {  // a first run asks about the social network first
    shot("01_facebook");
    ASSERT_TRUE(w.tapText("MENU"));
  }
  ASSERT_EQ(shownKey(w), "MENU");
  shot("02_main_menu");
  ASSERT_TRUE(w.tapText("JOURNEYS"));
  ASSERT_EQ(shownKey(w), "JOURNEYS");
  shot("03_journeys");
  ASSERT_TRUE(w.tapText("MEADOW WALKS"));
  ASSERT_EQ(shownKey(w), "LEVELS");
  shot("04_levels");
  ASSERT_TRUE(w.tapText("DAISY CHAIN"));
  ASSERT_EQ(shownKey(w), "GAMES");
}

// The best of the game's example plays: the highest score.
test::ExamplePlay bestExample() {
  auto examples = test::examplePlays(kJourney, kLevel, kGame);
  EXPECT_FALSE(examples.empty());
  if (examples.empty()) return {};
  return *std::max_element(examples.begin(), examples.end(),
                           [](const auto& a, const auto& b) { return a.score < b.score; });
}

void walkAndPlay(WalkWorld& w, const Shot& shot) {
  walkToGames(w, shot);
  if (::testing::Test::HasFatalFailure()) return;
  const GameSummaryData& summary =
      w.globals().static_->getJourneyLevelGameData(kJourney, kLevel, kGame);
  shot("05_games");
  EXPECT_FALSE(w.finger->shows("HI SCORE: " + std::to_string(bestExample().score)));
  ASSERT_TRUE(w.tapText(summary.displayName, 2000));
  ASSERT_EQ(shownKey(w), "SINGLEGAME");
  EXPECT_TRUE(w.finger->shows("YOUR SCORE: 0"));
  shot("06_singlegame");
  ASSERT_TRUE(w.tapText("PLAY", 2000));
  ASSERT_EQ(w.scene(), kGameScene);
  ASSERT_NE(w.finger->game(), nullptr);

  const test::ExamplePlay example = bestExample();
  ASSERT_GE(example.moves.size(), 2u);
  // The first move laid but not yet played: the board mid-move.
  w.finger->layMove(example.moves.front());
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  shot("07_board_mid_move");
  w.finger->tapAt(w.finger->playButton());
  w.engine.advance(8000);
  ASSERT_EQ(w.finger->game()->record().getMoves(), 1);
  w.finger->playExample({{example.moves.begin() + 1, example.moves.end()}, example.score});
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  const DataGame& record = w.finger->game()->record();
  EXPECT_TRUE(record.getComplete());
  EXPECT_EQ(record.getScore(), example.score);
  for (const char* at : {"08a_celebration_1s", "08b_celebration_3s", "08c_celebration_6s"}) {
    w.engine.advance(at[2] == 'a' ? 1000 : at[2] == 'b' ? 2000 : 3000);
    shot(at);
  }

  // The panel comes once the celebration is over; its EXIT closes it and leaves the board.
  for (int i = 0; i < 60 && w.finger->findNamed("EXIT_AREA") == nullptr; ++i) {
    w.engine.advance(500);
  }
  ASSERT_NE(w.finger->findNamed("postPanel"), nullptr) << "no panel after the celebration";
  shot("09_panel");
  ASSERT_TRUE(w.finger->tapNamed("EXIT_AREA"));
  w.engine.advance(1000);
  EXPECT_EQ(w.finger->findNamed("postPanel"), nullptr);
  EXPECT_EQ(w.scene(), kGameScene);
  shot("09b_panel_closed");
  // DONE leaves the game for its pre-game screen, which now offers the completed game.
  ASSERT_TRUE(w.tapText("DONE", 2000));
  ASSERT_EQ(w.scene(), kMenuScene);
  ASSERT_EQ(shownKey(w), "SINGLEGAME");
  EXPECT_TRUE(w.finger->shows("YOUR SCORE: " + std::to_string(example.score)));
  EXPECT_TRUE(w.finger->shows("VIEW COMPLETED GAME"));
  EXPECT_FALSE(w.finger->shows("PLAY"));
  shot("10_singlegame_after");
  ASSERT_TRUE(w.tapText("BACK", 2000));
  ASSERT_EQ(shownKey(w), "GAMES");
  shot("11_games_after");
}

// The progress a player sees in the games list, and the store behind it.
void expectProgress(WalkWorld& w, int score, const char* when) {
  const GameProgress& game = w.globals().dynamic->getGameDetails(kJourney, kLevel, kGame);
  EXPECT_EQ(game.gstatus, constants::GSTATUS.GS) << when;
  EXPECT_EQ(game.hiscore, score) << when;
  EXPECT_TRUE(w.finger->shows("HI SCORE: " + std::to_string(score))) << when;
  // The game item shows the gold-star tile.
  DisplayObject* item = w.finger->findNamed(kGame);
  ASSERT_NE(item, nullptr) << when;
  const auto* group = dynamic_cast<Group*>(item);
  ASSERT_NE(group, nullptr) << when;
  bool status = false;
  for (std::size_t i = 0; i < group->numChildren(); ++i) {
    status = status || group->child(i).name == "status";
  }
  EXPECT_TRUE(status) << when;
}

TEST(Walk, FromStartUpThroughTheMenusToACompletedGameAndItsProgressOnTheNextStart) {
  test::TempFolder documents;
  const int score = bestExample().score;
  {
    WalkWorld w(documents.path());
    w.start();
    walkAndPlay(w, [](const std::string&) {});
    ASSERT_FALSE(HasFatalFailure());
    expectProgress(w, score, "after the game");
  }
  WalkWorld again(documents.path());
  again.start();
  walkToGames(again, [](const std::string&) {});
  ASSERT_FALSE(HasFatalFailure());
  expectProgress(again, score, "on the next start");
}

// A game low in the list is out of the list's window until the finger drags the list.
TEST(Walk, AGameLowInTheListIsReachedByDraggingTheList) {
  test::TempFolder documents;
  WalkWorld w(documents.path());
  w.start();
  walkToGames(w, [](const std::string&) {});
  ASSERT_FALSE(HasFatalFailure());
  const std::string name =
      w.globals().static_->getJourneyLevelGameData(kJourney, kLevel, "06Bluebell").displayName;
  EXPECT_EQ(w.finger->findText(name), nullptr) << "shown before any drag";
  ASSERT_TRUE(w.finger->scrollToText(name));
  ASSERT_TRUE(w.tapText(name, 2000));
  EXPECT_EQ(shownKey(w), "SINGLEGAME");
  EXPECT_EQ(w.globals().currentGame, "06Bluebell");
}

// The volume dialog's value as shown.
std::string shownVolume(WalkWorld& w) {
  const auto* value = dynamic_cast<BitmapText*>(w.finger->findNamed("value"));
  return value != nullptr ? value->text() : "";
}

void walkToSettings(WalkWorld& w) {
  if (shownKey(w) == "FACEBOOK") {
    ASSERT_TRUE(w.tapText("MENU"));
  }
  ASSERT_EQ(shownKey(w), "MENU");
  ASSERT_TRUE(w.tapText("SETTINGS"));
  ASSERT_EQ(shownKey(w), "SETTINGS");
}

// MENU to SETTINGS: the volume lowered by two and the voice set to Male, both saved, and the
// next start over the same folder hears and shows the same.
TEST(Walk, VolumeAndVoiceChangedInSettingsHoldOnTheNextStart) {
  test::TempFolder documents;
  std::string volume;
  double heard = 0;
  {
    WalkWorld w(documents.path());
    w.start();
    walkToSettings(w);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(w.tapText("VOLUME"));
    ASSERT_TRUE(w.engine.scenes().overlay());
    ASSERT_FALSE(shownVolume(w).empty());
    const int before = std::stoi(shownVolume(w));
    ASSERT_TRUE(w.finger->tapNamed("-"));
    w.engine.advance(300);
    ASSERT_TRUE(w.finger->tapNamed("-"));
    w.engine.advance(300);
    volume = std::to_string(before - 2);
    EXPECT_TRUE(w.finger->shows(volume));
    ASSERT_TRUE(w.tapText("SAVE"));
    EXPECT_FALSE(w.engine.scenes().overlay());
    heard = w.engine.audio().masterVolume();
    EXPECT_LT(heard, 1);
    ASSERT_TRUE(w.tapText("VOICE"));
    ASSERT_TRUE(w.tapText("MALE", 300));
    ASSERT_TRUE(w.tapText("SAVE"));
    EXPECT_FALSE(w.engine.scenes().overlay());
    EXPECT_EQ(w.globals().settings->sRead("VOICE").toText(), "M");
  }
  WalkWorld again(documents.path());
  again.start();
  EXPECT_DOUBLE_EQ(again.engine.audio().masterVolume(), heard);
  walkToSettings(again);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(again.tapText("VOLUME"));
  EXPECT_EQ(shownVolume(again), volume);
  ASSERT_TRUE(again.tapText("CANCEL"));
  EXPECT_EQ(again.globals().settings->sRead("VOICE").toText(), "M");
}

// What runs on the engine: timers, frame listeners, transitions, sounds.
using test::Running;
Running running(WalkWorld& w) {
  return test::running(w.engine, w.host.headless->audio.playing());
}

// The finger plays every shipped game to its end by the catalogue's best example, each
// straight from the menu, and reaches the example's score; leaving each game by DONE leaves
// nothing of it running.
TEST(Walk, EveryShippedGamePlaysToItsEndByItsBestExample) {
  test::TempFolder documents;
  WalkWorld w(documents.path());
  w.start();
  const StaticLevelGameData& catalogue = *w.globals().static_;
  int games = 0;
  for (const std::string& journey : catalogue.getJourneys()) {
    for (const std::string& level : catalogue.getJourneyLevels(journey)) {
      for (const std::string& game : catalogue.getJourneyLevelGames(journey, level)) {
        auto examples = test::examplePlays(journey, level, game);
        ASSERT_FALSE(examples.empty()) << game;
        const auto best =
            *std::max_element(examples.begin(), examples.end(),
                              [](const auto& a, const auto& b) { return a.score < b.score; });
        Globals& g = w.globals();
        g.currentJourney = journey;
        g.currentLevel = level;
        g.currentGame = game;
        const Running before = running(w);
        w.engine.scenes().go(kGameScene);
        w.engine.advance(2000);
        w.finger->playExample(best, 3000);
        ASSERT_FALSE(HasFatalFailure()) << journey << "/" << level << "/" << game;
        EXPECT_TRUE(w.finger->game()->record().getComplete()) << game;
        EXPECT_EQ(w.finger->game()->record().getScore(), best.score) << game;
        w.finger->finishGame();
        ASSERT_FALSE(HasFatalFailure()) << game;
        EXPECT_EQ(running(w), before) << "left behind by " << game;
        EXPECT_EQ(g.dynamic->getGameDetails(journey, level, game).hiscore, best.score) << game;
        ++games;
      }
    }
  }
  EXPECT_GE(games, 120);
}

// The walk drawn offscreen, each screen saved under /tmp/e2e-review for review.
TEST(Walk, PicturesOfEachScreen) {
  test::TempFolder documents;
  WalkWorld w(documents.path(), true);
  w.start();
  walkAndPlay(w, [&](const std::string& name) { w.savePicture("/tmp/e2e-review", name); });
}

}  // namespace
}  // namespace vt
