#pragma once
// The main menu: the title in letter tiles over a box of JOURNEYS, PEEKS, FACEBOOK, SETTINGS and
// INSTRUCTIONS. The back key does nothing here.

#include "menus/_subSceneBase.h"

namespace vt {

class FrontScreen;

class SubSceneMainmenu : public SubSceneBase {
 public:
  SubSceneMainmenu(const MenuContext& menu, FrontScreen& front);
  void fadein() override;
};

}  // namespace vt
