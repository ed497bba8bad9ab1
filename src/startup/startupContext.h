#pragma once
// What start-up works with: the engine, the registry, the folders, the layout, the plug-ins,
// the event log, the social-network functions and the alerts, all owned by the app.

#include <functional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "foundation/dbug.h"
#include "foundation/eventLog.h"
#include "foundation/files.h"
#include "foundation/globals.h"
#include "foundation/scaling.h"
#include "foundation/scheduler.h"
#include "graphics/alertDialog.h"
#include "menus/menuScene.h"
#include "plugins/offlinePlugins.h"
#include "social/fbFuncs.h"

namespace vt {

inline constexpr const char* kSplashScene = "splash";

struct StartupContext {
  Engine& engine;
  Globals& globals;
  const Files& files;
  const DebugLog& log;
  const Scaling& layout;
  Scheduler& scheduler;
  Plugins plugins;
  EventLog& events;
  FbFuncs& fb;
  // One line on the console.
  std::function<void(std::string_view)> console;
  // Routes a pending link through the menus.
  std::function<void(const std::string& link)> gotoUrl;
  // Shows an alert in the window; there once the registry is loaded.
  std::function<void(AlertParams)> alert;

  bool onDevice() const { return !engine.system().isSimulator(); }
};

}  // namespace vt
