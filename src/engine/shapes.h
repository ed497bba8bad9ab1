#pragma once
// Filled and outlined shapes: rectangles (plain or with rounded corners) and circles.

#include "engine/display.h"

namespace vt {

class Rect : public DisplayObject {
 public:
  Rect(double width, double height, double cornerRadius = 0)
      : width(width), height(height), cornerRadius(cornerRadius) {}

  double width;
  double height;
  double cornerRadius;
  Rgba fill;                // alpha 0: no fill
  Rgba stroke{0, 0, 0, 0};  // drawn when strokeWidth > 0
  double strokeWidth = 0;

  Box bounds() const override { return anchoredBox(width, height); }

 protected:
  void draw(DrawContext& ctx, const Affine& toContent, double alpha) const override;
};

class Circle : public DisplayObject {
 public:
  explicit Circle(double radius) : radius(radius) {}

  double radius;
  Rgba fill;
  Rgba stroke{0, 0, 0, 0};
  double strokeWidth = 0;
  // A generated fill; set it only where the engine supports fill effects.
  FillEffect effect = FillEffect::None;
  double effectSeed = 0;

  Box bounds() const override { return anchoredBox(2 * radius, 2 * radius); }

 protected:
  void draw(DrawContext& ctx, const Affine& toContent, double alpha) const override;
  bool hitsSelf(Point local) const override;
};

}  // namespace vt
