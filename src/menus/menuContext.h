#pragma once
// What the menu screens call out to beside the shared widgets and the services: the app links and
// the seams that other parts of the game fill (interstitial ads, the social network). The
// instruction browser and the particles are the registry's. One per app; the menu scene and
// every sub-screen keep a reference to it.

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "engine/particle_kit.h"
#include "foundation/appLinks.h"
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
  AppLinks* links = nullptr;       // consumes a pending app link when the menu is made
  InterstitialAds* ads = nullptr;  // the advert plug-in; none counts as "no advert loaded"
  SocialHooks social{};
  // The social-network functions and plug-in behind FACEBOOK and PEEKS; without them LOGIN,
  // LOGOUT, INVITE FRIENDS and SHOUT OUT do only what needs no network.
  FbFuncs* fb = nullptr;
  SocialNetwork* network = nullptr;
  // Drops every network request and plug-in callback still under way (factory reset).
  std::function<void()> cancelRequests{};

  const Services& services() const { return ui.services; }
  // The registry's start-up particle types; nothing draws none.
  ParticleKit* particles() const { return ui.services.globals.Particles.get(); }
  // The registry's instruction browser; its absence is a programming error.
  InstructionBrowser& instructions() const;
};

// Shows a modal overlay at once (a fade of 0 ms) unless one is already open or closing; a
// second dialog asked for meanwhile is dropped. True when it was shown.
bool showMenuOverlay(const Services& services, const std::string& name, std::any params);
// Shows the general dialog the same way.
bool showMenuDialog(const Services& services, PopupParams params);
// Hides the overlay with a fade of SCENE_FADE_TIME.
void hideMenuOverlay(const Services& services);

}  // namespace vt
