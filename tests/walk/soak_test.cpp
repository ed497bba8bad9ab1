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

#include <cstdlib>
#include <deque>
#include <map>
#include <ostream>
#include <random>
#include <sstream>

#include "foundation/constants.h"
#include "foundation/displayForms.h"
#include "foundation/engineScheduler.h"
#include "game/gameActionBoard.h"
#include "game/gameRack.h"
#include "menus/frontScreen.h"
#include "model/dynamicLevelGameData.h"
#include "model/staticLevelGameData.h"
#include "support/recordingEventLog.h"
#include "support/tempFolder.h"
#include "walkWorld.h"

namespace vt {
namespace {

using test::ExamplePlay;
using test::WalkWorld;

// What runs on the engine: timers, frame listeners, transitions.
struct Running {
  std::size_t timers = 0, frameListeners = 0, transitions = 0;
  bool operator==(const Running&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Running& r) {
  return out << r.timers << " timers, " << r.frameListeners << " frame listeners, " << r.transitions
             << " transitions";
}

struct Target {
  std::string journey, level, game;
};

unsigned envOr(const char* name, unsigned fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != 0 ? static_cast<unsigned>(std::stoul(value)) : fallback;
}

class Soak {
 public:
  Soak(WalkWorld& w, unsigned seed) : w_(w), rng_(seed), seed_(seed) {}

  void attach(WalkWorld& w) { w_ = std::ref(w); }
  WalkWorld& w() { return w_.get(); }
  long steps() const { return step_; }

  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

  // Counts a step and keeps the last few for the failure message.
  void note(const std::string& what) {
    ++step_;
    recent_.push_back(std::to_string(step_) + " " + what);
    if (recent_.size() > 14) recent_.pop_front();
  }
  std::string where() const {
    std::ostringstream out;
    out << "\n  seed " << seed_ << " (VT_SOAK_SEED), step " << step_ << "; last steps:";
    for (const std::string& s : recent_) out << "\n    " << s;
    return out.str();
  }

  Running running() {
    Engine& e = w().engine;
    return {e.timers().pendingCount(), e.timers().frameListenerCount(), e.transitions().count()};
  }
  std::string shownKey() {
    auto* front = dynamic_cast<FrontScreen*>(w().globals().fscreen);
    return front != nullptr ? front->getCurrentKey() : "";
  }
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

  // Back keys to the main menu, then the menu left to settle.
  void toMainMenu() {
    for (int i = 0; i < 12 && !(w().scene() == kMenuScene && shownKey() == "MENU"); ++i) {
      if (w().engine.scenes().overlay() && finger().tapText("OK")) {
        note("OK on a dialog");
      } else if (shownKey() == "FACEBOOK") {
        note("MENU");
        finger().tapText("MENU");
      } else {
        note("back key towards the menu from " + shownKey());
        finger().backKey();
      }
      wait(1500);
    }
    ASSERT_EQ(shownKey(), "MENU") << where();
    wait(3000);
  }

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

  // The rack slot of a free rack tile with this letter, or 0.
  int slotOf(char letter, const std::vector<bool>& used) {
    const GameRack& rack = finger().game()->display().rack();
    for (int s = 1; s <= 8; ++s) {
      const RackTile* tile = rack.tile(s);
      if (tile != nullptr && !used[s] && !tile->onBoard() && tile->touchable &&
          tile->letter == letter) {
        return s;
      }
    }
    return 0;
  }

  std::string shown() {
    std::string out;
    for (const std::string& text : finger().shownTexts()) out += "'" + text + "' ";
    return out;
  }
  std::string rackState() {
    const GameRack& rack = finger().game()->display().rack();
    std::ostringstream out;
    out << "\n  rack:";
    for (int s = 1; s <= 8; ++s) {
      const RackTile* tile = rack.tile(s);
      if (tile == nullptr) {
        out << " [" << s << " empty]";
      } else {
        out << " [" << s << " " << tile->letter << (tile->onBoard() ? " on board" : "")
            << (tile->touchable ? "" : " fixed") << "]";
      }
    }
    return out.str();
  }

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
  unsigned seed_;
  long step_ = 0;
  std::deque<std::string> recent_;
};

std::string statusFor(int score, const GameSummaryData& summary) {
  return std::string(score >= summary.goldstarTarget ? constants::GSTATUS.GS
                                                     : constants::GSTATUS.COMP);
}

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

  std::vector<Target> all;
  {
    const StaticLevelGameData& catalogue = *world->globals().static_;  // gone with the world
    for (const std::string& journey : catalogue.getJourneys()) {
      for (const std::string& level : catalogue.getJourneyLevels(journey)) {
        for (const std::string& game : catalogue.getJourneyLevelGames(journey, level)) {
          all.push_back({journey, level, game});
        }
      }
    }
  }
  ASSERT_GE(all.size(), 60u);

  std::map<std::string, std::pair<int, std::string>> expected;  // best score and status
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
      const GameSummaryData& summary =
          world->globals().static_->getJourneyLevelGameData(t.journey, t.level, t.game);
      auto& best = expected[t.journey + "/" + t.level + "/" + t.game];
      if (example.score > best.first) {
        // A status once reached is never lowered.
        const std::string status = statusFor(example.score, summary);
        best = {example.score, best.second == constants::GSTATUS.GS ? best.second : status};
      }
      soak.toMainMenu();
      ASSERT_FALSE(HasFatalFailure());
      EXPECT_EQ(soak.running(), idle) << "at the menu after " << t.game << soak.where();
    }
  }
  std::cout << "soak: " << played << " plays, " << soak.steps() << " steps\n";
  world.reset();

  // A fresh progress store over the documents folder.
  const DebugLog log([] { return 0.0; }, false);
  const Files files(VT_SOURCE_RESOURCES, documents.path(), log);
  const StaticLevelGameData fresh(files, log);
  ManualScheduler scheduler;
  test::RecordingEventLog events(scheduler);
  const DynamicLevelGameData progress(files, log, fresh, events, scheduler);
  for (const Target& t : all) {
    const GameProgress& stored = progress.getGameDetails(t.journey, t.level, t.game);
    const auto found = expected.find(t.journey + "/" + t.level + "/" + t.game);
    const std::pair<int, std::string> want =
        found != expected.end() ? found->second : std::pair<int, std::string>{0, "NONE"};
    EXPECT_EQ(stored.hiscore, want.first) << t.journey << "/" << t.level << "/" << t.game;
    EXPECT_EQ(stored.gstatus, want.second) << t.journey << "/" << t.level << "/" << t.game;
  }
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
