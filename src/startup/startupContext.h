#pragma once
// What start-up works with beside the services: the plug-ins, the social-network functions, the
// app links, the console, the alerts and the factory reset's cancel, all owned by the app.

#include <functional>
#include <string>
#include <string_view>

#include "foundation/appLinks.h"
#include "foundation/services.h"
#include "graphics/alertDialog.h"
#include "menus/menuScene.h"
#include "plugins/offlinePlugins.h"
#include "social/fbFuncs.h"

namespace vt {

inline constexpr const char* kSplashScene = "splash";

struct StartupContext {
  const Services& services;
  Plugins plugins;
  FbFuncs& fb;
  AppLinks& links;
  // One line on the console.
  std::function<void(std::string_view)> console;
  // Shows an alert in the window; there once the registry is loaded.
  std::function<void(AlertParams)> alert;
  // Drops the network requests and plug-in callbacks still under way (factory reset).
  std::function<void()> cancelRequests;

  bool onDevice() const { return !services.engine.system().isSimulator(); }
};

}  // namespace vt
