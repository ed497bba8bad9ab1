// A game completed through the game screen by real drags and PLAY taps, with the completion as
// the scene's hook: the status, best score, level roll-up and released requirements are in the
// documents folder for a fresh progress store, the celebration runs, and leaving the game
// tears it all down.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/particle_kit.h"
#include "game/celebrationEffects.h"
#include "game/gameCompletion.h"
#include "game/gameSceneWorld.h"
#include "graphics/particleTypes.h"
#include "support/fakePlugins.h"

namespace vt {
namespace {

constexpr const char* kJourney = "02J_MEADOW_WALKS";
constexpr const char* kLevel = "10GROUP_DAISY_CHAIN";
constexpr const char* kGame = "06Bluebell";

struct CompletedThroughTheScreen {
  explicit CompletedThroughTheScreen(bool offscreen = false)
      : w{{.journey = kJourney,
           .level = kLevel,
           .game = kGame,
           .hook = [this](const CompletedMove& r) { hook(r); },
           .start = false,
           .offscreen = offscreen}} {
    kit.freeze();
    completion = std::make_unique<GameCompletion>(
        CompletionServices{.ui = w.ui, .effects = effects, .social = &social, .rating = &rating});
    hook = makeCompletionHook(*completion);
  }

  std::unique_ptr<GameCompletion> completion;
  CompletionHook hook;
  test::GameScreenWorld w;
  ParticleKit kit{w.engine};
  bool typesDefined = (defineParticleTypes(kit, w.files, w.layout), true);
  CelebrationEffects effects{w.services, w.gsi, kit};
  // The registry's stores, as start-up leaves them.
  SettingsStore& settings =
      w.globals.settings.emplace(w.files, w.log, "settings.txt", SettingsMap{}, [] { return 0; });
  SettingsStore& fbdata = w.globals.fbdata.emplace(
      w.files, w.log, "fbdata.txt", SettingsMap{{"LOGGED_IN", "N"}}, [] { return 0; });
  test::FakeSocialNetwork social;
  test::FakeRatingRequest rating;
};

TEST(GameCompletionScene, AGameCompletedByDragsIsRecordedReadBackAndCelebrated) {
  CompletedThroughTheScreen c;
  test::GameScreenWorld& w = c.w;
  // The level's other games are done already, so this one completes the level.
  for (const std::string& game : w.content.catalogue.getJourneyLevelGames(kJourney, kLevel)) {
    if (game != kGame) w.progress.gameComplete(kJourney, kLevel, game, 1);
  }
  ASSERT_EQ(w.progress.getLevelDetails(kJourney, kLevel).gstatus, "NONE");
  ASSERT_FALSE(w.progress.readLevelDepn(kJourney, "20GROUP_HEDGEROW").depends.empty());

  w.enter();
  const auto example = w.longestExample(false);
  ASSERT_FALSE(example.moves.empty());
  w.wait(4000);
  int moves = 0;
  // The screen's own timers, without the completion (its repeating one stays after exit).
  const std::size_t screenTimers = w.engine.timers().pendingCount();
  for (const std::string& move : example.moves) {
    w.playMove(move);
    ++moves;
    ASSERT_EQ(w.scene().record().getMoves(), moves) << move << " was refused";
    w.wait(moves < static_cast<int>(example.moves.size()) ? 8000 : 3000);
  }
  const GameSummaryData& summary = w.summary();
  const int finalScore = w.scene().record().getScore();
  EXPECT_EQ(finalScore, example.score);  // the example's score counts the bonus it earned
  EXPECT_TRUE(w.scene().record().getComplete());
  const std::string status = finalScore >= summary.goldstarTarget ? "GS" : "COMP";

  // Written to the documents folder, and read back by a fresh progress store.
  DynamicLevelGameData fresh(w.files, w.log, w.content.catalogue, w.events, w.scheduler);
  EXPECT_EQ(fresh.getGameDetails(kJourney, kLevel, kGame).gstatus, status);
  EXPECT_EQ(fresh.getGameDetails(kJourney, kLevel, kGame).hiscore, finalScore);
  EXPECT_EQ(fresh.getLevelDetails(kJourney, kLevel).gstatus, "COMP");
  EXPECT_TRUE(fresh.readLevelDepn(kJourney, "20GROUP_HEDGEROW").depends.empty());
  // The saved game holds the completed board.
  DataGame saved;
  saved.loadFromDocFile(w.files, w.display().dataFile());
  EXPECT_TRUE(saved.getComplete());
  EXPECT_EQ(saved.getScore(), finalScore);

  // The celebration ran; leaving by DONE while it still runs leaves nothing behind.
  ASSERT_NE(c.completion->celebration(), nullptr);
  EXPECT_GT(c.completion->celebration()->eventTimer(), 0);
  AnimationStore& store = w.scene().store();
  EXPECT_GT(store.size(), 0u) << "the celebration still runs";
  // The journey's share picture makes a post offer, so the panel opens after the effects.
  w.wait(c.completion->celebration()->eventTimer());
  Group* panel = nullptr;
  Group* view = w.engine.scenes().view(kGameScene);
  for (std::size_t i = 0; view != nullptr && i < view->numChildren(); ++i) {
    if (view->child(i).name == "postPanel") panel = static_cast<Group*>(&view->child(i));
  }
  ASSERT_NE(panel, nullptr);
  const Ref<DisplayObject> panelRef = panel->ref();
  w.tapPlay();  // DONE, below the panel, still takes the tap
  w.wait(500);
  EXPECT_EQ(w.engine.scenes().current(), std::optional<std::string>("menu"));
  EXPECT_EQ(store.size(), 0u);
  EXPECT_FALSE(panelRef) << "leaving removed the panel";
  EXPECT_TRUE(c.kit.world().emitters().empty());
  w.wait(1000);  // DONE's own click has played out
  EXPECT_EQ(w.soundsPlaying(), 0u);
  EXPECT_LE(w.engine.timers().pendingCount(), screenTimers);
}

// The files the world's Files wrote since the log's lines were last cleared, each with how often:
// every whole-file write logs "Wrote <name>" on the progress channel.
std::map<std::string, int> writesLogged(test::GameScreenWorld& w) {
  std::map<std::string, int> writes;
  for (const std::string& line : w.logLines) {
    const auto at = line.find(": Wrote ");
    if (at != std::string::npos) ++writes[line.substr(at + 8)];
  }
  return writes;
}

// The completing move records the game (in progress, best score, status, the level's roll-up and
// the requirements it releases) with one write of each progress file, and saves the board once.
TEST(GameCompletionScene, TheCompletingMoveWritesEachProgressFileOnce) {
  CompletedThroughTheScreen c;
  test::GameScreenWorld& w = c.w;
  for (const std::string& game : w.content.catalogue.getJourneyLevelGames(kJourney, kLevel)) {
    if (game != kGame) w.progress.gameComplete(kJourney, kLevel, game, 1);
  }
  w.enter();
  const auto example = w.longestExample(false);
  ASSERT_FALSE(example.moves.empty());
  w.wait(4000);
  for (std::size_t i = 0; i + 1 < example.moves.size(); ++i) {
    w.playMove(example.moves[i]);
    w.wait(8000);
  }
  w.log.setChannel(Channel::dyn, true);
  w.logLines.clear();
  w.playMove(example.moves.back());
  ASSERT_TRUE(w.scene().record().getComplete());
  const std::string j = std::string(kJourney) + "_";
  const std::map<std::string, int> expected{
      {j + std::string(constants::GAMES_DATA_FILE), 1},
      {j + std::string(constants::LEVELS_DATA_FILE), 1},
      {j + std::string(constants::DEPN_DATA_FILE), 1},
      {w.display().dataFile(), 1},
  };
  std::map<std::string, int> written = writesLogged(w);
  written.erase(std::string(constants::S_DATA_FILE));  // the review counters' own store
  EXPECT_EQ(written, expected);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// The real game screen, drawn offscreen at 640 x 852, in the middle of the celebration and with
// the panel open, saved as PNG for review (celebration-review/ in the temporary folder).
TEST(GameCompletionScene, PicturesOfTheCelebrationOnTheGameScreen) {
  struct OnScreen : CompletedThroughTheScreen {
    OnScreen() : CompletedThroughTheScreen(true) {}
  };
  OnScreen c;
  test::GameScreenWorld& w = c.w;
  w.enter();
  w.wait(4000);
  for (const std::string& move : w.longestExample(false).moves) {
    w.playMove(move);
    w.wait(move == w.longestExample(false).moves.back() ? 2500 : 8000);
  }
  ASSERT_NE(c.completion->celebration(), nullptr);
  auto save = [&](const std::string& name) {
    w.engine.render();
    sdl::SurfacePtr shot = w.host.sdl->capture();
    const auto folder = std::filesystem::temp_directory_path() / "celebration-review";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(sdl::savePng(*shot, (folder / (name + ".png")).string()));
  };
  save("game_screen_bonus_and_falling_up");
  w.wait(c.completion->celebration()->eventTimer());
  save("game_screen_panel");
}

}  // namespace
}  // namespace vt
