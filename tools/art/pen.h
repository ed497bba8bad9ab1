#pragma once

#include "canvas.h"

namespace vt::art {

// Draws shapes given in artwork units onto a canvas through a placement map, so the same
// drawing code renders any frame at any scale at that scale's own resolution.
class Pen {
 public:
  Pen(Canvas& canvas, const Affine& map) : canvas_(&canvas), map_(map) {}

  void fill(const Path& path, const Paint& paint, double opacity = 1) const {
    canvas_->fill(path.transformed(map_), paint.transformed(map_), opacity);
  }

  // Shades every pixel of the canvas with `colourAt`, given points in the pen's own units.
  void shade(const std::function<Color(Vec2)>& colourAt, int samples = 2) const {
    const Affine back = map_.inverse();
    canvas_->shade([&](Vec2 p) { return colourAt(back.apply(p)); }, samples);
  }

  // A pen whose units are mapped by `local` first.
  Pen with(const Affine& local) const { return Pen(*canvas_, map_.after(local)); }

 private:
  Canvas* canvas_;
  Affine map_;
};

}  // namespace vt::art
