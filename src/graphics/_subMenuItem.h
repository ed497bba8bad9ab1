#pragma once
// The framed button, the game's one text button: a rounded MENU_HEAD box outlined in DARK_BLUE
// around a text in the tile font, centred on x, y and tapped through the tap handler. A tap
// anywhere on it, the text included, reaches the box.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display.h"
#include "engine/shapes.h"
#include "graphics/widgetContext.h"

namespace vt {

struct MenuItemOptions {
  std::string SIZE{};             // "MEDIUM": medium font, margin 10; else large font, margin 20
  std::optional<double> WIDTH{};  // box width in place of the text's width + 20
  std::string EXTERIOR{};         // "LARGE": 1.5 times the width, twice the text's height
  bool SILENT = false;            // no click
};

// The button's group: the box (child 0) and the text over it (child 1).
std::unique_ptr<Group> subMenuItem(const WidgetContext& ui, std::string_view text,
                                   std::function<void()> action, double x, double y,
                                   std::optional<MenuItemOptions> options = std::nullopt);

// The box of a framed button.
Rect& menuItemBox(Group& button);

}  // namespace vt
