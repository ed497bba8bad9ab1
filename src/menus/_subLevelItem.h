#pragma once
// A level of the levels list: its name, status and either one small tile per game (an open
// level) or the levels it still requires (a locked one). Tapping an open level selects it; a
// locked one runs onLockedTap at once, without sound or pressed colour.

#include <functional>
#include <string>

#include "menus/listItem.h"
#include "menus/menuContext.h"

namespace vt {

class SubLevelItem : public ListItem {
 public:
  static constexpr std::size_t kMaxGames = 10;

  SubLevelItem(const MenuContext& menu, Group& parent, double topY, const std::string& journeyKey,
               const std::string& levelKey, std::function<void()> onSelect,
               std::function<void()> onLockedTap);
};

}  // namespace vt
