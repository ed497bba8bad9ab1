/*
 * Carries an item's box through its transform corner by corner, so rotation and scale are kept.
 */
#include "engine/draw_list.h"

namespace vt {

Quad contentQuad(const DrawItem& item) {
  const Box& b = item.box;
  const Affine& t = item.transform;
  return Quad{{t.apply({b.x, b.y}), t.apply({b.x + b.width, b.y}),
               t.apply({b.x + b.width, b.y + b.height}), t.apply({b.x, b.y + b.height})}};
}

}  // namespace vt
