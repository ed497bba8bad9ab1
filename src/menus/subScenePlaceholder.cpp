/*
 * Lays out a title over one button; the button and the back key both run the front screen's MENU
 * callback.
 */
#include "menus/subScenePlaceholder.h"

#include "foundation/backKey.h"
#include "foundation/textUtils.h"
#include "graphics/_subHeaderWord.h"
#include "menus/_subMenu.h"
#include "menus/frontScreen.h"

namespace vt {

SubScenePlaceholder::SubScenePlaceholder(const MenuContext& menu, FrontScreen& front,
                                         const std::string& title)
    : SubSceneBase(menu), front_(front) {
  // This is the one title that gives the screen a name; with others name_ stays empty and
  // getName() returns nothing.
  if (title == "FACEBOOK") name_ = "FACEBOOK";
  const Scaling& l = menu.layout();
  Group& group = *getGroup();
  group.insert(subHeaderWord(menu.ui, l.LOCAL_FRONT_SPACER_Y, toChar(title)));
  const FrontScreen::Callback toMenu = front.func("MENU");
  group.insert(subMenu(menu.ui, 7.5 * l.LOCAL_TILE_W,
                       2 * l.LOCAL_FRONT_SPACER_Y + 2 * l.LOCAL_TILE_H, {"BACK TO MENU"},
                       {[toMenu] { toMenu(); }}));
}

// Set on each fade-in, since other sub-scenes set the same key when they show.
void SubScenePlaceholder::fadein() {
  const FrontScreen::Callback toMenu = front_.func("MENU");
  setBackKey(menu_.globals(), backKeyAction(menu_.scheduler, [toMenu] { toMenu(); }));
  fadeinbase();
}

}  // namespace vt
