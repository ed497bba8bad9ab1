#include "startup/playScenes.h"

#include "base/fatal.h"
#include "foundation/dictionary.h"
#include "game/popupExampleSolution.h"
#include "menus/menuScene.h"

namespace vt {

PlayScenes::PlayScenes(PlayScenesDeps deps) : deps_(std::move(deps)) {
  Globals& globals = deps_.ui.services.globals;
  if (!globals.static_ || !globals.dynamic)
    fatal("The scenes need the loaded catalogue and progress.");
  SceneManager& scenes = deps_.ui.services.engine.scenes();

  instructions_ = std::make_shared<InstructionBrowser>(deps_.ui, deps_.files, deps_.log);
  globals.instructions = instructions_;

  FbFuncs& fb = deps_.fb;
  menu_ = std::make_unique<MenuContext>(MenuContext{
      .ui = deps_.ui,
      .links = &deps_.links,
      .ads = &deps_.plugins.ads,
      .social = {.silentLogin = [&fb] { fb.login(); }},
      .fb = &deps_.fb,
      .network = &deps_.plugins.social,
      .cancelRequests = deps_.cancelRequests,
  });
  addMenuScene(scenes, *menu_);

  if (!globals.Particles || !globals.settings || !globals.fbdata) {
    fatal("The scenes need the loaded particles and settings stores.");
  }
  effects_ = std::make_unique<CelebrationEffects>(
      CelebrationContext{deps_.ui.services.engine, deps_.ui.services.layout, deps_.ui.gsi,
                         *globals.Particles, deps_.files});
  completion_ = std::make_unique<GameCompletion>(CompletionServices{
      .ui = deps_.ui,
      .files = deps_.files,
      .catalogue = *globals.static_,
      .progress = *globals.dynamic,
      .events = deps_.events,
      .settings = *globals.settings,
      .fbdata = *globals.fbdata,
      .effects = *effects_,
      .log = &deps_.log,
      .social = &deps_.plugins.social,
      .rating = &deps_.plugins.rating,
  });
  // The game scene judges moves with the registry's word list, loaded at start-up; it must not
  // be replaced while the scenes live.
  if (!globals.dictionary) globals.dictionary = loadDictionary(deps_.files, deps_.log);
  addGameScene(scenes, GameSceneDeps{
                           .ui = deps_.ui,
                           .files = deps_.files,
                           .log = deps_.log,
                           .catalogue = *globals.static_,
                           .progress = *globals.dynamic,
                           .isWord = *globals.dictionary,
                           .onComplete = makeCompletionHook(*completion_),
                       });
  addExampleSolutionViewer(scenes, deps_.ui, deps_.files);
}

PlayScenes::~PlayScenes() {
  if (deps_.ui.services.globals.instructions == instructions_)
    deps_.ui.services.globals.instructions.reset();
}

}  // namespace vt
