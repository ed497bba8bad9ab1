/*
 * Builds the main menu once, in the constructor, as a header word over a column of buttons. Each
 * button calls the front screen's callback for its key. fadein only sets the back key and starts
 * the fade, since nothing here depends on stored values.
 */
#include "menus/subSceneMainmenu.h"

#include "foundation/backKey.h"
#include "foundation/textUtils.h"
#include "graphics/_subHeaderWord.h"
#include "menus/_subMenu.h"
#include "menus/frontScreen.h"

namespace vt {

SubSceneMainmenu::SubSceneMainmenu(const MenuContext& menu, FrontScreen& front)
    : SubSceneBase(menu, &front) {
  const Scaling& l = menu.services().layout;
  Group& group = *getGroup();
  group.insert(subHeaderWord(menu.ui, l.LOCAL_FRONT_SPACER_Y, toChar("VONTARO")));
  std::vector<std::function<void()>> actions;
  // These keys pair by position with the labels below; they differ in the second place, where
  // PEEKS opens RECOMMEND.
  for (const char* key : {"JOURNEYS", "RECOMMEND", "FACEBOOK", "SETTINGS", "INSTRUCTIONS"}) {
    actions.emplace_back([callback = front.func(key)] { callback(); });
  }
  group.insert(subMenu(menu.ui, 7.5 * l.LOCAL_TILE_W,
                       2 * l.LOCAL_FRONT_SPACER_Y + 2 * l.LOCAL_TILE_H,
                       {"JOURNEYS", "PEEKS", "FACEBOOK", "SETTINGS", "INSTRUCTIONS"}, actions));
}

void SubSceneMainmenu::fadein() {
  // Every key is taken and nothing done, so the back key never leaves the main menu.
  setBackKey(menu_.services().globals, [](const KeyInput&) { return true; });
  fadeinbase();
}

}  // namespace vt
