/*
 * Turns rectangles and circles into draw items for the context's list, fits cover rectangles to
 * the window, and tests points against circles. Both kinds of shape share one helper for the
 * common fields and then add their own.
 */
#include "engine/shapes.h"

#include <algorithm>

namespace vt {

namespace {

Rgba faded(Rgba c, double alpha) {
  return {c.r, c.g, c.b, c.a * alpha};
}

DrawItem shapeItem(DrawKind kind, const Box& box, const Affine& toContent, double alpha, Rgba fill,
                   Rgba stroke, double strokeWidth, const DrawContext& ctx) {
  DrawItem item;
  item.kind = kind;
  item.transform = toContent;
  item.box = box;
  item.fill = faded(fill, alpha);
  // Without a width the stroke is cleared whatever its colour, so undrawn outlines give identical
  // items.
  item.stroke = strokeWidth > 0 ? faded(stroke, alpha) : Rgba{0, 0, 0, 0};
  item.strokeWidth = strokeWidth > 0 ? strokeWidth : 0;
  item.clip = ctx.clip;
  return item;
}

}  // namespace

void coverWindow(Rect& rect, const ContentMapping& screen, WindowCover cover) {
  // Remembered on the rectangle so that it can be fitted again later.
  rect.windowCover = cover;
  const double scale = screen.scale > 0 ? screen.scale : 1;
  // The larger of the two lengths: 1000 pixels give 2000 at scale 0.5, but stay 1000 at scale 2.
  const auto across = [scale](int pixels) { return std::max<double>(pixels, pixels / scale); };
  if (cover.width) rect.width = across(screen.windowWidth) + cover.margin;
  if (cover.toBottom) {
    // With a window 960 high, offset 80 and scale 2, the bottom is at 440; a rectangle at y 40
    // becomes 400 high plus the margin. One starting below the bottom gets the margin alone.
    const double bottom = (screen.windowHeight - screen.offsetY) / scale;
    rect.height = std::max(bottom - rect.y, 0.0) + cover.margin;
  } else if (cover.height) {
    rect.height = across(screen.windowHeight) + cover.margin;
  }
}

void Rect::draw(DrawContext& ctx, const Affine& toContent, double alpha) const {
  DrawItem item =
      shapeItem(DrawKind::Rect, bounds(), toContent, alpha, fill, stroke, strokeWidth, ctx);
  item.cornerRadius = cornerRadius;
  ctx.list.add(item);
}

void Circle::draw(DrawContext& ctx, const Affine& toContent, double alpha) const {
  DrawItem item =
      shapeItem(DrawKind::Circle, bounds(), toContent, alpha, fill, stroke, strokeWidth, ctx);
  item.effect = effect;
  item.effectSeed = effectSeed;
  ctx.list.add(item);
}

bool Circle::hitsSelf(Point local) const {
  const Box box = bounds();
  // The box is two radii wide, so the centre lies one radius in from its corner. Points exactly on
  // the rim count as hits.
  const double dx = local.x - (box.x + radius);
  const double dy = local.y - (box.y + radius);
  return dx * dx + dy * dy <= radius * radius;
}

}  // namespace vt
