#pragma once
// The boxed menu: a column of framed buttons, one per row, in a half-transparent rounded box
// centred across the content area. A row labelled "SKIP" stays empty, for content the
// sub-screen draws there itself.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "graphics/widgetContext.h"

namespace vt {

// Rows are MAINMENU_ITEM_HEIGHT tile heights apart, row i centred at topY + i steps; the box is
// one step taller than the rows. Labels and actions pair up by index.
std::unique_ptr<Group> subMenu(const WidgetContext& ui, double width, double topY,
                               const std::vector<std::string>& labels,
                               const std::vector<std::function<void()>>& actions);

}  // namespace vt
