/*
 * Gives buttons their colours and their tap handler. A tap marks the button busy, plays the click
 * and darkens the box; a timer then restores the colour and runs the action, and a second timer
 * accepts taps again.
 */
#include "graphics/makeClickFunc.h"

#include <memory>

#include "foundation/constants.h"
#include "foundation/smallUtils.h"

namespace vt {

namespace {
constexpr double kPressedMs = 100;
constexpr double kRearmMs = 200;
}  // namespace

Rgba menuHeadColour() {
  return rgba(constants::COLORS.MENU_HEAD);
}

Rect& menuBox(Group& group, double width, double height, double radius) {
  Rect& box = group.add<Rect>(width, height, radius);
  box.fill = menuHeadColour();
  box.stroke = rgba(constants::COLORS.DARK_BLUE);
  box.strokeWidth = 2;
  return box;
}

Rgba pressedColour() {
  const Color head = constants::COLORS.MENU_HEAD;
  // cClicked is given channels scaled to 255, and its result is scaled back to the 0 to 1 range of
  // Rgba.
  const Color pressed = cClicked(head.r * 255, head.g * 255, head.b * 255);
  return {pressed.r / 255, pressed.g / 255, pressed.b / 255, 1};
}

TapListener makeClickFunc(const WidgetContext& ui, Rect& box, std::function<void()> action,
                          std::optional<ClickOptions> options) {
  struct State {
    bool busy = false;
  };
  // Shared, so that copies of the handler and both timers see the same flag.
  auto state = std::make_shared<State>();
  const bool silent = options && options->SILENT;
  Ref<Rect> target = box.refAs<Rect>();
  const WidgetContext* context = &ui;
  return [context, state, silent, target, action = std::move(action)](const TapEvent&) {
    if (state->busy) return false;
    state->busy = true;
    if (!silent) context->playSound("button");
    if (Rect* b = target.get()) b->fill = pressedColour();
    Timers& timers = context->services.engine.timers();
    // A timer, not a transition on the box: cancelling the box's transitions must not leave
    // the button busy for ever.
    timers.after(kPressedMs, [&timers, state, target, action] {
      // Started before the box is checked and the action runs, so the flag clears even if the box
      // has gone. Taps count again about 300 ms after the first.
      timers.after(kRearmMs, [state] { state->busy = false; });
      Rect* b = target.get();
      if (b == nullptr) return;
      // Done before the action, which may remove the box; b is not used afterwards.
      b->fill = menuHeadColour();
      if (action) action();
    });
    return false;
  };
}

}  // namespace vt
