#pragma once
// The whole game screen on the headless engine: the shipped content, a temporary documents
// folder, the catalogue, a progress store, the word list and the game's sounds, the scene
// "game" entered from a plain scene "menu", and finger helpers that drag rack tiles onto the
// board and tap PLAY through the engine's input.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_platform.h"
#include "foundation/backKey.h"
#include "foundation/dbug.h"
#include "foundation/dictionary.h"
#include "foundation/engineScheduler.h"
#include "foundation/files.h"
#include "game/gameScene.h"
#include "model/dynamicLevelGameData.h"
#include "model/staticLevelGameData.h"
#include "model/wordCheck.h"
#include "support/contentWidgets.h"
#include "support/finger_input.h"
#include "support/headlessOrOffscreen.h"
#include "support/recordingEventLog.h"
#include "support/tempFolder.h"

namespace vt::test {

struct MenuStandInScene : Scene {};

// Loaded once per test program: the catalogue and the word list take a while.
struct GameScreenContent {
  TempFolder scratch;
  DebugLog log{[] { return 0.0; }, false};
  Files files{VT_SOURCE_RESOURCES, scratch.path(), log};
  Dictionary dictionary = loadDictionary(files, log);
  StaticLevelGameData catalogue{files, log};

  static GameScreenContent& get() {
    static GameScreenContent* content = new GameScreenContent();
    return *content;
  }
};

struct GameScreenOptions {
  std::string journey = "01J_TUTORIAL_1";
  std::string level = "10GROUP_FIRST_STEPS";
  std::string game = "02Yellow";
  CompletionHook hook{};
  bool start = true;       // go to the scene at once
  bool offscreen = false;  // SDL offscreen drawing in place of the headless backend
};

// The shared content, the documents folder, the host and its engine, and the lines the world's
// log has written, made before the widget kit on them.
struct GameScreenBase {
  explicit GameScreenBase(bool offscreen) : host(offscreen, documents.path()) {}

  GameScreenContent& content = GameScreenContent::get();
  TempFolder documents;
  HeadlessOrOffscreen host;
  Engine engine{host.platform(), fixedClock()};
  std::vector<std::string> logLines;
  std::vector<std::string> notices;  // the lines every build writes to stderr
};

struct GameScreenWorld : GameScreenBase, ContentWidgets {
  explicit GameScreenWorld(GameScreenOptions options = {})
      : GameScreenBase(options.offscreen),
        ContentWidgets(engine, documents.path(),
                       DebugLog{[] { return 0.0; }, true,
                                [this](std::string_view line) { logLines.emplace_back(line); },
                                [this](std::string_view line) { notices.emplace_back(line); }}) {
    std::string journey = options.journey, level = options.level, game = options.game;
    CompletionHook hook = std::move(options.hook);
    const bool start = options.start;
    for (const char* sound :
         {"button", "err", "greenjump", "yellowrotate", "bubble", "placetile"}) {
      // Without an audio device nothing loads and the sounds stay silent.
      if (auto id = engine.audio().load(std::string("nav_sounds/") + sound + ".mp3")) {
        globals.Sounds[sound] = *id;
      }
    }
    engine.input().addKeyListener([this](const KeyEvent& key) {
      return dispatchKey(globals, {key.keyName, key.phase == KeyPhase::Up ? "up" : "down"});
    });
    globals.currentJourney = std::move(journey);
    globals.currentLevel = std::move(level);
    globals.currentGame = std::move(game);
    engine.scenes().add("menu", [] { return std::make_unique<MenuStandInScene>(); });
    globals.static_ = borrowed(content.catalogue);
    globals.dynamic = borrowed(progress);
    addGameScene(
        engine.scenes(),
        GameSceneDeps{.ui = ui, .isWord = content.dictionary, .onComplete = std::move(hook)});
    engine.scenes().go("menu");
    engine.advance(1);
    if (start) enter();
  }

  void enter() {
    engine.scenes().go(kGameScene);
    engine.advance(1);
  }

  GameScene& scene() { return *dynamic_cast<GameScene*>(engine.scenes().scene(kGameScene)); }
  GameDisplay& display() { return scene().display(); }
  const GameSummaryData& summary() const {
    return content.catalogue.getJourneyLevelGameData(globals.currentJourney, globals.currentLevel,
                                                     globals.currentGame);
  }
  // How often a sound of nav_sounds has been played (headless only).
  int plays(const std::string& sound) const {
    int n = 0;
    for (const auto& play : host.headless->audio.plays()) {
      n += play.path == "nav_sounds/" + sound + ".mp3";
    }
    return n;
  }
  std::size_t soundsPlaying() const { return host.headless->audio.playing(); }

  // Moves the clock on.
  void wait(double ms) { engine.advance(ms); }

  // Centre of rack slot i (1 to 8) and of board square (row, col), content units.
  Point slotCentre(int slot) const {
    return {layout.LOCAL_TILE_RACK_X + (slot - 1) * layout.LOCAL_TILE_W + layout.LOCAL_TILE_W / 2,
            layout.LOCAL_TILE_RACK_Y + layout.LOCAL_TILE_RACK_SPACER / 2 + layout.LOCAL_TILE_H / 2};
  }
  Point squareCentre(int row, int col) {
    const DisplayTile tile = display().getDisplayTile(row, col);
    return {tile.absCenterX, tile.absCenterY};
  }
  // A finger down on `from`, moved in steps to `to`, lifted there.
  void drag(Point from, Point to, int steps = 5) { test::drag(engine.input(), from, to, steps); }
  void tap(Point at) { test::tap(engine.input(), at); }
  void backKey() { test::backKey(engine.input()); }
  Point playButton() const { return {layout.LOCAL_PLAY_X_CENTER, layout.LOCAL_PLAY_Y_CENTER}; }
  // Taps PLAY and waits for its tap handler to run the play action (100 ms).
  void tapPlay() {
    tap(playButton());
    engine.advance(110);
  }

  // Lays the tiles of a move written as the catalogue writes it ("42S 46H 47E": row, column,
  // letter) from the rack onto the board by real drags, taking the rack as the queue's first
  // eight letters in order (as it stands after binding and after every move).
  void layMove(const std::string& move) {
    const std::vector<char>& queue = display().record()->getLetters();
    std::vector<bool> used(8, false);
    std::istringstream in(move);
    std::string tile;
    while (in >> tile) {
      const int row = tile.at(0) - '0';
      const int col = tile.at(1) - '0';
      const char letter = tile.at(2);
      int slot = 0;
      for (int i = 0; i < 8 && i < static_cast<int>(queue.size()); ++i) {
        if (!used[i] && queue[i] == letter) {
          slot = i + 1;
          break;
        }
      }
      ASSERT_NE(slot, 0) << "no " << letter << " on the rack for " << move;
      used[slot - 1] = true;
      drag(slotCentre(slot), squareCentre(row, col));
    }
  }
  // The catalogue's move lists of the current game: the example with the most moves.
  struct ExamplePlay {
    std::vector<std::string> moves;
    int score = 0;
  };
  // The example with the most moves, or with the fewest.
  ExamplePlay longestExample(bool longest = true) const {
    const std::filesystem::path file = std::filesystem::path(VT_SOURCE_DIR) /
                                       "tools/catalogue/sources" / globals.currentJourney /
                                       globals.currentLevel / (globals.currentGame + ".moves.json");
    std::ifstream in(file);
    const nlohmann::json lists = nlohmann::json::parse(in, nullptr, false);
    ExamplePlay best;
    if (lists.is_discarded()) return best;
    for (const auto& example : lists.at("examples")) {
      const std::size_t n = example.at("moves").size();
      if (!best.moves.empty() && (longest ? n <= best.moves.size() : n >= best.moves.size())) {
        continue;
      }
      best.moves = example.at("moves").get<std::vector<std::string>>();
      best.score = example.at("score").get<int>();
    }
    return best;
  }
  std::vector<std::string> exampleMoves(bool longest = true) const {
    return longestExample(longest).moves;
  }

  // Empty squares a tile may be dropped on, row by row.
  std::vector<std::pair<int, int>> freeSquares() {
    std::vector<std::pair<int, int>> out;
    const DataGrid& grid = display().record()->getGrid();
    for (int r = 1; r <= 7; ++r) {
      for (int c = 1; c <= 7; ++c) {
        const DataTile& t = grid.tile(r, c);
        const bool open = t.ttype == constants::TT_WHITE || t.ttype == constants::TT_RED ||
                          t.ttype == constants::TT_BLUE;
        if (open && (!t.letter || *t.letter == '\0')) out.emplace_back(r, c);
      }
    }
    return out;
  }

  // Lays a move and taps PLAY.
  void playMove(const std::string& move) {
    layMove(move);
    tapPlay();
  }

  // Draws the frame and saves it as a PNG under /tmp/game-review (offscreen worlds only).
  void savePicture(const std::string& name) {
    engine.render();
    sdl::SurfacePtr shot = host.sdl->capture();
    const std::filesystem::path folder = "/tmp/game-review";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(sdl::savePng(*shot, (folder / (name + ".png")).string()));
  }

  DynamicLevelGameData progress{files, log, content.catalogue, events, scheduler};
};

}  // namespace vt::test
