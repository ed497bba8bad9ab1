/*
 * Builds two menu screens, each with a header word, a column of buttons and a panel, placed by the
 * same socialLayout. The constructors insert everything once; each fadein then takes over the back
 * key and replaces the panel, so values changed while the screen was away appear. Button actions
 * that need the screen hold a Ref from self() and do nothing once it is gone. An invitation or a
 * shout-out puts its request name and redraw callback into the shared Globals before its dialog
 * opens.
 */
#include "menus/subSceneFacebook.h"

#include <cmath>

#include "foundation/backKey.h"
#include "foundation/constants.h"
#include "foundation/textUtils.h"
#include "graphics/_subHeaderWord.h"
#include "graphics/alertDialog.h"
#include "menus/_subMenu.h"
#include "menus/frontScreen.h"
#include "menus/peekRule.h"

namespace vt {

namespace {

// Where both screens put their menu box and panel.
struct SocialLayout {
  double menuTop;
  double menuWidth;
  double panelY;
  double panelWidth;
  double panelHeight;
};

// With LOCAL_TILE_H 32, LOCAL_FRONT_SPACER_Y 10 and a row of 40, the menu starts at 20 + 32 = 52,
// and the panel is centred at 52 + 1.3 * 40 = 104 with a height of 76.
SocialLayout socialLayout(const Scaling& l) {
  const double row = constants::MAINMENU_ITEM_HEIGHT * l.LOCAL_TILE_H;
  const double top = 2 * l.LOCAL_FRONT_SPACER_Y + l.LOCAL_TILE_H;
  const double width = 8 * l.LOCAL_TILE_W;
  return {top, width, top + 1.3 * row, 0.9 * width, 1.9 * row};
}

void toMenuOnBackKey(const MenuContext& menu, FrontScreen& front) {
  const FrontScreen::Callback toMenu = front.func("MENU");
  setBackKey(menu.services().globals,
             backKeyAction(menu.services().scheduler, [toMenu] { toMenu(); }));
}

}  // namespace

bool shoutOutAllowed(const SettingValue& stamp, std::int64_t nowSeconds) {
  // A stored NaN would make both comparisons below false and so refuse the button at every press;
  // it is let through here instead.
  if (!stamp.isNumber() || !std::isfinite(stamp.number())) return true;
  const double last = stamp.number();
  const double now = static_cast<double>(nowSeconds);
  // Without this, a stamp in the future gives a negative difference and blocks the button until
  // the clock has passed it by the whole timeout.
  if (last > now) return true;
  // The comparison is strict: if the timeout were 100, a stamp of 1000 would still refuse at 1100
  // and allow at 1101.
  return now - last > constants::SHOUTOUT_TIMEOUT_S;
}

SubSceneFacebook::SubSceneFacebook(const MenuContext& menu, FrontScreen& front)
    : SubSceneBase(menu, &front),
      front_(front),
      profile_(menu.ui, socialLayout(menu.services().layout).panelY,
               socialLayout(menu.services().layout).panelWidth,
               socialLayout(menu.services().layout).panelHeight) {
  const Scaling& l = menu.services().layout;
  const SocialLayout at = socialLayout(l);
  Group& group = *getGroup();
  group.insert(subHeaderWord(menu.ui, l.LOCAL_FRONT_SPACER_Y, toChar("FACEBOOK")));
  const MenuContext* m = &menu;
  Ref<SubSceneBase> me = self();
  // Actions and labels are matched by position: the two empty actions belong to the SKIP entries,
  // so both lists must change together.
  std::vector<std::function<void()>> actions{
      {},
      {},
      [m] {
        // Written before login() starts, so the request is already in place for whatever the
        // log-in sets off.
        m->services().globals.FACEBOOK_REQUEST = "BASICFB";
        if (m->fb != nullptr) m->fb->login();
      },
      [me] {
        if (auto* screen = static_cast<SubSceneFacebook*>(me.get())) screen->logout();
      },
      [callback = front.func("RECOMMEND")] { callback(); },
      [callback = front.func("MENU")] { callback(); }};
  group.insert(subMenu(menu.ui, at.menuWidth, at.menuTop,
                       {"SKIP", "SKIP", "LOGIN", "LOGOUT", "PEEKS", "MENU"}, actions));
  group.insert(profile_.reRender());
}

void SubSceneFacebook::fadein() {
  toMenuOnBackKey(menu_, front_);
  reRender();
  fadeinbase();
}

void SubSceneFacebook::reRender() {
  // The panel is built only when there is a group to own it; with the group gone, the old panel is
  // left alone too.
  if (Group* group = getGroup()) group->insert(profile_.reRender());
}

void SubSceneFacebook::logout() {
  const MenuContext* m = &menu_;
  Ref<SubSceneBase> me = self();
  // Fetched once and copied into both answers, so yes and no end the overlay in the same way.
  std::function<void()> close = closeOverlay();
  openDialog({.text = "Are you sure you want to logout of facebook?",
              .image = "Y_question",
              .yesFunc =
                  [m, me, close] {
                    // The log-out comes before the redraw because fill reads LOGGED_IN, NAME and
                    // PICTURE from the store, and the new panel should show what the log-out left
                    // there.
                    if (m->fb != nullptr) m->fb->fbLogout();
                    // The screen may have gone while the question was open; the network log-out
                    // and the closing below still run.
                    if (auto* screen = static_cast<SubSceneFacebook*>(me.get())) {
                      screen->reRender();
                    }
                    if (m->network != nullptr) m->network->logout();
                    close();
                  },
              .noFunc = close});
}

SubSceneRecommend::SubSceneRecommend(const MenuContext& menu, FrontScreen& front)
    : SubSceneBase(menu, &front),
      front_(front),
      eyes_(menu.ui, socialLayout(menu.services().layout).panelY,
            socialLayout(menu.services().layout).panelWidth,
            socialLayout(menu.services().layout).panelHeight) {
  const Scaling& l = menu.services().layout;
  const SocialLayout at = socialLayout(l);
  Group& group = *getGroup();
  group.insert(subHeaderWord(menu.ui, l.LOCAL_FRONT_SPACER_Y, toChar("PEEKS")));
  Ref<SubSceneBase> me = self();
  std::vector<std::function<void()>> actions{
      {},
      {},
      [me] {
        if (auto* screen = static_cast<SubSceneRecommend*>(me.get())) screen->inviteFriends();
      },
      [me] {
        if (auto* screen = static_cast<SubSceneRecommend*>(me.get())) screen->shoutOut();
      },
      [callback = front.func("MENU")] { callback(); }};
  group.insert(subMenu(menu.ui, at.menuWidth, at.menuTop,
                       {"SKIP", "SKIP", "INVITE FRIENDS", "SHOUT OUT", "BACK TO MENU"}, actions));
  group.insert(eyes_.reRender());
}

void SubSceneRecommend::fadein() {
  toMenuOnBackKey(menu_, front_);
  // The count may have changed since the panel was last built, so it is redrawn before the fade-in
  // shows it.
  redrawPeeks();
  fadeinbase();
}

void SubSceneRecommend::redrawPeeks() {
  if (Group* group = getGroup()) group->insert(eyes_.reRender());
}

void SubSceneRecommend::alert(const std::string& message) const {
  showAlert(menu_.ui,
            {.title = std::string(constants::APP_NAME), .text = message, .buttons = {"OK"}});
}

void SubSceneRecommend::inviteFriends() {
  SettingsStore& settings = menu_.services().settings();
  // The desktop simulator has no friends to ask: every press pays one peek.
  if (menu_.services().engine.system().isSimulator()) {
    // The new value is one more than peeksHeld makes of the stored setting, the same reading the
    // panel shows: 3 held is stored as 4. It is written before the redraw, which reads the store
    // again.
    settings.sWrite("EYES_COUNT", peeksHeld(settings.sRead("EYES_COUNT")) + 1);
    redrawPeeks();
  }
  if (menu_.services().fbdata().sRead("LOGGED_IN").toText() != "Y") {
    alert("Not logged into Facebook");
    return;
  }
  Globals& globals = menu_.services().globals;
  globals.FACEBOOK_REQUEST = "INVITE";
  // The social-network functions redraw the panel through this as each peek is paid; it does
  // nothing once this screen is gone.
  Ref<SubSceneBase> me = self();
  globals.fbInvite = [me] {
    if (auto* screen = static_cast<SubSceneRecommend*>(me.get())) screen->redrawPeeks();
  };
  if (menu_.network != nullptr) {
    menu_.network->showInviteDialog({"You should download this game!", ""}, "INVITE");
  }
}

void SubSceneRecommend::shoutOut() {
  // Tested before the waiting time, so a player who is logged out gets this message even during
  // the wait.
  if (menu_.services().fbdata().sRead("LOGGED_IN").toText() != "Y") {
    alert("Not logged into Facebook");
    return;
  }
  if (!shoutOutAllowed(menu_.services().settings().sRead("SHOUTOUT_TS"),
                       menu_.services().nowSeconds())) {
    alert("You recently did a shoutout, lets not go crazy, please wait a while");
    return;
  }
  Globals& globals = menu_.services().globals;
  Ref<SubSceneBase> me = self();
  globals.fbShoutOut = [me] {
    if (auto* screen = static_cast<SubSceneRecommend*>(me.get())) screen->redrawPeeks();
  };
  globals.FACEBOOK_REQUEST = "SHOUTOUT";
  if (menu_.network != nullptr) {
    menu_.network->showShareDialog(
        {.app_id = std::string(constants::FBAPPID),
         .name = "Vontaro - Word Puzzle Game",
         .caption = "iOS & Android",
         .picture = std::string(constants::FB_ONLINE_LOCATION) + "logo.png",
         .link = kFbGamePage},
        "SHOUTOUT");
  }
}

}  // namespace vt
