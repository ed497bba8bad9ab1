#include "game/popupExampleSolution.h"

#include <memory>
#include <optional>

#include "base/fatal.h"
#include "engine/shapes.h"
#include "foundation/constants.h"
#include "game/gameGrid.h"
#include "game/gameRack.h"
#include "game/gameScoreBoard.h"
#include "graphics/_subMenuItem.h"
#include "graphics/dialogAnswer.h"
#include "graphics/mkBack.h"
#include "model/dataGame.h"

namespace vt {

namespace {

class ExampleSolutionViewer : public Scene {
 public:
  explicit ExampleSolutionViewer(const WidgetContext& ui) : ui_(ui) {}

  void create(SceneEvent& event) override {
    const Scaling& l = ui_.services.layout;
    mkBack(ui_.services.engine.mapping(), l, event.view, constants::COLORS.MENU_BACK);
    // Blue over the letter-box bands too, as on the game screen.
    Rect& cover = event.view.add<Rect>(0, 0);
    coverWindow(cover, ui_.services.engine.mapping());
    cover.x = l.LOCAL_WIDTH / 2;
    cover.y = l.LOCAL_HEIGHT / 2;
    cover.fill = rgba(constants::COLORS.BACK_BLUE);
    scoreBoard_ = &event.view.add<GameScoreBoard>(ui_);
    grid_ = std::make_unique<GameGrid>(ui_, event.view);
    rack_ = std::make_unique<GameRack>(ui_, event.view, grid_.get());
  }

  void show(SceneEvent& event) override {
    if (event.phase != ScenePhase::Will) return;
    const auto* params = std::any_cast<ExampleSolutionParams>(&event.params);
    if (params == nullptr) fatal("popupExampleSolution needs its parameters.");
    exampleSolution_.loadFromResFile(ui_.services.files, params->es);
    scoreBoard_->setTitle(exampleSolution_.getName());
    scoreBoard_->setMoves(exampleSolution_.getMoves());
    scoreBoard_->setScore(exampleSolution_.getScore());
    rack_->fix();
    rack_->update(exampleSolution_.getLetters());
    grid_->update(exampleSolution_.getGrid());

    // The back key and DONE both give the key back to the listener that was installed when
    // the viewer opened before they close it, and the first of them answers: a back key
    // followed by DONE within the key's delay, or the other way round, closes it once.
    auto answer = DialogAnswer::open(ui_.services.globals);
    const std::function<void()> okFunc = params->okFunc;
    answer->installBackKey(ui_.services.engine.timers(), okFunc);
    Group& done = event.view.insert(
        subMenuItem(ui_, "DONE", answer->action(okFunc), ui_.services.layout.LOCAL_PLAY_X_CENTER,
                    ui_.services.layout.LOCAL_PLAY_Y_CENTER,
                    MenuItemOptions{.SIZE = "MEDIUM", .EXTERIOR = "LARGE"}));
    answer->guardTap(menuItemBox(done));
    done.name = "DONE";
  }

  const DataGame& example() const { return exampleSolution_; }

 private:
  const WidgetContext& ui_;
  GameScoreBoard* scoreBoard_ = nullptr;
  std::unique_ptr<GameGrid> grid_;
  std::unique_ptr<GameRack> rack_;
  DataGame exampleSolution_;
};

}  // namespace

void addExampleSolutionViewer(SceneManager& scenes, const WidgetContext& ui) {
  scenes.add(kExampleSolution, [&ui] { return std::make_unique<ExampleSolutionViewer>(ui); });
}

void showExampleSolution(SceneManager& scenes, ExampleSolutionParams params) {
  scenes.showOverlay(
      kExampleSolution,
      {.modal = true, .effect = SceneEffect::None, .time = 0, .params = std::move(params)});
}

}  // namespace vt
