#pragma once
// A game of the games list: its name, difficulty, status and best score in one box. A saved
// game in progress blinks its marker every second. Tapping the box runs the advert gate and
// selects the game.

#include <functional>
#include <string>

#include "engine/timers.h"
#include "menus/listItem.h"
#include "menus/menuContext.h"

namespace vt {

class SubGameItem : public ListItem {
 public:
  SubGameItem(const MenuContext& menu, Group& parent, double topY, const std::string& journeyKey,
              const std::string& levelKey, const std::string& gameKey,
              std::function<void()> onSelect);
  ~SubGameItem() override;
  void destroy() override;

 private:
  const MenuContext& menu_;
  TimerId blink_ = 0;
};

}  // namespace vt
