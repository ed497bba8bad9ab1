// Whole games on the real program, many in a row: start-up, then shipped games played from the
// menus to completion by the catalogue's example plays with real drags, with recalls,
// shuffles, refused moves, exits in the middle of animations (and CONTINUE back in) and back
// keys at random moments, all drawn from one seeded generator. After every game the main menu
// runs exactly what it ran before the first one, and at the end a fresh progress store read
// from the documents folder holds exactly the statuses and best scores played.
//
// VT_SOAK_SEED sets the seed and VT_SOAK_PLAYS the number of plays (100 by default); a failure
// names the seed, the step and the last steps taken, so the same seed replays it.

#include <gtest/gtest.h>

#include <random>

#include "foundation/displayForms.h"
#include "game/gameActionBoard.h"
#include "support/tempFolder.h"
#include "walkSteps.h"

namespace vt {
namespace {

using test::envOr;
using test::ExamplePlay;
using test::Running;
using test::Target;
using test::WalkWorld;

class Soak {
 public:
  Soak(WalkWorld& w, unsigned seed) : w_(w), rng_(seed), log_(seed, "VT_SOAK_SEED") {}

  void attach(WalkWorld& w) { w_ = std::ref(w); }
  WalkWorld& w() { return w_.get(); }
  long steps() const { return log_.steps(); }

  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

  void note(const std::string& what) { log_.note(what); }
  std::string where() const { return log_.where(); }

  Running running() { return test::running(w().engine); }
  std::string shownKey() { return test::shownKey(w()); }
  void wait(double ms) { w().engine.advance(ms); }
  test::PlayDriver& finger() { return *w().finger; }

  // Taps the middle of an object, as a finger would.
  void tapObject(const DisplayObject* o) {
    ASSERT_NE(o, nullptr) << where();
    const std::optional<Box> box = o->contentBounds();
    ASSERT_TRUE(box.has_value()) << where();
    finger().tapAt({box->x + box->width / 2, box->y + box->height / 2});
  }

  // Scrolls a list to the name of a journey, level or game and taps it.
  bool tapListed(const std::string& what, const std::string& name) {
    note(what + " " + name);
    return finger().scrollToText(name) && finger().tapText(name);
  }
  // A back key from a screen that lists the wrong choices; it always counts as a tap.
  bool backFrom(const std::string& where) {
    note("back key from " + where);
    finger().backKey();
    return true;
  }

  void toMainMenu() { test::toMainMenu(w(), log_); }

  // From wherever the menus stand to the game's play screen, by taps, with back keys at
  // random moments on the way. `fresh`: a new game (PLAY or RESTART GAME); else CONTINUE.
  void enterGame(const Target& t, bool fresh) {
    const StaticLevelGameData& catalogue = *w().globals().static_;
    int misses = 0;
    for (int i = 0; i < 100; ++i) {
      if (w().scene() == kGameScene) return;
      ASSERT_EQ(w().scene(), kMenuScene) << where();
      const Globals& g = w().globals();
      const std::string key = shownKey();
      if (w().engine.scenes().overlay()) {
        // A tutorial's dialog before its game, or a dialog a tap opened on the way.
        const bool tutorial = key == "SINGLEGAME" && g.currentGame == t.game;
        if (tutorial && finger().tapText("OK")) {
          note("OK on the tutorial");
        } else {
          note("back key on a dialog over " + key);
          finger().backKey();
        }
        wait(between(300, 2000));
        continue;
      }
      if (key != "MENU" && key != "FACEBOOK" && chance(0.07)) {
        note("back key at random on " + key);
        finger().backKey();
        wait(between(50, 1500));
        continue;
      }
      bool tapped = false;
      if (key == "FACEBOOK") {
        note("MENU");
        tapped = finger().tapText("MENU");
      } else if (key == "MENU") {
        note("JOURNEYS");
        tapped = finger().tapText("JOURNEYS");
      } else if (key == "JOURNEYS") {
        tapped = tapListed("journey", journeyDisplay(t.journey));
      } else if (key == "LEVELS" && g.currentJourney != t.journey) {
        tapped = backFrom("another journey's levels");
      } else if (key == "LEVELS") {
        tapped = tapListed("level", levelDisplay(t.level));
      } else if (key == "GAMES" && g.currentLevel != t.level) {
        tapped = backFrom("another level's games");
      } else if (key == "GAMES") {
        tapped = tapListed(
            "game", catalogue.getJourneyLevelGameData(t.journey, t.level, t.game).displayName);
      } else if (key == "SINGLEGAME" && g.currentGame != t.game) {
        tapped = backFrom("another game");
      } else if (key == "SINGLEGAME") {
        const char* button = !fresh                       ? "CONTINUE"
                             : finger().findNamed("PLAY") ? "PLAY"
                                                          : "RESTART GAME";
        note(button);
        tapped = finger().tapNamed(button);
      }
      // A screen still sliding in shows nothing to tap yet: give it time, but not for ever.
      if (!tapped) {
        ASSERT_LT(++misses, 8) << "nothing to tap on " << key << "; shown: " << shown() << where();
        wait(500);
        continue;
      }
      misses = 0;
      wait(between(300, 2000));
    }
    FAIL() << "the game " << t.game << " was never reached" << where();
  }

  int slotOf(char letter, const std::vector<bool>& used) {
    return test::freeRackSlot(finger().game()->display().rack(), letter, used);
  }
  std::string shown() { return test::shownTexts(finger()); }
  std::string rackState() { return test::rackState(finger().game()->display().rack()); }

  // Drags the first `count` tiles of a move (all of them by default) from the rack, wherever
  // a shuffle has put them, onto their squares.
  void layMove(const std::string& move, std::size_t count = 99) {
    std::vector<bool> used(9, false);
    std::istringstream in(move);
    std::string tile;
    for (std::size_t n = 0; n < count && in >> tile; ++n) {
      ASSERT_EQ(tile.size(), 3u) << move << where();
      const int slot = slotOf(tile[2], used);
      ASSERT_NE(slot, 0) << "no " << tile[2] << " on the rack for " << move << rackState()
                         << where();
      used[slot] = true;
      finger().drag(finger().game()->display().rack().slotCentre(slot),
                    finger().squareCentre(tile[0] - '0', tile[1] - '0'));
    }
  }

  // Two rack tiles dropped on empty squares in neither one row nor one column: never a legal
  // move. PLAY refuses it, the dialog's OK closes the refusal, and RECALL takes the tiles back.
  void refusedMove() {
    GameScene* scene = finger().game();
    DataGrid& grid = scene->display().getGrid();
    std::vector<std::pair<int, int>> empty;
    for (int r = 1; r <= 7; ++r) {
      for (int c = 1; c <= 7; ++c) {
        const auto [ttype, scoring, letter] = grid.get(r, c);
        if (!letter && ttype != constants::TT_BLACK) empty.emplace_back(r, c);
      }
    }
    std::vector<bool> used(9, false);
    std::vector<int> slots;
    for (int s = 1; s <= 8 && slots.size() < 2; ++s) {
      const RackTile* tile = scene->display().rack().tile(s);
      if (tile != nullptr && tile->touchable && !tile->onBoard()) slots.push_back(s);
    }
    if (slots.size() < 2 || empty.size() < 2) return;
    const auto first = empty[static_cast<std::size_t>(between(0, int(empty.size()) - 1))];
    std::optional<std::pair<int, int>> second;
    for (int tries = 0; tries < 20 && !second; ++tries) {
      const auto e = empty[static_cast<std::size_t>(between(0, int(empty.size()) - 1))];
      if (e.first != first.first && e.second != first.second) second = e;
    }
    if (!second) return;
    note("refused move: two tiles apart, PLAY");
    const int moves = scene->record().getMoves();
    finger().drag(scene->display().rack().slotCentre(slots[0]),
                  finger().squareCentre(first.first, first.second));
    finger().drag(scene->display().rack().slotCentre(slots[1]),
                  finger().squareCentre(second->first, second->second));
    // Only tiles that lie where they were dropped make the move sure to be refused.
    const std::vector<PlacedTile> placed = scene->display().getPlacedTiles();
    const bool apart = placed.size() == 2 && placed[0].gridR != placed[1].gridR &&
                       placed[0].gridC != placed[1].gridC;
    if (!apart) {
      recall();
      return;
    }
    finger().tapAt(finger().playButton());
    wait(between(310, 700));
    ASSERT_NE(finger().game(), nullptr) << where();
    ASSERT_EQ(finger().game()->record().getMoves(), moves) << "a refused move was taken" << where();
    ASSERT_TRUE(w().engine.scenes().overlay().has_value()) << "no refusal shown" << where();
    ASSERT_TRUE(finger().tapText("OK")) << where();
    wait(between(310, 800));
    recall();
  }
  void recall() {
    note("RECALL");
    const GameActionBoard& bar = finger().game()->display().actionBoard();
    tapObject(bar.rbox());
    wait(between(310, 700));
    EXPECT_TRUE(finger().game()->display().getPlacedTiles().empty()) << where();
  }

  // Leaves the game by the back key or the exit box.
  void leave(const char* when) {
    const bool key = chance(0.5);
    note(std::string(key ? "back key" : "exit box") + " " + when);
    const bool panel = finger().findNamed("postPanel") != nullptr;
    if (key) {
      finger().backKey();
    } else {
      tapObject(finger().game()->display().actionBoard().lbox());
    }
    wait(between(400, 1500));
    if (key && panel && w().scene() == kGameScene) {
      // The back key closes the celebration's panel first; the next one leaves.
      EXPECT_EQ(finger().findNamed("postPanel"), nullptr) << "the panel stayed" << where();
      note("back key again, the panel closed");
      finger().backKey();
      wait(between(400, 1500));
    }
    ASSERT_EQ(w().scene(), kMenuScene) << "the game did not close" << where();
  }

  // One play of a game from the menus to DONE by the example, with mischief on the way.
  void play(const Target& t, const ExamplePlay& example) {
    note("play " + t.journey + "/" + t.level + "/" + t.game);
    enterGame(t, true);
    if (::testing::Test::HasFatalFailure()) return;
    for (int guard = 0; guard < 300; ++guard) {
      if (finger().game() == nullptr) {
        enterGame(t, false);
        if (::testing::Test::HasFatalFailure()) return;
        wait(between(0, 2500));
        continue;
      }
      GameScene* scene = finger().game();
      if (scene->record().getComplete()) break;
      const auto done = static_cast<std::size_t>(scene->record().getMoves());
      ASSERT_LT(done, example.moves.size()) << "more moves than the example" << where();
      const std::string& move = example.moves[done];
      const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
      if (r < 0.12 && scene->display().actionBoard().sbox()->visible) {
        note("SHUFFLE");
        tapObject(scene->display().actionBoard().sbox());
        wait(between(310, 900));
      } else if (r < 0.22) {
        refusedMove();
      } else if (r < 0.32) {
        note("half of " + move + ", then RECALL");
        layMove(move, 1);
        if (::testing::Test::HasFatalFailure()) return;
        recall();
      }
      if (::testing::Test::HasFatalFailure()) return;
      note("move " + move);
      layMove(move);
      if (::testing::Test::HasFatalFailure()) return;
      finger().tapAt(finger().playButton());
      wait(110);
      ASSERT_NE(finger().game(), nullptr) << where();
      ASSERT_EQ(finger().game()->record().getMoves(), static_cast<int>(done) + 1)
          << move << " was refused; shown: " << shown() << rackState() << where();
      if (chance(0.15)) {
        wait(between(0, 900));
        leave("in the middle of the move's animations");
        if (::testing::Test::HasFatalFailure()) return;
        continue;
      }
      wait(between(200, 4000));
    }
    ASSERT_NE(finger().game(), nullptr) << where();
    EXPECT_EQ(finger().game()->record().getScore(), example.score) << t.game << where();
    if (chance(0.25)) {
      wait(between(0, 5000));
      leave("in the middle of the celebration");
      if (::testing::Test::HasFatalFailure()) return;
      enterGame(t, false);
      if (::testing::Test::HasFatalFailure()) return;
      wait(1000);
    }
    for (int waited = 0;
         waited < 30000 && finger().findNamed("EXIT_AREA") == nullptr && !finger().findText("DONE");
         waited += 500) {
      wait(500);
    }
    if (finger().tapNamed("EXIT_AREA")) {
      note("EXIT on the panel");
      wait(1000);
    }
    note("DONE");
    ASSERT_TRUE(finger().tapText("DONE")) << "no DONE once the game is complete" << where();
    wait(2000);
    ASSERT_EQ(finger().game(), nullptr) << "DONE did not leave the game" << where();
  }

 private:
  std::reference_wrapper<WalkWorld> w_;
  std::mt19937 rng_;
  test::StepLog log_;
};

TEST(Soak, WholeGamesFromTheMenusWithMischiefLeaveNothingRunningAndKeepExactProgress) {
  const unsigned seed = envOr("VT_SOAK_SEED", 20270101);
  const unsigned plays = envOr("VT_SOAK_PLAYS", 100);
  std::cout << "soak: seed " << seed << ", " << plays << " plays\n";
  test::TempFolder documents;

  // Each game once in an order whose levels are open by then; rounds after the first replay
  // them over the same documents folder after a fresh start, with another of the examples.
  auto world = std::make_unique<WalkWorld>(documents.path());
  world->start();
  Soak soak(*world, seed);
  soak.toMainMenu();
  ASSERT_FALSE(HasFatalFailure());
  const Running idle = soak.running();

  const std::vector<Target> all = test::allGames(*world->globals().static_);
  ASSERT_GE(all.size(), 60u);

  test::ProgressBook expected;
  std::vector<Target> order;
  std::vector<Target> waiting = all;
  unsigned played = 0;
  for (unsigned round = 0; played < plays; ++round) {
    if (round > 0) {
      // A fresh start over the same folder, then the games again in the first round's order.
      soak.note("fresh start over the same documents");
      world.reset();
      world = std::make_unique<WalkWorld>(documents.path());
      world->start();
      soak.attach(*world);
      soak.toMainMenu();
      ASSERT_FALSE(HasFatalFailure());
      EXPECT_EQ(soak.running(), idle) << "at the menu after a fresh start" << soak.where();
    }
    for (std::size_t i = 0; played < plays; ++i) {
      Target t;
      if (round == 0) {
        if (waiting.empty()) break;
        // The first game whose level is open now.
        auto open = std::find_if(waiting.begin(), waiting.end(), [&](const Target& c) {
          return !world->globals().dynamic->readLevelDepn(c.journey, c.level).any;
        });
        ASSERT_NE(open, waiting.end()) << "every level left is locked" << soak.where();
        t = *open;
        waiting.erase(open);
        order.push_back(t);
      } else {
        if (i >= order.size()) break;
        t = order[i];
      }
      std::vector<ExamplePlay> examples = test::examplePlays(t.journey, t.level, t.game);
      ASSERT_FALSE(examples.empty()) << t.game;
      ExamplePlay example =
          round == 0
              ? *std::max_element(examples.begin(), examples.end(),
                                  [](const auto& a, const auto& b) { return a.score < b.score; })
              : examples[static_cast<std::size_t>(soak.between(0, int(examples.size()) - 1))];
      soak.play(t, example);
      ASSERT_FALSE(HasFatalFailure()) << t.game;
      ++played;
      expected.completed(
          t, example.score,
          world->globals().static_->getJourneyLevelGameData(t.journey, t.level, t.game));
      soak.toMainMenu();
      ASSERT_FALSE(HasFatalFailure());
      EXPECT_EQ(soak.running(), idle) << "at the menu after " << t.game << soak.where();
    }
  }
  std::cout << "soak: " << played << " plays, " << soak.steps() << " steps\n";
  world.reset();
  expected.expectOnDisk(documents.path(), "");
}

// A back key pressed on the pre-game screen and, before it acts, PLAY tapped: the game opens,
// and its back key still leaves it.
TEST(Soak, BackKeyPressedJustBeforePlayLeavesTheGameItsOwnBackKey) {
  test::TempFolder documents;
  WalkWorld w(documents.path());
  w.start();
  Soak soak(w, 1);
  const Target t{"02J_MEADOW_WALKS", "10GROUP_DAISY_CHAIN", "01Daisy"};
  soak.enterGame(t, true);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(w.scene(), kGameScene);
  w.finger->backKey();
  w.engine.advance(1500);
  ASSERT_EQ(w.scene(), kMenuScene);
  ASSERT_EQ(soak.shownKey(), "SINGLEGAME");
  w.finger->backKey();
  w.engine.advance(50);
  ASSERT_TRUE(w.finger->tapNamed("PLAY") || w.finger->tapNamed("RESTART GAME"));
  w.engine.advance(3000);
  ASSERT_EQ(w.scene(), kGameScene);
  w.finger->backKey();
  w.engine.advance(1500);
  EXPECT_EQ(w.scene(), kMenuScene) << "the back key no longer leaves the game";
}

// A back key pressed on the pre-game screen and PLAY tapped just after it acts: the menu ends
// on the games list with the games shown, or in the game, never on an empty screen.
TEST(Soak, PlayTappedAsTheBackKeyLeavesThePreGameScreenNeverLeavesAnEmptyScreen) {
  for (const double gap : {120.0, 150.0, 190.0, 250.0}) {
    test::TempFolder documents;
    WalkWorld w(documents.path());
    w.start();
    Soak soak(w, 1);
    const Target t{"02J_MEADOW_WALKS", "10GROUP_DAISY_CHAIN", "01Daisy"};
    soak.enterGame(t, true);
    ASSERT_FALSE(HasFatalFailure());
    w.finger->backKey();
    w.engine.advance(1500);
    ASSERT_EQ(soak.shownKey(), "SINGLEGAME");
    w.finger->backKey();
    w.engine.advance(gap);
    ASSERT_TRUE(w.finger->tapNamed("PLAY") || w.finger->tapNamed("RESTART GAME")) << gap;
    w.engine.advance(3000);
    if (w.scene() == kGameScene) continue;
    EXPECT_EQ(soak.shownKey(), "GAMES") << gap;
    const std::string name =
        w.globals().static_->getJourneyLevelGameData(t.journey, t.level, t.game).displayName;
    EXPECT_TRUE(w.finger->shows(name))
        << "after " << gap << " ms the screen shows: " << soak.shown();
  }
}

}  // namespace
}  // namespace vt
