#include "menus/dialogFrame.h"

#include "foundation/backKey.h"
#include "foundation/constants.h"
#include "graphics/mkBack.h"

namespace vt {

std::shared_ptr<DialogAnswer> DialogAnswer::open(const MenuContext& menu,
                                                 std::function<void()> cancel) {
  std::shared_ptr<DialogAnswer> answer(new DialogAnswer(menu));
  answer->saved_ = menu.globals().storeBackKeyFunc;
  std::weak_ptr<DialogAnswer> weak = answer;
  Timers& timers = menu.engine().timers();
  setBackKey(menu.globals(), [weak, cancel, &timers](const KeyInput& key) {
    if (key.keyName != "back" || key.phase != "up") return false;
    std::shared_ptr<DialogAnswer> a = weak.lock();
    if (!a || a->answered_) return true;
    timers.after(constants::BACK_KEY_DELAY, [a, cancel] { a->answer(cancel); });
    return true;
  });
  return answer;
}

void DialogAnswer::answer(const std::function<void()>& callback) {
  if (answered_) return;
  answered_ = true;
  setBackKey(menu_.globals(), saved_.value_or(KeyListener{}));
  if (callback) callback();
}

Rect& dialogBand(const MenuContext& menu, Group& view, double top, double height) {
  Rect& veil = mkBack(menu.engine().mapping(), menu.layout(), view, Color{0, 0, 0});
  veil.fill.a = 0.5;
  Rect& band = view.add<Rect>(
      menu.engine().mapping().windowWidth / menu.engine().contentScale() + 20, height);
  band.anchorY = 0;
  band.x = menu.layout().LOCAL_WIDTH / 2;
  band.y = top;
  band.fill = rgba(constants::COLORS.BACK_BLUE);
  band.name = "band";
  return band;
}

}  // namespace vt
