/*
 * Adds a half-opaque black veil and then a blue band to the caller's view, and returns the band so
 * the dialog can place its content by it.
 */
#include "menus/dialogFrame.h"

#include "foundation/constants.h"
#include "graphics/mkBack.h"

namespace vt {

Rect& dialogBand(Engine& engine, const Scaling& layout, Group& view, double top, double height) {
  Rect& veil = mkBack(engine.mapping(), layout, view, Color{0, 0, 0});
  veil.fill.a = 0.5;
  Rect& band = view.add<Rect>(engine.mapping().windowWidth / engine.contentScale() + 20, height);
  // Anchored at its top edge, so y below is the band's top and not its centre.
  band.anchorY = 0;
  band.x = layout.LOCAL_WIDTH / 2;
  band.y = top;
  coverWindow(band, engine.mapping(), {.height = false});
  band.fill = rgba(constants::COLORS.BACK_BLUE);
  band.name = "band";
  return band;
}

}  // namespace vt
