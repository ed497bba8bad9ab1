#pragma once

#include <vector>

#include "geometry.h"

namespace vt::art {

// Closed polygonal contours filled with the non-zero rule. Shapes made by the helpers below run
// clockwise on screen (y down) and so add to each other; `hole` reverses a shape so that it cuts
// out of the shapes it lies on.
class Path {
 public:
  using Contour = std::vector<Vec2>;

  Path& moveTo(Vec2 p);
  Path& lineTo(Vec2 p);
  Path& quadTo(Vec2 control, Vec2 end);
  Path& cubicTo(Vec2 c1, Vec2 c2, Vec2 end);
  Path& close();

  Path& add(const Path& other);
  Path transformed(const Affine& m) const;
  Path reversed() const;

  const std::vector<Contour>& contours() const { return contours_; }
  bool empty() const { return contours_.empty(); }

  struct Bounds {
    double x0, y0, x1, y1;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
  };
  Bounds bounds() const;

  // Flattening tolerance in path units; callers drawing at large scales lower it.
  static constexpr int kCurveSteps = 24;

 private:
  std::vector<Contour> contours_;
  Contour current_;
};

Path rect(double x, double y, double w, double h);
Path roundRect(double x, double y, double w, double h, double radius);
Path ellipse(double cx, double cy, double rx, double ry);
inline Path circle(double cx, double cy, double r) {
  return ellipse(cx, cy, r, r);
}
Path polygon(const std::vector<Vec2>& points);
// A thick segment with round ends.
Path capsule(Vec2 a, Vec2 b, double width);
// A thick open polyline with round joins and ends.
Path stroke(const std::vector<Vec2>& points, double width);
// A ring: the circle of radius r less the circle of radius r - width.
Path ring(double cx, double cy, double r, double width);
// An arc band between angles (degrees, 0 = +x, clockwise on screen), with square ends.
Path arcBand(double cx, double cy, double r, double width, double from, double to);
// A five-pointed star, one point straight up.
Path star(double cx, double cy, double outer, double inner, int points = 5);
// Shape cut out of what it is added to.
Path hole(const Path& shape);

}  // namespace vt::art
