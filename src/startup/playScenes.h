#pragma once
// The scenes a player walks through once loading is done: the menu scene with its front screen,
// the instruction browser, the game scene and the example-solution viewer, wired to what the
// app owns (the services, the plug-ins, the app links, the social-network functions).
// Made by the app when loading ends; the engine's scenes, which use it, must go first.

#include <memory>

#include "game/celebrationEffects.h"
#include "game/gameCompletion.h"
#include "game/gameScene.h"
#include "graphics/widgetContext.h"
#include "menus/instructionBrowser.h"
#include "menus/menuContext.h"
#include "startup/startupContext.h"

namespace vt {

class PlayScenes {
 public:
  // Registers the scenes "menu", "game", "popupExampleSolution" and the instruction browser's.
  PlayScenes(const StartupContext& startup, const WidgetContext& ui);
  ~PlayScenes();
  PlayScenes(const PlayScenes&) = delete;
  PlayScenes& operator=(const PlayScenes&) = delete;

  MenuContext& menu() { return *menu_; }

 private:
  const WidgetContext& ui_;
  std::shared_ptr<InstructionBrowser> instructions_;
  std::unique_ptr<MenuContext> menu_;
  std::unique_ptr<CelebrationEffects> effects_;
  std::unique_ptr<GameCompletion> completion_;
};

}  // namespace vt
