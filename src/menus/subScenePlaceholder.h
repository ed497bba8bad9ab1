#pragma once
// A sub-screen that shows only its title in letter tiles and a BACK TO MENU button, with the
// back key leading to the main menu: the social-network and peeks screens until their content
// is built.

#include <string>

#include "menus/_subSceneBase.h"

namespace vt {

class FrontScreen;

class SubScenePlaceholder : public SubSceneBase {
 public:
  SubScenePlaceholder(const MenuContext& menu, FrontScreen& front, const std::string& title);
  void fadein() override;
  std::optional<std::string> getName() const override { return name_; }

 private:
  FrontScreen& front_;
  std::optional<std::string> name_;
};

}  // namespace vt
