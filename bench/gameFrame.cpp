// Cost of the game screen's heaviest frame: a shipped game's move that makes three words,
// played onto a full rack, with the three words' tiles spinning and their score bubbles
// spiralling out. Measured over the frames in which all three bubbles are alive: the engine's
// update and draw-list build, and the same frames drawn by SDL's software renderer into an
// offscreen 640 x 852 surface.
// Run: build/default/bench/bench_gameFrame

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sdl/sdl_platform.h"
#include "foundation/dbug.h"
#include "foundation/dictionary.h"
#include "foundation/engineScheduler.h"
#include "foundation/eventLog.h"
#include "foundation/files.h"
#include "foundation/globals.h"
#include "foundation/scaling.h"
#include "game/gameScene.h"
#include "game/gameScoreBoard.h"
#include "graphics/graphicSheetsInterface.h"
#include "graphics/tileFont.h"
#include "graphics/widgetContext.h"
#include "model/dynamicLevelGameData.h"
#include "model/playLogic.h"
#include "model/staticLevelGameData.h"
#include "model/wordCheck.h"
#include "offscreen.h"

namespace {

namespace fs = std::filesystem;

std::vector<vt::PlacedTile> parseMove(const std::string& text) {
  std::vector<vt::PlacedTile> tiles;
  std::istringstream in(text);
  std::string tile;
  while (in >> tile) tiles.push_back({tile.at(2), tile.at(0) - '0', tile.at(1) - '0'});
  return tiles;
}

// A game and the moves that lead up to a move of three or more words on a full rack.
struct HeavyMove {
  std::string journey, level, game;
  std::vector<std::string> moves;  // the last one is the heavy move
};

fs::path documentsFolder() {
  fs::path folder = fs::temp_directory_path() / "vt_bench_gameFrame";
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

struct Content {
  fs::path documents = documentsFolder();
  vt::DebugLog log{[] { return 0.0; }, false};
  vt::Files files{VT_SOURCE_RESOURCES, documents, log};
  vt::Dictionary dictionary = vt::loadDictionary(files, log);
  vt::StaticLevelGameData catalogue{files, log};
  HeavyMove heavy = findHeavyMove();

  HeavyMove findHeavyMove() const {
    const vt::WordCheck isWord(dictionary);
    const fs::path sources =
        fs::path(VT_SOURCE_RESOURCES).parent_path() / "tools/catalogue/sources";
    for (const auto& j : catalogue.getJourneys()) {
      for (const auto& l : catalogue.getJourneyLevels(j)) {
        for (const auto& g : catalogue.getJourneyLevelGames(j, l)) {
          std::ifstream in(sources / j / l / (g + ".moves.json"));
          const auto lists = nlohmann::json::parse(in, nullptr, false);
          if (lists.is_discarded()) continue;
          const vt::GameSummaryData& summary = catalogue.getJourneyLevelGameData(j, l, g);
          for (const auto& example : lists.at("examples")) {
            vt::DataGrid grid = summary.getGrid();
            std::vector<char> queue = summary.getLetters();
            HeavyMove found{j, l, g, {}};
            int moves = 0;
            for (const auto& entry : example.at("moves")) {
              const std::string text = entry.get<std::string>();
              const auto tiles = parseMove(text);
              found.moves.push_back(text);
              vt::PlayLogic rules(grid, tiles, isWord);
              if (!rules.positionLegal(moves).legal || !rules.wordLegal().legal) break;
              const auto play = rules.wordScoring();
              // Eight tiles still on the rack while the words animate.
              if (play.words.size() >= 3 && queue.size() >= 8 + tiles.size()) return found;
              ++moves;
              for (const auto& t : tiles) {
                queue.erase(std::find(queue.begin(), queue.end(), t.letter));
                grid.setLetter(t.gridR, t.gridC, t.letter);
              }
            }
          }
        }
      }
    }
    return {};
  }

  static Content& get() {
    static Content* content = new Content();
    return *content;
  }
};

struct MenuStandIn : vt::Scene {};

// The game screen of the heavy move's game, played by drags up to the heavy move.
struct GameScreen {
  GameScreen() {
    for (const char* sound :
         {"button", "err", "greenjump", "yellowrotate", "bubble", "placetile"}) {
      // Without an audio device nothing loads and the sounds stay silent.
      if (auto id = engine.audio().load(std::string("nav_sounds/") + sound + ".mp3")) {
        globals.Sounds[sound] = *id;
      }
    }
    globals.currentJourney = content.heavy.journey;
    globals.currentLevel = content.heavy.level;
    globals.currentGame = content.heavy.game;
    engine.scenes().add("menu", [] { return std::make_unique<MenuStandIn>(); });
    // Lent to the registry, which does not own them.
    globals.static_ = std::shared_ptr<vt::StaticLevelGameData>(
        std::shared_ptr<vt::StaticLevelGameData>(), &content.catalogue);
    globals.dynamic = std::shared_ptr<vt::DynamicLevelGameData>(
        std::shared_ptr<vt::DynamicLevelGameData>(), &progress);
    vt::addGameScene(engine.scenes(), vt::GameSceneDeps{.ui = ui, .isWord = content.dictionary});
    engine.scenes().go("menu");
    engine.advance(1);
  }

  vt::GameScene& scene() {
    return *dynamic_cast<vt::GameScene*>(engine.scenes().scene(vt::kGameScene));
  }

  void drag(vt::Point from, vt::Point to) {
    engine.input().touch(vt::TouchPhase::Began, from.x, from.y);
    engine.input().touch(vt::TouchPhase::Moved, (from.x + to.x) / 2, (from.y + to.y) / 2);
    engine.input().touch(vt::TouchPhase::Moved, to.x, to.y);
    engine.input().touch(vt::TouchPhase::Ended, to.x, to.y);
  }
  void playMove(const std::string& move) {
    vt::GameDisplay& display = scene().display();
    const std::vector<char> queue = display.record()->getLetters();
    std::vector<bool> used(8, false);
    for (const vt::PlacedTile& tile : parseMove(move)) {
      for (int i = 0; i < 8 && i < static_cast<int>(queue.size()); ++i) {
        if (used[i] || queue[i] != tile.letter) continue;
        used[i] = true;
        const vt::Point from{
            layout.LOCAL_TILE_RACK_X + i * layout.LOCAL_TILE_W + layout.LOCAL_TILE_W / 2,
            layout.LOCAL_TILE_RACK_Y + layout.LOCAL_TILE_RACK_SPACER / 2 + layout.LOCAL_TILE_H / 2};
        const vt::DisplayTile square = display.getDisplayTile(tile.gridR, tile.gridC);
        drag(from, {square.absCenterX, square.absCenterY});
        break;
      }
    }
    engine.input().touch(vt::TouchPhase::Began, layout.LOCAL_PLAY_X_CENTER,
                         layout.LOCAL_PLAY_Y_CENTER);
    engine.input().touch(vt::TouchPhase::Ended, layout.LOCAL_PLAY_X_CENTER,
                         layout.LOCAL_PLAY_Y_CENTER);
    engine.advance(110);
  }
  // Plays up to the heavy move and stops at the first frame with its three bubbles alive.
  bool reachHeavyFrame() {
    const auto& moves = content.heavy.moves;
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
      playMove(moves[i]);
      engine.advance(8000);
    }
    playMove(moves.back());
    for (int frames = 0; frames < 300 && scene().liveBubbles() < 3; ++frames)
      engine.advance(engine.frameMs());
    return scene().liveBubbles() >= 3;
  }

  Content& content = Content::get();
  vt::sdl::SdlPlatform host{bench::offscreen(content.documents)};
  vt::Engine engine{host.platform()};
  vt::Files files{VT_SOURCE_RESOURCES, content.documents, content.log};
  vt::Scaling layout;
  vt::Globals globals;
  vt::GraphicSheetsInterface gsi{files, engine.pictures(), engine.timers()};
  vt::TileFonts fonts = vt::makeTileFonts(files, engine.pictures());
  vt::TextFactories text{fonts, layout};
  vt::EngineScheduler scheduler{engine.timers()};
  vt::SilentEventLog events;
  vt::Services services{engine, globals, files, content.log, layout, scheduler, events};
  vt::WidgetContext ui{services, gsi, text};
  vt::DynamicLevelGameData progress{files, content.log, content.catalogue, events, scheduler};
  vt::DrawList list;
};

// Runs `frame` once per benchmark iteration over heavy frames. Whenever the three bubbles are
// no longer all alive the game is left and started afresh up to the heavy move again, outside
// the timing.
template <class Frame>
void heavyFrames(benchmark::State& state, Frame frame) {
  static GameScreen* screen = new GameScreen();
  auto again = [&] {
    if (screen->engine.scenes().current() == std::optional<std::string>(vt::kGameScene)) {
      screen->scene().exit();
      screen->engine.advance(500);
    }
    screen->progress.inGame(screen->content.heavy.journey, screen->content.heavy.level,
                            screen->content.heavy.game, false);
    screen->engine.scenes().go(vt::kGameScene);
    screen->engine.advance(4000);
    if (!screen->reachHeavyFrame()) state.SkipWithError("no heavy move found");
  };
  if (screen->engine.scenes().current() != std::optional<std::string>(vt::kGameScene) ||
      screen->scene().liveBubbles() < 3) {
    again();
  }
  for (auto _ : state) {
    if (screen->scene().liveBubbles() < 3) {
      state.PauseTiming();
      again();
      state.ResumeTiming();
    }
    frame(*screen);
  }
  screen->engine.buildDrawList(screen->list);
  state.counters["items"] = static_cast<double>(screen->list.size());
  state.counters["bubbles"] = static_cast<double>(screen->scene().liveBubbles());
  const HeavyMove& heavy = screen->content.heavy;
  state.SetLabel(heavy.game + " " + (heavy.moves.empty() ? "" : heavy.moves.back()));
}

void BM_GameHeaviestFrameUpdateAndDrawList(benchmark::State& state) {
  heavyFrames(state, [](GameScreen& s) {
    s.engine.advance(s.engine.frameMs());
    s.engine.buildDrawList(s.list);
    benchmark::DoNotOptimize(s.list.size());
  });
}
BENCHMARK(BM_GameHeaviestFrameUpdateAndDrawList)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_GameHeaviestFrameSoftware640x852(benchmark::State& state) {
  heavyFrames(state, [](GameScreen& s) {
    s.engine.advance(s.engine.frameMs());
    s.engine.render();
  });
}
BENCHMARK(BM_GameHeaviestFrameSoftware640x852)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
