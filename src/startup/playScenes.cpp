/*
 * Builds the objects the play scenes share and registers those scenes with the engine. The members
 * own what the scenes use, so they must outlive them. Each group of registry pointers is checked
 * before it is needed, and a gap stops the game here.
 */
#include "startup/playScenes.h"

#include "base/fatal.h"
#include "foundation/dictionary.h"
#include "game/popupExampleSolution.h"
#include "menus/menuScene.h"

namespace vt {

PlayScenes::PlayScenes(const StartupContext& startup, const WidgetContext& ui) : ui_(ui) {
  const Services& services = ui.services;
  Globals& globals = services.globals;
  if (!globals.static_ || !globals.dynamic)
    fatal("The scenes need the loaded catalogue and progress.");
  SceneManager& scenes = services.engine.scenes();

  instructions_ = std::make_shared<InstructionBrowser>(ui);
  globals.instructions = instructions_;

  // The log-in lambda below captures the object behind this reference, not the local name, so it
  // still works after the constructor has returned.
  FbFuncs& fb = startup.fb;
  menu_ = std::make_unique<MenuContext>(MenuContext{
      .ui = ui,
      .links = &startup.links,
      .ads = &startup.plugins.ads,
      .social = {.silentLogin = [&fb] { fb.login(); }},
      .fb = &fb,
      .network = &startup.plugins.social,
      .cancelRequests = startup.cancelRequests,
  });
  addMenuScene(scenes, *menu_);

  if (!globals.Particles || !globals.settings || !globals.fbdata) {
    fatal("The scenes need the loaded particles and settings stores.");
  }
  // Made before completion_, which refers to it, and declared before it too, so it is destroyed
  // after it.
  effects_ = std::make_unique<CelebrationEffects>(services, ui.gsi, *globals.Particles);
  completion_ = std::make_unique<GameCompletion>(CompletionServices{
      .ui = ui,
      .effects = *effects_,
      .social = &startup.plugins.social,
      .rating = &startup.plugins.rating,
  });
  // The game scene judges moves with the registry's word list, loaded at start-up; it must not
  // be replaced while the scenes live.
  if (!globals.dictionary) globals.dictionary = loadDictionary(services.files, services.log);
  addGameScene(scenes, GameSceneDeps{
                           .ui = ui,
                           .isWord = *globals.dictionary,
                           .onComplete = makeCompletionHook(*completion_),
                       });
  addExampleSolutionViewer(scenes, ui);
}

PlayScenes::~PlayScenes() {
  Globals& globals = ui_.services.globals;
  // Clears the entry only while it still holds this object's browser; one installed later by
  // another PlayScenes stays.
  if (globals.instructions == instructions_) globals.instructions.reset();
}

}  // namespace vt
