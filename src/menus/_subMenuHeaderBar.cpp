/*
 * Builds the bar as a group owned by the caller and reports its lower edge for the content below.
 */
#include "menus/_subMenuHeaderBar.h"

#include "engine/shapes.h"
#include "foundation/constants.h"
#include "graphics/makeClickFunc.h"

namespace vt {

SubMenuHeaderBar subMenuHeaderBar(const WidgetContext& ui, double width, double topY,
                                  const std::array<std::optional<HeaderCell>, 4>& cells) {
  const Scaling& l = ui.services.layout;
  const double T = l.LOCAL_TILE_H;
  SubMenuHeaderBar bar;
  bar.group = std::make_unique<Group>();
  for (std::size_t k = 0; k < cells.size(); ++k) {
    // With LOCAL_WIDTH and width 320 the cells are centred at 40, 120, 200 and 280; each box is 2
    // narrower than its 80.
    const double x = (l.LOCAL_WIDTH - width) / 2 + (static_cast<double>(k) + 0.5) * width / 4;
    const double y = topY + 0.4 * T;
    Group& cell = bar.group->add<Group>();
    Rect& box = cell.add<Rect>(width / 4 - 2, 0.8 * T - 2);
    box.x = x;
    box.y = y;
    box.fill = menuHeadColour();
    box.stroke = rgba(constants::COLORS.TILE_YELLOW);
    box.strokeWidth = 1;
    const std::optional<HeaderCell>& c = cells[k];
    // The box is already drawn by now, so an unused cell keeps its place in the bar.
    if (!c || c->label.empty() || !c->action) continue;
    cell.name = c->label;
    cell.insert(ui.text.smallMenuText(c->label, x, y));
    box.onTap(makeClickFunc(ui, box, c->action));
  }
  bar.y = topY + 0.8 * T;
  return bar;
}

}  // namespace vt
