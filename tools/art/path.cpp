/*
 * Builds closed polygons out of lines, curves and ready-made shapes, for a non-zero fill. Points
 * gather in current_ and move to contours_ on `close`, and only contours_ is seen by bounds,
 * copies and transforms. Curves are flattened as they are added. The shape helpers end in
 * `polygon`, which makes the winding clockwise so that overlapping shapes join, and `hole` turns
 * it round so that they cancel.
 */
#include "path.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vt::art {

namespace {

// Must divide by 4 for roundRect, which uses 40 steps a corner, and by 2 for capsule, which uses
// 80 an end.
constexpr int kEllipseSegments = 160;

// Twice the signed area; positive for contours running clockwise on screen (y down).
double signedArea2(const Path::Contour& c) {
  // The square (0,0), (1,0), (1,1), (0,1) sums to 0 + 1 + 1 + 0 = 2, twice its area and positive,
  // so it runs clockwise.
  double sum = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    const Vec2& p = c[i];
    const Vec2& q = c[(i + 1) % c.size()];
    sum += p.x * q.y - q.x * p.y;
  }
  return sum;
}

// Judges each contour by itself, so it would also turn a hole back into a solid. It suits single
// outlines, which is how `polygon` uses it.
Path clockwise(Path path) {
  Path out;
  for (const auto& c : path.contours()) {
    Path one;
    one.moveTo(c.front());
    for (size_t i = 1; i < c.size(); ++i) one.lineTo(c[i]);
    one.close();
    out.add(signedArea2(c) < 0 ? one.reversed() : one);
  }
  return out;
}

}  // namespace

Path& Path::moveTo(Vec2 p) {
  close();
  current_.push_back(p);
  return *this;
}

Path& Path::lineTo(Vec2 p) {
  current_.push_back(p);
  return *this;
}

// Needs a current point to start from. That point is already stored, so the steps begin at 1, and
// the last one, t = 1, lands exactly on `end`.
Path& Path::quadTo(Vec2 control, Vec2 end) {
  const Vec2 start = current_.back();
  for (int i = 1; i <= kCurveSteps; ++i) {
    const double t = double(i) / kCurveSteps;
    const double u = 1 - t;
    current_.push_back(start * (u * u) + control * (2 * u * t) + end * (t * t));
  }
  return *this;
}

Path& Path::cubicTo(Vec2 c1, Vec2 c2, Vec2 end) {
  const Vec2 start = current_.back();
  for (int i = 1; i <= kCurveSteps; ++i) {
    const double t = double(i) / kCurveSteps;
    const double u = 1 - t;
    current_.push_back(start * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) +
                       end * (t * t * t));
  }
  return *this;
}

Path& Path::close() {
  // Fewer than three points enclose no area, so such a contour is dropped without an error.
  if (current_.size() >= 3) contours_.push_back(current_);
  current_.clear();
  return *this;
}

// Closes this path's own open contour first, but an open contour in `other` is not copied.
Path& Path::add(const Path& other) {
  close();
  contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
  return *this;
}

// A mirroring map reverses the winding of solids and holes alike, so holes still cut.
Path Path::transformed(const Affine& m) const {
  Path out;
  for (const auto& c : contours_) {
    Contour t;
    t.reserve(c.size());
    for (const Vec2& p : c) t.push_back(m.apply(p));
    out.contours_.push_back(std::move(t));
  }
  return out;
}

Path Path::reversed() const {
  Path out;
  for (const auto& c : contours_) out.contours_.emplace_back(c.rbegin(), c.rend());
  return out;
}

Path::Bounds Path::bounds() const {
  constexpr double inf = std::numeric_limits<double>::infinity();
  Bounds b{inf, inf, -inf, -inf};
  for (const auto& c : contours_) {
    for (const Vec2& p : c) {
      b.x0 = std::min(b.x0, p.x);
      b.y0 = std::min(b.y0, p.y);
      b.x1 = std::max(b.x1, p.x);
      b.y1 = std::max(b.y1, p.y);
    }
  }
  // Without this an empty path would report infinite bounds, and centring on them would give NaN.
  if (contours_.empty()) b = {0, 0, 0, 0};
  return b;
}

Path rect(double x, double y, double w, double h) {
  return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Path roundRect(double x, double y, double w, double h, double radius) {
  // A 10 x 4 box with radius 3 gets radius 2, so its short ends become half circles and the arcs
  // never cross.
  radius = std::min({radius, w / 2, h / 2});
  if (radius <= 0) return rect(x, y, w, h);
  const int steps = kEllipseSegments / 4;
  std::vector<Vec2> pts;
  // Top right, bottom right, bottom left, top left, to match arcs that start at -90, 0, 90 and 180
  // degrees. The straight sides appear where one arc's last point joins the next arc's first.
  const Vec2 centres[4] = {{x + w - radius, y + radius},
                           {x + w - radius, y + h - radius},
                           {x + radius, y + h - radius},
                           {x + radius, y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    const double start = -90.0 + 90.0 * corner;
    for (int i = 0; i <= steps; ++i) {
      const double a = (start + 90.0 * i / steps) * M_PI / 180.0;
      pts.push_back(
          {centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
    }
  }
  return polygon(pts);
}

Path ellipse(double cx, double cy, double rx, double ry) {
  std::vector<Vec2> pts;
  for (int i = 0; i < kEllipseSegments; ++i) {
    const double a = 2 * M_PI * i / kEllipseSegments;
    pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return polygon(pts);
}

Path polygon(const std::vector<Vec2>& points) {
  Path p;
  if (points.size() < 3) return p;
  p.moveTo(points.front());
  for (size_t i = 1; i < points.size(); ++i) p.lineTo(points[i]);
  p.close();
  return clockwise(p);
}

Path capsule(Vec2 a, Vec2 b, double width) {
  const double r = width / 2;
  const Vec2 d = b - a;
  const double len = std::hypot(d.x, d.y);
  // Points this close give no usable direction, so the shape is just a dot.
  if (len < 1e-9) return circle(a.x, a.y, r);
  const double base = std::atan2(d.y, d.x);
  std::vector<Vec2> pts;
  const int steps = kEllipseSegments / 2;
  for (int i = 0; i <= steps; ++i) {  // round end at b
    const double t = base - M_PI / 2 + M_PI * i / steps;
    pts.push_back({b.x + r * std::cos(t), b.y + r * std::sin(t)});
  }
  for (int i = 0; i <= steps; ++i) {  // round end at a
    const double t = base + M_PI / 2 + M_PI * i / steps;
    pts.push_back({a.x + r * std::cos(t), a.y + r * std::sin(t)});
  }
  return polygon(pts);
}

// Neighbouring capsules overlap at the shared point, and that makes the round join. A single point
// gives an empty path.
Path stroke(const std::vector<Vec2>& points, double width) {
  Path p;
  for (size_t i = 0; i + 1 < points.size(); ++i) p.add(capsule(points[i], points[i + 1], width));
  return p;
}

Path ring(double cx, double cy, double r, double width) {
  Path p = circle(cx, cy, r);
  p.add(hole(circle(cx, cy, r - width)));
  return p;
}

Path arcBand(double cx, double cy, double r, double width, double from, double to) {
  std::vector<Vec2> pts;
  // One step for every two degrees but at least 8, so a 90-degree band gets 45. Here r is the
  // middle of the band, whereas in `ring` it is the outer edge.
  const int steps = std::max(8, int(std::fabs(to - from) / 2));
  const double r0 = r - width / 2;
  const double r1 = r + width / 2;
  for (int i = 0; i <= steps; ++i) {
    const double a = (from + (to - from) * i / steps) * M_PI / 180.0;
    pts.push_back({cx + r1 * std::cos(a), cy + r1 * std::sin(a)});
  }
  // Goes back along the inner edge, so that both edges form one outline with straight ends.
  for (int i = steps; i >= 0; --i) {
    const double a = (from + (to - from) * i / steps) * M_PI / 180.0;
    pts.push_back({cx + r0 * std::cos(a), cy + r0 * std::sin(a)});
  }
  return polygon(pts);
}

Path star(double cx, double cy, double outer, double inner, int points) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    // Tips and notches alternate, 180 / points degrees apart, which is 36 for five points.
    // Starting at -90 puts the first tip at the top.
    const double a = -M_PI / 2 + M_PI * i / points;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return polygon(pts);
}

// Inside a clockwise shape the windings add up to 1 - 1 = 0, which is left unfilled. Where two
// solids overlap, one hole cancels only one of them.
Path hole(const Path& shape) {
  return shape.reversed();
}

}  // namespace vt::art
