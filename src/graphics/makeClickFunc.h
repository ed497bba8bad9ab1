#pragma once
// The tap handler that makes any box a debounced button: a tap plays the click (unless silent)
// and fills the box in the pressed colour; 100 ms later the box is filled MENU_HEAD again and
// the action runs; the next tap is taken 200 ms after the action started.

#include <functional>
#include <optional>

#include "engine/shapes.h"
#include "graphics/widgetContext.h"

namespace vt {

struct ClickOptions {
  bool SILENT = false;  // no click sound
};

// The pressed colour: MENU_HEAD with each component times 1.3, capped.
Rgba pressedColour();
// MENU_HEAD, the fill of every button box at rest.
Rgba menuHeadColour();
// The list items' box, added on top of `group` and centred at (0, 0): filled MENU_HEAD and framed
// in DARK_BLUE, 2 wide, its corners rounded by `radius`. The caller places and names it.
Rect& menuBox(Group& group, double width, double height, double radius = 12);

// A tap listener for the caller to register on the box. It leaves the tap unhandled. The action
// runs only while the box exists; the busy flag clears on a timer whatever becomes of the box or
// its transitions, so the button never goes dead.
TapListener makeClickFunc(const WidgetContext& ui, Rect& box, std::function<void()> action,
                          std::optional<ClickOptions> options = std::nullopt);

}  // namespace vt
