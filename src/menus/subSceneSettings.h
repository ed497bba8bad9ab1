#pragma once
// Settings: VOLUME and VOICE open their dialogs, FACTORY RESET asks "Delete Everything?" and
// wipes everything on YES, BACK TO MENU and the back key return to the main menu.

#include "menus/_subSceneBase.h"

namespace vt {

class FrontScreen;

class SubSceneSettings : public SubSceneBase {
 public:
  SubSceneSettings(const MenuContext& menu, FrontScreen& front);
  void fadein() override;

 private:
  FrontScreen& front_;
};

}  // namespace vt
