#pragma once
// The social-network sub-screens: FACEBOOK (LOGIN, LOGOUT with its question, the profile panel,
// PEEKS and MENU) and RECOMMEND, titled PEEKS (INVITE FRIENDS, SHOUT OUT once a day, the peek
// panel and BACK TO MENU). The network work itself is the social-network functions'; these
// screens start it and show what is stored.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/sFuncs.h"
#include "menus/_subSceneBase.h"
#include "menus/socialPanels.h"

namespace vt {

class FrontScreen;

// The game's page on the social network, the link of a shout-out (a build setting).
#ifndef VT_FB_GAME_PAGE
#define VT_FB_GAME_PAGE "https://social.vontaro.example/vontaro"
#endif
inline constexpr const char* kFbGamePage = VT_FB_GAME_PAGE;

// Whether a rewarded shout-out may be offered now, given the stamp of the last one. The stamp is
// taken as given: more than SHOUTOUT_TIMEOUT_S seconds before now allows it; a stamp that is no
// number, missing, or later than now (a clock set back, a damaged file) allows it too, so that
// nothing stored can lock the button for good.
bool shoutOutAllowed(const SettingValue& stamp, std::int64_t nowSeconds);

class SubSceneFacebook : public SubSceneBase {
 public:
  SubSceneFacebook(const MenuContext& menu, FrontScreen& front);
  void fadein() override;
  std::optional<std::string> getName() const override { return "FACEBOOK"; }
  bool hasReRender() const override { return true; }
  // Rebuilds the profile panel only (the picture has arrived, the player logged out).
  void reRender() override;

 private:
  void logout();

  FrontScreen& front_;
  SubFbProfile profile_;
};

class SubSceneRecommend : public SubSceneBase {
 public:
  SubSceneRecommend(const MenuContext& menu, FrontScreen& front);
  void fadein() override;

 private:
  void redrawPeeks();
  void inviteFriends();
  void shoutOut();
  void alert(const std::string& message) const;

  FrontScreen& front_;
  SubRecEyes eyes_;
};

}  // namespace vt
