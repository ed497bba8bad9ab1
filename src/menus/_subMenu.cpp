/*
 * Builds the menu as a group owned by the caller, with the box added before the buttons so that
 * they lie over it.
 */
#include "menus/_subMenu.h"

#include "base/fatal.h"
#include "engine/shapes.h"
#include "foundation/constants.h"
#include "graphics/_subMenuItem.h"

namespace vt {

std::unique_ptr<Group> subMenu(const WidgetContext& ui, double width, double topY,
                               const std::vector<std::string>& labels,
                               const std::vector<std::function<void()>>& actions) {
  // Checked first because the loop reads both lists by one index; a "SKIP" row needs an entry in
  // actions too.
  if (labels.size() != actions.size()) fatal("A menu needs one action per label.");
  const Scaling& l = ui.services.layout;
  const double step = constants::MAINMENU_ITEM_HEIGHT * l.LOCAL_TILE_H;
  auto menu = std::make_unique<Group>();
  Rect& box = menu->add<Rect>(width, static_cast<double>(labels.size() + 1) * step, 12);
  box.anchorY = 0;
  box.x = l.LOCAL_WIDTH / 2;
  box.y = topY;
  box.stroke = {0, 0, 0, 1};
  box.strokeWidth = 2;
  box.alpha = 0.5;
  box.name = "menu box";
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // The skipped row still uses up its index, so the rows after it keep their places.
    if (labels[i] == "SKIP") continue;
    Group& item = menu->insert(subMenuItem(ui, labels[i], actions[i], l.LOCAL_WIDTH / 2,
                                           topY + static_cast<double>(i + 1) * step));
    item.name = labels[i];
  }
  return menu;
}

}  // namespace vt
