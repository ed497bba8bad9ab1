#include "menus/menuContext.h"

#include "base/fatal.h"
#include "foundation/constants.h"
#include "graphics/popupDialog.h"

namespace vt {

SettingsStore& MenuContext::settings() const {
  if (!ui.services.globals.settings) fatal("The settings store is not open.");
  return *ui.services.globals.settings;
}

SettingsStore& MenuContext::fbdata() const {
  if (!ui.services.globals.fbdata) fatal("The social-profile store is not open.");
  return *ui.services.globals.fbdata;
}

bool showMenuOverlay(const MenuContext& menu, const std::string& name, std::any params) {
  SceneManager& scenes = menu.engine().scenes();
  if (scenes.overlay()) {
    menu.log.vtprint("Overlay " + name + " dropped: another is open", Channel::scene);
    return false;
  }
  scenes.showOverlay(
      name, {.modal = true, .effect = SceneEffect::None, .time = 0, .params = std::move(params)});
  return true;
}

bool showMenuDialog(const MenuContext& menu, PopupParams params) {
  return showMenuOverlay(menu, kPopupDialog, std::move(params));
}

void hideMenuOverlay(const MenuContext& menu) {
  menu.engine().scenes().hideOverlay(SceneEffect::Fade, constants::SCENE_FADE_TIME);
}

}  // namespace vt
