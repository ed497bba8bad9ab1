/*
 * Turns a picture region and a target box into one textured draw item, which Image adds to the
 * draw list.
 */
#include "engine/image.h"

namespace vt {

DrawItem regionItem(const PictureRegion& region, const Box& box, const Affine& toContent, Rgba tint,
                    double alpha, BlendMode blend) {
  // A 100-unit-wide frame in a 50-unit box gives sx 0.5, so a trim offset of 10 lands at 5. A zero
  // size uses 1 to avoid dividing by zero.
  const double sx = region.fullWidth > 0 ? box.width / region.fullWidth : 1;
  const double sy = region.fullHeight > 0 ? box.height / region.fullHeight : 1;
  DrawItem item;
  item.kind = DrawKind::Texture;
  item.transform = toContent;
  item.box = {box.x + region.placed.x * sx, box.y + region.placed.y * sy, region.placed.width * sx,
              region.placed.height * sy};
  item.fill = {tint.r, tint.g, tint.b, tint.a * alpha};
  item.texture = region.texture;
  item.source = region.source;
  item.blend = blend;
  return item;
}

void Image::draw(DrawContext& ctx, const Affine& toContent, double alpha) const {
  DrawItem item = regionItem(region_, bounds(), toContent, tint, alpha, blend);
  item.clip = ctx.clip;
  ctx.list.add(item);
}

}  // namespace vt
