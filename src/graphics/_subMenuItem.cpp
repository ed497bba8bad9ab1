/*
 * Builds a text button whose box is sized from its text, so the label is made and measured before
 * the box.
 */
#include "graphics/_subMenuItem.h"

#include "foundation/constants.h"
#include "graphics/makeClickFunc.h"

namespace vt {

namespace {
constexpr double kCornerRadius = 12;
constexpr double kOutline = 2;
}  // namespace

std::unique_ptr<Group> subMenuItem(const WidgetContext& ui, std::string_view text,
                                   std::function<void()> action, double x, double y,
                                   std::optional<MenuItemOptions> options) {
  const MenuItemOptions o = options.value_or(MenuItemOptions{});
  const bool medium = o.SIZE == "MEDIUM";
  auto label = medium ? ui.text.mediumText(text, x, y) : ui.text.largeMenuText(text, x, y);
  const double margin = medium ? 10 : 20;
  // A text 80 wide gives 100, and LARGE widens that to 150. LARGE also multiplies a WIDTH passed
  // in, while its height ignores the margin.
  const double width = o.WIDTH.value_or(label->width() + 20);
  const bool large = o.EXTERIOR == "LARGE";

  auto button = std::make_unique<Group>();
  Rect& box =
      button->add<Rect>(large ? width * 1.5 : width,
                        large ? label->height() * 2 : label->height() + margin, kCornerRadius);
  box.fill = menuHeadColour();
  box.stroke = rgba(constants::COLORS.DARK_BLUE);
  box.strokeWidth = kOutline;
  // The text's origin is its centre, so the box centred on x, y is centred on the text.
  box.x = x;
  box.y = y;
  // Inserted after the box, so that the text is drawn over it and the box stays child 0, which
  // menuItemBox relies on.
  button->insert(std::move(label));
  box.onTap(makeClickFunc(ui, box, std::move(action),
                          o.SILENT ? std::optional(ClickOptions{.SILENT = true}) : std::nullopt));
  return button;
}

Rect& menuItemBox(Group& button) {
  // The cast throws std::bad_cast if the first child is not a Rect.
  return dynamic_cast<Rect&>(button.child(0));
}

}  // namespace vt
