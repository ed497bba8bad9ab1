#pragma once
// The scenes a player walks through once loading is done: the menu scene with its front screen,
// the instruction browser, the game scene and the example-solution viewer, wired to what the
// app owns (registry, files, event log, plug-ins, app links, the social-network functions).
// Made by the app when loading ends; the engine's scenes, which use it, must go first.

#include <memory>

#include "engine/engine.h"
#include "foundation/appLinks.h"
#include "foundation/dbug.h"
#include "foundation/eventLog.h"
#include "foundation/files.h"
#include "foundation/globals.h"
#include "foundation/scheduler.h"
#include "game/celebrationEffects.h"
#include "game/gameCompletion.h"
#include "game/gameScene.h"
#include "graphics/widgetContext.h"
#include "menus/instructionBrowser.h"
#include "menus/menuContext.h"
#include "plugins/offlinePlugins.h"
#include "social/fbFuncs.h"

namespace vt {

struct PlayScenesDeps {
  const WidgetContext& ui;
  const Files& files;
  const DebugLog& log;
  EventLog& events;
  Scheduler& scheduler;
  Plugins plugins;
  AppLinks& links;
  FbFuncs& fb;
  // Drops the network requests and plug-in callbacks still under way (factory reset).
  std::function<void()> cancelRequests;
};

class PlayScenes {
 public:
  // Registers the scenes "menu", "game", "popupExampleSolution" and the instruction browser's.
  explicit PlayScenes(PlayScenesDeps deps);
  ~PlayScenes();
  PlayScenes(const PlayScenes&) = delete;
  PlayScenes& operator=(const PlayScenes&) = delete;

  MenuContext& menu() { return *menu_; }

 private:
  PlayScenesDeps deps_;
  std::shared_ptr<InstructionBrowser> instructions_;
  std::unique_ptr<MenuContext> menu_;
  std::unique_ptr<CelebrationEffects> effects_;
  std::unique_ptr<GameCompletion> completion_;
};

}  // namespace vt
