#pragma once
// A level of the levels list: its name, status and either one small tile per game (an open
// level) or the levels it still requires (a locked one). Tapping an open level selects it; a
// locked one runs onLockedTap at once, without sound or pressed colour.

#include <functional>
#include <string>
#include <utility>

#include "graphics/widgetContext.h"
#include "menus/listItem.h"

namespace vt {

// How an open level's small game tiles are split over rows: up to 4 in one row; more in two, the
// first holding half the count rounded down.
std::pair<std::size_t, std::size_t> gameTileRows(std::size_t games);

class SubLevelItem : public ListItem {
 public:
  static constexpr std::size_t kMaxGames = 10;

  SubLevelItem(const WidgetContext& ui, Group& parent, double topY, const std::string& journeyKey,
               const std::string& levelKey, std::function<void()> onSelect,
               std::function<void()> onLockedTap);
};

}  // namespace vt
