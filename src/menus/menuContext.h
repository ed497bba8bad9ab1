#pragma once
// What the menu screens read, draw with and call out to: the shared widgets, the files, the
// level catalogue and progress store, the event log, the instruction browser and the
// particles, plus the seams that other parts of the game fill (interstitial ads, the social
// network). One per app; the menu
// scene and every sub-screen keep a reference to it.

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/particle_kit.h"
#include "foundation/appLinks.h"
#include "foundation/dbug.h"
#include "foundation/eventLog.h"
#include "foundation/files.h"
#include "foundation/scheduler.h"
#include "graphics/popupDialog.h"
#include "graphics/widgetContext.h"
#include "menus/instructionBrowser.h"
#include "model/dynamicLevelGameData.h"
#include "model/staticLevelGameData.h"
#include "plugins/interstitialAds.h"
#include "plugins/socialNetwork.h"
#include "social/fbFuncs.h"

namespace vt {

// The social-network start the menu scene asks for (the rest goes through `fb`).
struct SocialHooks {
  // A log-in without a prompt of the game's own, permission "public_profile" (start key rule).
  std::function<void()> silentLogin;
};

struct MenuContext {
  const WidgetContext& ui;
  const Files& files;
  const DebugLog& log;
  const StaticLevelGameData& catalogue;
  DynamicLevelGameData& progress;
  EventLog& events;
  Scheduler& scheduler;
  InstructionBrowser& instructions;
  ParticleKit* particles = nullptr;  // the start-up particle types; nothing draws none
  AppLinks* links = nullptr;         // consumes a pending app link when the menu is made
  InterstitialAds* ads = nullptr;    // the advert plug-in; none counts as "no advert loaded"
  SocialHooks social{};
  // The social-network functions and plug-in behind FACEBOOK and PEEKS; without them LOGIN,
  // LOGOUT, INVITE FRIENDS and SHOUT OUT do only what needs no network.
  FbFuncs* fb = nullptr;
  SocialNetwork* network = nullptr;
  // Drops every network request and plug-in callback still under way (factory reset).
  std::function<void()> cancelRequests{};

  Engine& engine() const { return ui.services.engine; }
  Globals& globals() const { return ui.services.globals; }
  const Scaling& layout() const { return ui.services.layout; }
  // The settings store of the registry; its absence is a programming error.
  SettingsStore& settings() const;
  SettingsStore& fbdata() const;
  std::int64_t nowSeconds() const { return ui.services.engine.wallClock().nowSeconds(); }
};

// Shows a modal overlay at once (a fade of 0 ms) unless one is already open or closing; a
// second dialog asked for meanwhile is dropped. True when it was shown.
bool showMenuOverlay(const MenuContext& menu, const std::string& name, std::any params);
// Shows the general dialog the same way.
bool showMenuDialog(const MenuContext& menu, PopupParams params);
// Hides the overlay with a fade of SCENE_FADE_TIME.
void hideMenuOverlay(const MenuContext& menu);

}  // namespace vt
