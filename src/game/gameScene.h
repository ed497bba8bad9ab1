#pragma once
// The scene "game": the play screen of the game that the registry's currentJourney,
// currentLevel and currentGame name. It shows the saved game in progress or a fresh board and
// runs the move flow: PLAY asks the move rules whether the tiles laid on the board make a legal
// move, shows a refusal in the general dialog, and has the rules commit a legal one to the
// record, which the board facade then shows and the scene animates; it hands a move that reaches
// an end square to the completion, and saves the game. Leaving it returns to the scene it was
// entered from.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scenes.h"
#include "foundation/dbug.h"
#include "foundation/files.h"
#include "game/animationStore.h"
#include "game/gameDisplay.h"
#include "graphics/widgetContext.h"
#include "model/dataGame.h"
#include "model/dynamicLevelGameData.h"
#include "model/playLogic.h"
#include "model/staticLevelGameData.h"

namespace vt {

inline constexpr const char* kGameScene = "game";

// A legal move that covered an end square, as the move flow hands it to the completion. The
// move is committed: the record holds its final values (bonus included) and is complete, and its
// word animations are under way. The completion adds its pieces to the store and the view and has
// the screen show the completed state and the scores; once it returns, the move flow saves the
// game and records it in the progress store.
struct CompletedMove {
  CommittedMove move;     // the committed record's values
  std::string boardHash;  // the finished board's letter fingerprint
  AnimationStore& store;
  Group& view;                     // the scene's view
  const GameSummaryData& summary;  // the catalogue's facts of the game
  std::string journey, level, game;
  double delay = 0;  // ms after the PLAY at which the word animations end
  // What it has the screen show: the completed state (rack fixed, "DONE"), a shown score and a
  // text on the ticker. Calls after the screen has gone do nothing.
  std::function<void()> setComplete;
  std::function<void(int)> showScore;
  std::function<void(const std::string&)> flashMsg;
};
using CompletionHook = std::function<void(const CompletedMove&)>;

// What the scene needs besides the widgets' context and the services (the catalogue and the
// progress store among them); everything must outlive the engine's scenes.
struct GameSceneDeps {
  const WidgetContext& ui;
  WordCheck isWord;
  // Runs when a legal move covers an end square; empty: nothing more than the move flow.
  CompletionHook onComplete{};
};

// The order in which a move's words animate: the first word with a square at the attach point
// (when there is one), then the first remaining main word, then the rest in list order.
std::vector<WordRecord> wordAnimationOrder(std::vector<WordRecord> words,
                                           std::optional<std::pair<int, int>> attach);

// Registers the scene "game" (and the general dialog, when it is not registered yet). The
// animation store is made here and lives as long as the scene manager.
void addGameScene(SceneManager& scenes, GameSceneDeps deps);

class GameScene : public Scene {
 public:
  struct Shared;
  explicit GameScene(std::shared_ptr<Shared> shared);
  ~GameScene() override;

  void create(SceneEvent& event) override;
  void show(SceneEvent& event) override;
  void hide(SceneEvent& event) override;

  // The scene's handlers, as the action bar and the back key run them.
  void play();
  void exit();
  void recall();

  GameDisplay& display() const { return *display_; }
  AnimationStore& store() const;
  const DataGame& record() const { return *record_; }
  // Score bubbles alive, and their per-frame motions running.
  std::size_t liveBubbles() const;
  std::size_t bubbleMotions() const;

 private:
  struct Bubble;
  double animateWord(const WordRecord& word, double delay, int shownAfter, int shownAtRest);
  CompletedMove completedMove(const CommittedMove& move, double delay);
  void tileAnimation(const DisplayTile& tile, double delay, bool spin);
  void scoreBubble(int score, double x, double y, double delay);
  void endBubble(const std::shared_ptr<Bubble>& bubble);
  void playTracked(const std::string& sound);
  void showStop(const std::string& text);
  void loadGame();

  std::shared_ptr<Shared> shared_;
  Group* view_ = nullptr;
  std::unique_ptr<GameDisplay> display_;
  std::optional<std::string> previousScene_;
  std::unique_ptr<DataGame> record_;
  const GameSummaryData* summary_ = nullptr;
  std::string journey_, level_, game_;
  bool newGame_ = false;
  std::vector<std::shared_ptr<Bubble>> bubbles_;
};

}  // namespace vt
