#pragma once
// Plain geometry of the content area: points, boxes, colours and 2D affine transforms.

namespace vt {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

// An axis-aligned box: top-left corner and size.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool operator==(const Box&) const = default;
  bool contains(Point p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
};

// Red, green, blue and alpha, each 0..1.
struct Rgba {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;
  bool operator==(const Rgba&) const = default;
};

// Any red-green-blue colour (the game's constants among them) with an alpha.
template <class Rgb>
constexpr Rgba rgba(const Rgb& colour, double alpha = 1) {
  return {colour.r, colour.g, colour.b, alpha};
}

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine rotationDegrees(double degrees);

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This transform applied after `inner`.
  Affine operator*(const Affine& inner) const;
  // The inverse; a degenerate transform (zero scale) has none and gives the identity.
  Affine inverse() const;
  bool invertible() const;
  bool operator==(const Affine&) const = default;
};

}  // namespace vt
