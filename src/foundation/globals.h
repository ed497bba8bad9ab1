#pragma once
// The registry: one object owned by the running app, holding the shared singletons and the
// player's current choices. A plain struct: each layer adds the fields it owns. Modules get it
// (or the parts they need) through their constructors; a test makes a fresh one.

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/platform.h"
#include "foundation/dictionary.h"
#include "foundation/frontScreenInterface.h"
#include "foundation/keyListener.h"
#include "foundation/sFuncs.h"

namespace vt {

class GraphicSheetsInterface;
struct TileFonts;
class ParticleKit;
class StaticLevelGameData;
class DynamicLevelGameData;
class InstructionBrowser;

// Flags that outlive a reload of the scene that sets them.
struct PGlobals {
  bool webAnalyticsStarted = false;
};

struct Globals {
  // Settings stores over "settings.txt", "fbdata.txt" and "fbinvites.txt", made at start-up.
  std::optional<SettingsStore> settings;
  std::optional<SettingsStore> fbdata;
  std::optional<SettingsStore> fbinvites;

  // The word list, loaded once at start-up.
  std::optional<Dictionary> dictionary;

  // The sprite-sheet interface, made once at start-up (graphics/graphicSheetsInterface.h).
  std::shared_ptr<GraphicSheetsInterface> gsi;

  // The four tile-font charsets, made once at start-up (graphics/tileFont.h).
  std::shared_ptr<const TileFonts> TextVarlin;

  // The sounds loaded at start-up, by name ("button", "err", ...).
  std::map<std::string, SoundId> Sounds;

  // The one key listener now installed (through setBackKey), or nothing before the first.
  std::optional<KeyListener> storeBackKeyFunc;

  // What the player has chosen while browsing: journey, level and game keys.
  std::string currentJourney;
  std::string currentLevel;
  std::string currentGame;

  // Interstitial-ad placement of this platform; set only on a device.
  std::optional<std::string> FAN_ID;

  // The menu scene's front screen while the scene exists (owned by the scene).
  FrontScreenInterface* fscreen = nullptr;
  // Key of the sub-screen that was current when the menu scene was unloaded.
  std::optional<std::string> fscreenUnloaded;
  bool GreenTilesEnterFrame = false;

  // Players' statistics: the last reply, and what to run when one arrives.
  std::optional<nlohmann::json> serverGameData;
  std::function<void()> gaManCallback;

  // Social network: the kind of request in flight, and the redraws of the peeks count.
  std::string FACEBOOK_REQUEST;
  std::function<void()> fbShoutOut;
  std::function<void()> fbInvite;

  // The pending app link and where it came from ("COLD" or "RESUME"; "ANDROID" or "IOS").
  std::optional<std::string> vt_appStartUrl;
  std::optional<std::string> vt_appStartType;
  std::optional<std::string> vt_appStartPlatform;
  // Name of the menu scene once it has been built.
  std::optional<std::string> menuCreated;

  PGlobals pGlobals;

  // The level catalogue and the progress store, loaded once at start-up ("static" is a word of
  // the language, hence the underscore).
  std::shared_ptr<StaticLevelGameData> static_;
  std::shared_ptr<DynamicLevelGameData> dynamic;

  // The particle kit with the game's twelve particle types, made once at start-up.
  std::shared_ptr<ParticleKit> Particles;

  // The instruction browser: it makes the browser's scenes (mkScene) and keeps them by name in
  // its SCENE_TABLE.
  std::shared_ptr<InstructionBrowser> instructions;

  // Run once after a rewarded game post, then cleared.
  std::function<void()> fbGamePost;
};

}  // namespace vt
