#include "graphics/alertDialog.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "foundation/constants.h"
#include "graphics/_subMenuItem.h"
#include "graphics/dialogAnswer.h"
#include "graphics/mkBack.h"

namespace vt {

void showAlert(const WidgetContext& ui, AlertParams params) {
  if (params.buttons.empty()) params.buttons = {"OK"};
  const Scaling& l = ui.layout;
  const double T = l.LOCAL_TILE_H;
  const double centreX = l.LOCAL_WIDTH / 2;

  Group& alert = ui.engine.alertLayer().add<Group>();
  alert.name = "alert";
  Rect& veil = mkBack(ui.engine.mapping(), l, alert, Color{0, 0, 0});
  veil.fill.a = 0.5;
  veil.name = "alert veil";
  // Nothing under the alert takes a touch or a tap while it is up.
  veil.onTouch([](const TouchEvent&) { return true; });
  veil.onTap([](const TapEvent&) { return true; });

  // The general dialog's panel, with the title in the row its picture or tile word takes.
  auto message = ui.text.largePopupText(params.text, centreX, 0);
  const double H = 1.2 * T + T + message->height() + 2.4 * T;
  const double top = l.LOCAL_HEIGHT / 2 - H / 2;
  Rect& panel = alert.add<Rect>(l.LOCAL_WIDTH, H);
  panel.anchorY = 0;
  panel.x = centreX;
  panel.y = top;
  panel.fill = rgba(constants::COLORS.BACK_BLUE);
  panel.name = "alert panel";

  BitmapText& title = alert.insert(ui.text.largeMenuText(params.title, centreX, top + 1.2 * T));
  title.name = "alert title";
  message->y = top + 2.2 * T;
  message->name = "alert text";
  alert.insert(std::move(message));

  const int count = static_cast<int>(params.buttons.size());
  auto close = [alert = alert.refAs<Group>(), onClose = std::move(params.onClose)](int button) {
    if (Group* shown = alert.get()) shown->removeSelf();
    if (onClose) onClose(button);
  };
  std::shared_ptr<DialogAnswer> answer = DialogAnswer::open(ui.globals);
  answer->installBackKey(ui.engine.timers(), [close, count] { close(count); });

  // The buttons share the row in equal parts and are as wide as the widest of them.
  const double buttonsY = top + H - 1.2 * T;
  std::vector<Group*> buttons;
  double width = 0;
  for (int i = 0; i < count; ++i) {
    const double x = l.LOCAL_WIDTH * (2 * i + 1) / (2 * count);
    Group& button =
        alert.insert(subMenuItem(ui, params.buttons[static_cast<std::size_t>(i)],
                                 answer->action([close, i] { close(i + 1); }), x, buttonsY));
    button.name = params.buttons[static_cast<std::size_t>(i)];
    answer->guardTap(menuItemBox(button));
    width = std::max(width, menuItemBox(button).width);
    buttons.push_back(&button);
  }
  for (Group* button : buttons) menuItemBox(*button).width = width;
}

}  // namespace vt
