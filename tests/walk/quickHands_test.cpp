// Quick hands on the whole program: from start-up, a seeded hand taps controls it can see (now
// and then a bare spot of the screen) and presses the back key at random moments 0 to 300 ms
// apart, many within one fade and within the back key's delay, over the menus, the pre-game
// screen, dialogs, the game screen and the completion panel. Part of the time it heads for a
// game and plays the next move of one of its example plays, so that games get completed. After
// every step it checks what must always hold, not a script:
// - at no moment are two sub-screens seen;
// - once everything has settled, the current sub-screen alone stands at full opacity, and none
//   under a dialog or over another scene;
// - after 2 s of quiet the back key leads somewhere (but on the main menu, where it does
//   nothing by design) and some control answers a tap;
// - back on the main menu, the engine runs what it ran there at the start: nothing is left
//   behind by a screen that has gone;
// - the progress on disk holds the games completed, no more and no less.
//
// VT_QUICK_SEED sets the first seed, VT_QUICK_SEEDS the number of seeds and VT_QUICK_STEPS the
// steps per seed; a failure names its seed and step and the last steps taken, so that the same
// seed replays it.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <tuple>

#include "foundation/displayForms.h"
#include "foundation/sFuncs.h"
#include "game/gameActionBoard.h"
#include "menus/factoryReset.h"
#include "support/shownAlerts.h"
#include "support/tempFolder.h"
#include "walkSteps.h"

namespace vt {
namespace {

using test::ExamplePlay;
using test::Running;
using test::Target;
using test::WalkWorld;

// Where the player stands: scene, dialog, sub-screen, game in focus, panel, alerts, moves.
using Place =
    std::tuple<std::string, std::string, std::string, std::string, bool, std::size_t, int>;

// Where the steps were taken and how many games were completed, over every seed.
struct Tally {
  std::map<std::string, long> steps;
  long completions = 0;
  long restarts = 0;
};

class QuickHands {
 public:
  QuickHands(const std::filesystem::path& documents, unsigned seed, Tally& tally)
      : documents_(documents), rng_(seed), log_(seed, "VT_QUICK_SEED", 30), tally_(tally) {
    start();
  }
  ~QuickHands() { world_.reset(); }

  long steps() const { return log_.steps(); }
  std::string where() const { return log_.where(); }

  // One step: a tap, a back key or a step towards the target, then 0 to 300 ms; then the
  // checks. Now and then 2 s of quiet with their checks, or the way home with its own.
  void step() {
    if (w().engine.system().exitStatus()) {
      // FACTORY RESET closed the program: it starts afresh over the wiped folder.
      note("the program closed; it starts again");
      ++tally_.restarts;
      book_.clear();
      start();
      return;
    }
    if (w().scene() == kEmptyScene) {
      // RESTART APP after FACTORY RESET: nothing answers until the program closes, and the
      // progress is gone.
      note("waiting for the program to close");
      book_.clear();
      hardGoldStars_ = 0;
      wait(between(0, 1000));
      return;
    }
    if (const auto alerts = test::shownAlerts(w().engine); !alerts.empty() && chance(0.5)) {
      note("first button on an alert");
      test::tapAlertButton(w().engine, alerts.back().buttons.front());
    }
    // In a game the hand mostly plays on, and once it is complete mostly waits for the panel,
    // so that the completion and its panel get their share of quick hands too.
    GameScene* game = finger().game();
    const double purposeful = game == nullptr                   ? 0.4
                              : !game->record().getComplete()   ? 0.55
                              : finger().findNamed("postPanel") ? 0.3
                                                                : 0.96;
    ++tally_.steps[kind()];
    const double r = uniform();
    if (r < purposeful) {
      towardsTarget();
    } else if (r < purposeful + (1 - purposeful) * 0.35) {
      note("back key");
      finger().backKey();
    } else if (r < purposeful + (1 - purposeful) * 0.45) {
      const Point at{uniform() * w().app->layout().LOCAL_WIDTH,
                     uniform() * w().app->layout().LOCAL_HEIGHT};
      note("tap at " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
      finger().tapAt(at);
    } else {
      tapControl();
    }
    wait(between(0, 300));
    always();
    if (chance(0.03)) quiet();
    if (chance(0.004)) home();
  }

  // The end of a seed: home, then the folder read by a fresh store.
  void finish() {
    const bool wiped = w().scene() == kEmptyScene;
    if (w().scene() == kEmptyScene) {
      book_.clear();
      hardGoldStars_ = 0;
    }
    home();
    world_.reset();
    book_.expectOnDisk(documents_, where());
    if (!wiped) expectGoldStarCount();
  }

 private:
  WalkWorld& w() { return *world_; }
  test::PlayDriver& finger() { return *w().finger; }
  // Time passes a frame at a time, so that a game completed and left within one wait is seen.
  void wait(double ms) {
    for (double left = ms; left > 0; left -= 33) {
      w().engine.advance(std::min(left, 33.0));
      noteCompletion();
    }
  }
  void note(const std::string& what) { log_.note(what + " [" + placeText() + "]"); }
  double uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
  bool chance(double p) { return uniform() < p; }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

  void start() {
    world_.reset();
    gameKeys_.reset();
    gameShown_ = false;
    world_ = std::make_unique<WalkWorld>(documents_);
    world_->start();
    target_.reset();
  }

  // --- what the hand does ---

  // Every object that takes taps and would be hit where a finger sees it: shown (or a
  // transparent tap area in a shown group), its middle on the screen and inside its list.
  std::vector<DisplayObject*> controls() {
    std::vector<DisplayObject*> out;
    collect(w().engine.root(), out);
    return out;
  }
  void collect(Group& group, std::vector<DisplayObject*>& out) {
    for (std::size_t i = 0; i < group.numChildren(); ++i) {
      DisplayObject& child = group.child(i);
      const bool shown = child.visible && child.alpha > 0;
      if (!shown && !child.hitTestable) continue;
      if ((child.tapListener() || child.touchListener()) && child.name != "fade cover" &&
          onScreen(child)) {
        out.push_back(&child);
      }
      if (auto* inner = dynamic_cast<Group*>(&child); inner != nullptr && shown) {
        collect(*inner, out);
      }
    }
  }
  bool onScreen(const DisplayObject& o) const {
    const std::optional<Box> box = o.contentBounds();
    if (!box) return false;
    const Point m{box->x + box->width / 2, box->y + box->height / 2};
    const Scaling& l = world_->app->layout();
    if (m.x < 0 || m.y < 0 || m.x > l.LOCAL_WIDTH || m.y > l.LOCAL_HEIGHT) return false;
    for (Group* g = o.parent(); g != nullptr; g = g->parent()) {
      if (auto* view = dynamic_cast<ScrollView*>(g)) {
        const Affine t = view->contentTransform();
        const Point a = t.apply({0, 0});
        const Point b = t.apply({view->viewWidth(), view->viewHeight()});
        const Box window{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                         std::abs(b.y - a.y)};
        if (!window.contains(m)) return false;
      }
    }
    return true;
  }
  static std::string label(const DisplayObject& o) {
    if (!o.name.empty()) return o.name;
    if (const Group* g = o.parent()) {
      for (std::size_t i = 0; i < g->numChildren(); ++i) {
        if (const auto* t = dynamic_cast<const BitmapText*>(&g->child(i))) return t->text();
      }
      if (!g->name.empty()) return "in " + g->name;
    }
    return "unnamed";
  }
  void tapOn(DisplayObject& o, const std::string& why) {
    const std::optional<Box> box = o.contentBounds();
    note(why + " " + label(o));
    finger().tapAt({box->x + box->width / 2, box->y + box->height / 2});
  }
  void tapControl() {
    std::vector<DisplayObject*> all = controls();
    if (all.empty()) {
      note("nothing to tap");
      return;
    }
    tapOn(*all[static_cast<std::size_t>(between(0, int(all.size()) - 1))], "tap");
  }

  // A step towards the target game: through the menus to it, its next example move, and DONE.
  void towardsTarget() {
    if (!target_ || ++onTarget_ > 600) newTarget();
    const Target& t = *target_;
    if (GameScene* game = finger().game()) {
      playOn(*game);
      return;
    }
    if (w().scene() != kMenuScene || w().engine.scenes().overlay()) {
      const bool tutorial = w().engine.scenes().overlay() && shownKey() == "SINGLEGAME" &&
                            w().globals().currentGame == t.game && finger().findText("OK");
      if (tutorial && chance(0.8)) {
        note("OK on the tutorial");
        finger().tapText("OK");
      } else {
        note("back key out of " + placeText());
        finger().backKey();
      }
      return;
    }
    const Globals& g = w().globals();
    const std::string key = shownKey();
    const StaticLevelGameData& catalogue = *g.static_;
    if (key == "MENU") {
      note("JOURNEYS");
      finger().tapText("JOURNEYS");
    } else if (key == "FACEBOOK") {
      note("MENU");
      finger().tapText("MENU");
    } else if (key == "JOURNEYS") {
      listed(journeyDisplay(t.journey));
    } else if (key == "LEVELS" && g.currentJourney == t.journey) {
      listed(levelDisplay(t.level));
    } else if (key == "GAMES" && g.currentJourney == t.journey && g.currentLevel == t.level) {
      listed(catalogue.getJourneyLevelGameData(t.journey, t.level, t.game).displayName);
    } else if (key == "SINGLEGAME" && g.currentGame == t.game && g.currentLevel == t.level) {
      const char* button = diverged_.contains(t.key()) && finger().findNamed("RESTART GAME")
                               ? "RESTART GAME"
                           : finger().findNamed("CONTINUE") ? "CONTINUE"
                           : finger().findNamed("PLAY")     ? "PLAY"
                                                            : "RESTART GAME";
      if (std::string(button) == "RESTART GAME") diverged_.erase(t.key());
      note(button);
      finger().tapNamed(button);
    } else {
      note("back key from " + key + " towards the target");
      finger().backKey();
    }
  }
  void listed(const std::string& name) {
    note("scroll to and tap " + name);
    if (finger().scrollToText(name)) finger().tapText(name);
  }
  void newTarget() {
    const Globals& g = w().globals();
    std::vector<Target> open;
    for (const Target& t : test::allGames(*g.static_)) {
      if (!g.dynamic->readLevelDepn(t.journey, t.level).any) open.push_back(t);
    }
    target_ = open[static_cast<std::size_t>(between(0, int(open.size()) - 1))];
    onTarget_ = 0;
    const std::vector<ExamplePlay> examples =
        test::examplePlays(target_->journey, target_->level, target_->game);
    if (!examples.empty() && !example_.contains(target_->key())) {
      example_[target_->key()] =
          examples[static_cast<std::size_t>(between(0, int(examples.size()) - 1))];
    }
    note("heading for " + target_->key());
  }

  // On the game screen: the panel's EXIT and DONE once complete, else the next move of the
  // game's example when the board and rack allow it, else a moment's wait.
  void playOn(GameScene& game) {
    const Globals& g = w().globals();
    const Target here{g.currentJourney, g.currentLevel, g.currentGame};
    if (game.record().getComplete()) {
      // The panel of offers comes after the celebration, when there is something to offer.
      const bool panelTime =
          w().engine.timers().nowMs() - completedAt_ < 15000 && !finger().findNamed("postPanel");
      if (finger().tapNamed("EXIT_AREA")) {
        note("EXIT on the panel");
      } else if (panelTime) {
        note("waiting for the panel");
      } else if (finger().tapText("DONE")) {
        note("DONE");
        if (target_ && here.key() == target_->key()) target_.reset();
      } else {
        note("waiting for the panel");
      }
      return;
    }
    const auto found = example_.find(here.key());
    if (found == example_.end()) {
      note("back key out of a game without an example");
      finger().backKey();
      return;
    }
    const ExamplePlay& example = found->second;
    const auto done = static_cast<std::size_t>(game.record().getMoves());
    DataGrid& grid = game.display().getGrid();
    for (std::size_t m = 0; m < done && m < example.moves.size(); ++m) {
      std::istringstream in(example.moves[m]);
      std::string tile;
      while (in >> tile) {
        const auto [ttype, scoring, letter] = grid.get(tile[0] - '0', tile[1] - '0');
        if (!letter || *letter != tile[2]) {
          // Not this example's board: the next visit restarts the game.
          diverged_.insert(here.key());
          note("the board is not the example's; back key");
          finger().backKey();
          return;
        }
      }
    }
    if (done >= example.moves.size()) return;
    if (!game.display().getPlacedTiles().empty()) {
      note("RECALL the tiles left out");
      tapOn(*game.display().actionBoard().rbox(), "RECALL");
      return;
    }
    std::vector<bool> used(9, false);
    std::vector<std::pair<int, Point>> drags;
    std::istringstream in(example.moves[done]);
    std::string tile;
    while (in >> tile) {
      const int slot = test::freeRackSlot(game.display().rack(), tile[2], used);
      const auto [ttype, scoring, letter] = grid.get(tile[0] - '0', tile[1] - '0');
      if (slot == 0 || letter) {
        note("the rack is not ready for " + example.moves[done]);
        return;
      }
      used[static_cast<std::size_t>(slot)] = true;
      drags.emplace_back(slot, finger().squareCentre(tile[0] - '0', tile[1] - '0'));
    }
    note("move " + example.moves[done] + " and PLAY");
    for (const auto& [slot, to] : drags) {
      finger().drag(game.display().rack().slotCentre(slot), to);
    }
    finger().tapAt(finger().playButton());
  }

  // What kind of screen the hand is on, for the tally.
  std::string kind() {
    if (finger().findNamed("postPanel") != nullptr) return "completion panel";
    if (finger().game() != nullptr) return "game screen";
    if (w().engine.scenes().overlay()) return "dialog";
    if (w().scene() != kMenuScene) return w().scene().value_or("none");
    return shownKey();
  }

  // A game scene shown or just left whose record is complete counts as the game completed
  // (the keys are those in focus while it showed).
  void noteCompletion() {
    auto* game = dynamic_cast<GameScene*>(w().engine.scenes().scene(kGameScene));
    if (game == nullptr) {
      gameKeys_.reset();
      gameShown_ = false;
      return;
    }
    // Each visit (the scene shown again) brings a fresh record.
    const bool shown = finger().game() == game;
    if (shown && !gameShown_) {
      const Globals& g = w().globals();
      gameKeys_ = Target{g.currentJourney, g.currentLevel, g.currentGame};
      completeAtEntry_ = game->record().getComplete();
      counted_ = false;
    }
    gameShown_ = shown;
    if (!gameKeys_ || !game->record().getComplete()) return;
    const GameSummaryData& summary = w().globals().static_->getJourneyLevelGameData(
        gameKeys_->journey, gameKeys_->level, gameKeys_->game);
    if (!counted_) {
      counted_ = true;
      ++tally_.completions;
      completedAt_ = w().engine.timers().nowMs();
      // Completed in this visit (not a completed game viewed again): a gold star on a game
      // harder than a tutorial counts towards the review offer.
      if (!completeAtEntry_ && game->record().getScore() >= summary.goldstarTarget &&
          summary.difficulty.value_or(0) > 50) {
        ++hardGoldStars_;
      }
    }
    book_.completed(*gameKeys_, game->record().getScore(), summary);
  }

  // --- what must hold ---

  std::string shownKey() { return test::shownKey(w()); }
  FrontScreen* front() { return dynamic_cast<FrontScreen*>(w().globals().fscreen); }
  std::vector<std::string> seen(bool opaqueOnly) {
    std::vector<std::string> keys;
    FrontScreen* f = front();
    if (f == nullptr) return keys;
    for (const std::string& key : subScreenKeys()) {
      const Group* group = f->subScreen(key).getGroup();
      if (group == nullptr) continue;
      if (opaqueOnly ? group->alpha >= 1 : group->alpha > 0) keys.push_back(key);
    }
    return keys;
  }
  static std::string list(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& k : keys) out += k + " ";
    return out.empty() ? "none" : out;
  }
  Place place() {
    const std::optional<std::string> overlay = w().engine.scenes().overlay();
    const Globals& g = w().globals();
    GameScene* game = finger().game();
    return {w().scene().value_or(""),
            overlay.value_or(""),
            shownKey(),
            g.currentJourney + "/" + g.currentLevel + "/" + g.currentGame,
            finger().findNamed("postPanel") != nullptr,
            test::shownAlerts(w().engine).size(),
            game != nullptr ? game->record().getMoves() : -1};
  }
  std::string placeText() {
    const Place p = place();
    std::string out = std::get<0>(p);
    if (!std::get<1>(p).empty()) out += ", dialog " + std::get<1>(p);
    if (std::get<0>(p) == kMenuScene) out += ", " + std::get<2>(p);
    if (std::get<4>(p)) out += ", panel";
    return out;
  }

  void always() {
    const std::vector<std::string> keys = seen(false);
    ASSERT_LE(keys.size(), 1u) << "sub-screens seen at once: " << list(keys) << where();
  }

  void settled() {
    SceneManager& scenes = w().engine.scenes();
    const std::vector<std::string> opaque = seen(true);
    const std::vector<std::string> any = seen(false);
    if (scenes.current() != kMenuScene) {
      ASSERT_TRUE(any.empty()) << "sub-screens over the scene " << scenes.current().value_or("")
                               << ": " << list(any) << where();
      return;
    }
    ASSERT_FALSE(front()->switching()) << "a switch never ended" << where();
    if (scenes.overlay()) {
      ASSERT_TRUE(any.empty()) << "sub-screens over the dialog " << *scenes.overlay() << ": "
                               << list(any) << where();
      return;
    }
    ASSERT_EQ(list(opaque), shownKey() + " ") << "not the current sub-screen alone" << where();
    ASSERT_EQ(list(any), shownKey() + " ") << where();
  }

  // 2 s of quiet, then the checks of a settled screen, the back key and a tap.
  void quiet() {
    note("2 s of quiet");
    wait(2000);
    settled();
    if (::testing::Test::HasFatalFailure()) return;
    if (w().engine.system().exitStatus() || w().scene() == kEmptyScene) return;
    // Alerts stand over every screen, one at a time: the back key answers each, and the ones
    // asked for meanwhile follow until none is left.
    for (int i = 0; i < 20 && !test::shownAlerts(w().engine).empty(); ++i) {
      Group& alerts = w().engine.alertLayer();
      const Ref<DisplayObject> top = alerts.child(alerts.numChildren() - 1).ref();
      note("back key on an alert");
      finger().backKey();
      wait(1000);
      ASSERT_EQ(top.get(), nullptr) << "the back key does not answer the alert" << where();
    }
    ASSERT_TRUE(test::shownAlerts(w().engine).empty()) << "alerts keep coming" << where();
    const bool mainMenu =
        w().scene() == kMenuScene && shownKey() == "MENU" && !w().engine.scenes().overlay();
    if (!mainMenu) {
      const Place before = place();
      note("back key after the quiet");
      finger().backKey();
      wait(1000);
      ASSERT_NE(place(), before) << "the back key leads nowhere from " << placeText()
                                 << "; shown: " << test::shownTexts(finger()) << where();
      wait(2000);
      settled();
      if (::testing::Test::HasFatalFailure()) return;
    }
    const std::string texts = test::shownTexts(finger());
    const Place before = place();
    std::vector<DisplayObject*> all = controls();
    std::shuffle(all.begin(), all.end(), rng_);
    std::vector<Ref<DisplayObject>> tries;
    for (DisplayObject* o : all) tries.push_back(o->ref());
    for (std::size_t i = 0; i < tries.size() && i < 12; ++i) {
      DisplayObject* o = tries[i].get();
      if (o == nullptr || (!o->shownOnScreen() && !o->hitTestable)) continue;
      tapOn(*o, "a tap after the quiet on");
      wait(600);
      if (w().engine.system().exitStatus()) return;
      if (place() != before || test::shownTexts(finger()) != texts) return;
    }
    FAIL() << "no control answers a tap on " << placeText() << " (" << all.size()
           << " tried); shown: " << texts << where();
  }

  // Back to the main menu: the engine runs what it ran there at the start, and the folder
  // holds the games completed.
  void home() {
    if (w().engine.system().exitStatus() || w().scene() == kEmptyScene) return;
    note("home");
    // A tap still acting when the menu was reached (INSTRUCTIONS, say) may lead away again.
    for (int i = 0; i < 3 && !(w().scene() == kMenuScene && shownKey() == "MENU" &&
                               !w().engine.scenes().overlay() && i > 0);
         ++i) {
      test::toMainMenu(w(), log_, [this](double ms) { wait(ms); });
      if (::testing::Test::HasFatalFailure()) return;
    }
    settled();
    if (::testing::Test::HasFatalFailure()) return;
    const Running now = test::running(w().engine);
    if (!idle_) idle_ = now;
    ASSERT_EQ(now, *idle_) << "left running at the main menu" << where();
    book_.expectOnDisk(documents_, where());
    expectGoldStarCount();
  }

  // The count of hard games won with a gold star, as the settings file holds it.
  void expectGoldStarCount() {
    const DebugLog log([] { return 0.0; }, false);
    const Files files(VT_SOURCE_RESOURCES, documents_, log);
    SettingsStore settings(files, log, "settings.txt", settingsDefaults(), [] { return 0; });
    EXPECT_EQ(settings.sRead("GS_COUNT").number(), hardGoldStars_)
        << "the gold stars of hard games counted" << where();
  }

  std::filesystem::path documents_;
  std::mt19937 rng_;
  test::StepLog log_;
  std::unique_ptr<WalkWorld> world_;
  test::ProgressBook book_;
  std::optional<Target> target_;
  int onTarget_ = 0;
  std::map<std::string, ExamplePlay> example_;
  std::set<std::string> diverged_;
  std::optional<Running> idle_;
  Tally& tally_;
  bool gameShown_ = false;  // the game scene was the current one at the last look
  bool completeAtEntry_ = false;
  bool counted_ = false;   // this visit's completion is counted
  int hardGoldStars_ = 0;  // GS_COUNT as the games completed make it
  double completedAt_ = 0;
  std::optional<Target> gameKeys_;
};

TEST(QuickHands, RandomTapsAndBackKeysAtFadeSpeedKeepOneScreenAWayOutAndExactProgress) {
  const unsigned first = test::envOr("VT_QUICK_SEED", 1);
  const unsigned seeds = test::envOr("VT_QUICK_SEEDS", 3);
  const unsigned steps = test::envOr("VT_QUICK_STEPS", 1500);
  long total = 0;
  Tally tally;
  for (unsigned seed = first; seed < first + seeds; ++seed) {
    test::TempFolder documents;
    QuickHands hands(documents.path(), seed, tally);
    for (unsigned i = 0; i < steps; ++i) {
      hands.step();
      if (::testing::Test::HasFailure()) break;
    }
    if (!::testing::Test::HasFailure()) hands.finish();
    total += hands.steps();
    if (::testing::Test::HasFailure()) {
      std::cout << "quick hands: seed " << seed << " failed" << hands.where() << "\n";
      break;
    }
  }
  std::cout << "quick hands: seeds " << first << " to " << first + seeds - 1 << ", " << total
            << " steps, " << tally.completions << " games completed, " << tally.restarts
            << " factory resets; steps taken on:";
  for (const auto& [where, n] : tally.steps) std::cout << " " << where << " " << n << ";";
  std::cout << "\n";
}

}  // namespace
}  // namespace vt
