/*
 * Builds one column of four buttons, each paired by position with an action; dialogs open as
 * overlays of this sub-scene, while leaving goes through the front screen's MENU callback, which
 * the back key set in fadein() shares.
 */
#include "menus/subSceneSettings.h"

#include "foundation/backKey.h"
#include "foundation/textUtils.h"
#include "graphics/_subHeaderWord.h"
#include "menus/_subMenu.h"
#include "menus/factoryReset.h"
#include "menus/frontScreen.h"
#include "menus/popupVoice.h"
#include "menus/popupVolume.h"

namespace vt {

SubSceneSettings::SubSceneSettings(const MenuContext& menu, FrontScreen& front)
    : SubSceneBase(menu, &front), front_(front) {
  const Scaling& l = menu.services().layout;
  Group& group = *getGroup();
  group.insert(subHeaderWord(menu.ui, l.LOCAL_FRONT_SPACER_Y, toChar("SETTINGS")));
  // The wipe action keeps a pointer, so the menu context passed in must outlive this sub-scene.
  const MenuContext* m = &menu;
  const FrontScreen::Callback toMenu = front.func("MENU");
  // Order matters: the third action belongs to the third label, FACTORY RESET, so a new label
  // needs its action at the same index.
  std::vector<std::function<void()>> actions{
      [this] {
        openOverlay(kPopupVolume,
                    VolumeParams{.saveFunc = closeOverlay(), .cancelFunc = closeOverlay()});
      },
      [this] { openOverlay(kPopupVoice, VoiceParams{.closeFunc = closeOverlay()}); },
      [this, m] {
        openDialog({.text = "Delete Everything?",
                    .image = "Y_question",
                    .yesFunc = [m] { totalWipe(*m); },
                    .noFunc = closeOverlay()});
      },
      [toMenu] { toMenu(); },
  };
  group.insert(subMenu(menu.ui, 8 * l.LOCAL_TILE_W, 2 * l.LOCAL_FRONT_SPACER_Y + l.LOCAL_TILE_H,
                       {"VOLUME", "VOICE", "FACTORY RESET", "BACK TO MENU"}, actions));
}

void SubSceneSettings::fadein() {
  const FrontScreen::Callback toMenu = front_.func("MENU");
  setBackKey(menu_.services().globals,
             backKeyAction(menu_.services().scheduler, [toMenu] { toMenu(); }));
  fadeinbase();
}

}  // namespace vt
