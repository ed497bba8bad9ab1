#pragma once
// The header bar of the lists: four equal cells across a width centred on the content area. A
// cell given a label and an action shows the label and is a button; any other cell is an empty
// box that ignores taps.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display.h"
#include "graphics/widgetContext.h"

namespace vt {

struct HeaderCell {
  std::string label;
  std::function<void()> action;
};

struct SubMenuHeaderBar {
  std::unique_ptr<Group> group;  // the four cells in order, each a group of box and label
  double y = 0;                  // the bar's bottom edge
};

SubMenuHeaderBar subMenuHeaderBar(const WidgetContext& ui, double width, double topY,
                                  const std::array<std::optional<HeaderCell>, 4>& cells);

}  // namespace vt
