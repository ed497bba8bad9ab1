#include "graphics/alertDialog.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include "engine/events.h"
#include "engine/input.h"
#include "foundation/constants.h"
#include "graphics/_subMenuItem.h"
#include "graphics/popupDialog.h"

namespace vt {
namespace {

// The alert on the layer, and those asked for while it is up, which open one by one after it:
// one alert at a time takes the back key over and gives it back, so the key always returns to
// the screen, whatever order the player answers in.
struct AlertBox : Group {
  std::deque<AlertParams> waiting;
  // The back key is the alert's while it is up, taken at the engine's input ahead of the
  // program's one listener, so no screen that installs its own meanwhile can take it away.
  std::optional<KeyListenerId> backKey;
  bool answered = false;  // the first tap on a button or back key decides
};

AlertBox* shownAlert(Engine& engine) {
  Group& layer = engine.alertLayer();
  for (std::size_t i = 0; i < layer.numChildren(); ++i) {
    if (auto* box = dynamic_cast<AlertBox*>(&layer.child(i))) return box;
  }
  return nullptr;
}

void openAlert(const WidgetContext& ui, AlertParams params, std::deque<AlertParams> waiting);

}  // namespace

void showAlert(const WidgetContext& ui, AlertParams params) {
  if (AlertBox* up = shownAlert(ui.services.engine)) {
    up->waiting.push_back(std::move(params));
    return;
  }
  openAlert(ui, std::move(params), {});
}

namespace {

void openAlert(const WidgetContext& ui, AlertParams params, std::deque<AlertParams> waiting) {
  if (params.buttons.empty()) params.buttons = {"OK"};
  const Scaling& l = ui.services.layout;
  const double T = l.LOCAL_TILE_H;
  const double centreX = l.LOCAL_WIDTH / 2;

  AlertBox& alert = ui.services.engine.alertLayer().add<AlertBox>();
  alert.name = "alert";
  alert.waiting = std::move(waiting);
  // The general dialog's look, with the title in the row its picture or tile word takes.
  auto message = ui.text.largePopupText(params.text, centreX, 0);
  const double H = 1.2 * T + T + message->height() + 2.4 * T;
  const DialogLook look = dialogLook(ui, alert, H);
  const double top = look.panel.y;
  look.panel.name = "alert panel";
  look.veil.name = "alert veil";
  // Nothing under the alert takes a touch or a tap while it is up.
  look.veil.onTouch([](const TouchEvent&) { return true; });
  look.veil.onTap([](const TapEvent&) { return true; });

  BitmapText& title = alert.insert(ui.text.largeMenuText(params.title, centreX, top + 1.2 * T));
  title.name = "alert title";
  message->y = top + 2.2 * T;
  message->name = "alert text";
  alert.insert(std::move(message));

  const int count = static_cast<int>(params.buttons.size());
  // The context outlives its alerts (the buttons keep it too); the next alert opens in it.
  auto close = [context = &ui, alert = alert.refAs<AlertBox>(),
                onClose = std::move(params.onClose)](int button) {
    std::deque<AlertParams> next;
    if (AlertBox* shown = alert.get()) {
      next = std::move(shown->waiting);
      if (shown->backKey) context->services.engine.input().removeKeyListener(*shown->backKey);
      shown->removeSelf();
    }
    if (!next.empty()) {
      AlertParams first = std::move(next.front());
      next.pop_front();
      openAlert(*context, std::move(first), std::move(next));
    }
    if (onClose) onClose(button);
  };
  alert.backKey = ui.services.engine.input().addKeyListener([box = alert.refAs<AlertBox>(),
                                                             &timers = ui.services.engine.timers(),
                                                             close, count](const KeyEvent& key) {
    AlertBox* shown = box.get();
    if (shown == nullptr || key.keyName != kBackKey) return false;
    if (key.phase == KeyPhase::Up && !shown->answered) {
      shown->answered = true;
      timers.after(constants::BACK_KEY_DELAY, [close, count] { close(count); });
    }
    return true;
  });

  // The buttons share the row in equal parts and are as wide as the widest of them.
  const double buttonsY = top + H - 1.2 * T;
  std::vector<Group*> buttons;
  double width = 0;
  for (int i = 0; i < count; ++i) {
    const double x = l.LOCAL_WIDTH * (2 * i + 1) / (2 * count);
    Group& button = alert.insert(subMenuItem(
        ui, params.buttons[static_cast<std::size_t>(i)], [close, i] { close(i + 1); }, x,
        buttonsY));
    button.name = params.buttons[static_cast<std::size_t>(i)];
    Rect& box = menuItemBox(button);
    box.onTap([shown = alert.refAs<AlertBox>(), handler = box.tapListener()](const TapEvent& e) {
      AlertBox* up = shown.get();
      if (up == nullptr || up->answered) return true;
      up->answered = true;
      return handler(e);
    });
    width = std::max(width, menuItemBox(button).width);
    buttons.push_back(&button);
  }
  for (Group* button : buttons) menuItemBox(*button).width = width;
}

}  // namespace
}  // namespace vt
