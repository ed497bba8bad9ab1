/*
 * Puts menu overlays on the engine's scene manager one at a time, and looks up the shared
 * instruction browser. The dialog helper goes through the general one, so both are dropped alike
 * while another overlay is up.
 */
#include "menus/menuContext.h"

#include "base/fatal.h"
#include "foundation/constants.h"
#include "graphics/popupDialog.h"

namespace vt {

InstructionBrowser& MenuContext::instructions() const {
  if (!ui.services.globals.instructions) fatal("The instruction browser is not made.");
  return *ui.services.globals.instructions;
}

bool showMenuOverlay(const Services& services, const std::string& name, std::any params) {
  SceneManager& scenes = services.engine.scenes();
  if (scenes.overlay()) {
    services.log.vtprint("Overlay " + name + " dropped: another is open", Channel::scene);
    return false;
  }
  scenes.showOverlay(
      name, {.modal = true, .effect = SceneEffect::None, .time = 0, .params = std::move(params)});
  return true;
}

bool showMenuDialog(const Services& services, PopupParams params) {
  // The parameters travel in a std::any, so the receiving scene must cast to exactly PopupParams.
  return showMenuOverlay(services, kPopupDialog, std::move(params));
}

void hideMenuOverlay(const Services& services) {
  services.engine.scenes().hideOverlay(SceneEffect::Fade, constants::SCENE_FADE_TIME);
}

}  // namespace vt
