#include "menus/dialogFrame.h"

#include "foundation/constants.h"
#include "graphics/mkBack.h"

namespace vt {

Rect& dialogBand(const MenuContext& menu, Group& view, double top, double height) {
  Rect& veil = mkBack(menu.engine().mapping(), menu.layout(), view, Color{0, 0, 0});
  veil.fill.a = 0.5;
  Rect& band = view.add<Rect>(
      menu.engine().mapping().windowWidth / menu.engine().contentScale() + 20, height);
  band.anchorY = 0;
  band.x = menu.layout().LOCAL_WIDTH / 2;
  band.y = top;
  coverWindow(band, menu.engine().mapping(), {.height = false});
  band.fill = rgba(constants::COLORS.BACK_BLUE);
  band.name = "band";
  return band;
}

}  // namespace vt
