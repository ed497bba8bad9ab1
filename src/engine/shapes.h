#pragma once
// Filled and outlined shapes: rectangles (plain or with rounded corners) and circles.

#include <optional>

#include "engine/content_area.h"
#include "engine/display.h"

namespace vt {

// How a backdrop or cover follows the window. On each axis it follows it is as long as the
// window, in content units or in pixels where that is more, plus the margin, so that centred on
// the content area it reaches over the letter-box bands. `toBottom` makes the height instead run
// from the rect's top edge (its y, with anchorY 0) down to the window's bottom edge, plus the
// margin.
struct WindowCover {
  double margin = 20;
  bool width = true;
  bool height = true;
  bool toBottom = false;
};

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
  // Set for a backdrop or cover (coverWindow): the engine fits it again to the window whenever
  // the window changes size.
  std::optional<WindowCover> windowCover;

  Box bounds() const override { return anchoredBox(width, height); }

 protected:
  void draw(DrawContext& ctx, const Affine& toContent, double alpha) const override;
};

// Makes `rect` a window cover and fits it to the window now; the engine fits it again after every
// resize.
void coverWindow(Rect& rect, const ContentMapping& screen, WindowCover cover = {});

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
