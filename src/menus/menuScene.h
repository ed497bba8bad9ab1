#pragma once
// The scene "menu", the home of every screen outside play: a backdrop with falling green
// letter tiles, the master volume from settings, and the front screen with the sub-screen the
// start rule picks (MENU; FACEBOOK for a player never asked to log in; the one shown when the
// scene was last recycled; above all the one a pending app link leads to).
//
// The app registers it once, after the general dialog and before going to "menu":
//     addMenuScene(engine.scenes(), menuContext);
// and gives app links their routing with menuLinkRouting(engine.scenes(), globals).

#include <memory>
#include <optional>
#include <string>

#include "engine/scenes.h"
#include "engine/timers.h"
#include "foundation/appLinks.h"
#include "menus/frontScreen.h"
#include "menus/menuContext.h"

namespace vt {

inline constexpr const char* kMenuScene = "menu";
inline constexpr const char* kGreenTilesEmitter = "E1";

// Registers "menu" and the overlays and scenes it opens: "popupVoice", "popupVolume",
// "emptyScene", and the general dialog when it is not registered yet.
void addMenuScene(SceneManager& scenes, const MenuContext& menu);

// The start key from the social-profile store (writes LOGGED_IN "DECLINED", or starts a silent
// log-in, where the rule says), then the remembered key after a recycle.
std::string menuStartKey(const MenuContext& menu);

// App-link routing into the menus: whether "menu" is shown, going back to it, and the switch.
AppLinkRouting menuLinkRouting(SceneManager& scenes, Globals& globals);

// A start rotation of the green tiles: 1 to 359, a multiple of 4 turned into 0.
int greenTileRotation(int draw);

class MenuScene : public Scene {
 public:
  explicit MenuScene(const MenuContext& menu) : menu_(menu) {}
  ~MenuScene() override;

  void create(SceneEvent& event) override;
  void show(SceneEvent& event) override;
  void hide(SceneEvent& event) override;
  void destroy(SceneEvent& event) override;

  // Fades the front screen out and goes to the instruction browser.
  bool goInstructions();
  FrontScreen* frontScreen() const { return front_.get(); }

 private:
  void makeBackground(Group& view);
  void listen();
  void stopListening();
  void onFrame();

  const MenuContext& menu_;
  std::unique_ptr<FrontScreen> front_;
  std::optional<FrameListenerId> frame_;
};

}  // namespace vt
