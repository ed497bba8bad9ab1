/*
 * Builds, composes and inverts affine transforms, with the linear part and the offset handled
 * together.
 */
#include "engine/geometry.h"

#include <cmath>
#include <numbers>

namespace vt {

Affine Affine::rotationDegrees(double degrees) {
  const double radians = degrees * std::numbers::pi / 180.0;
  const double cs = std::cos(radians);
  const double sn = std::sin(radians);
  // With y pointing down, 90 degrees sends (1, 0) to (0, 1), a clockwise turn.
  return {cs, sn, -sn, cs, 0, 0};
}

Affine Affine::operator*(const Affine& in) const {
  return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
          b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

bool Affine::invertible() const {
  return std::abs(a * d - b * c) > 1e-12;
}

Affine Affine::inverse() const {
  const double det = a * d - b * c;
  if (std::abs(det) <= 1e-12) return {};
  const double ia = d / det;
  const double ib = -b / det;
  const double ic = -c / det;
  const double id = a / det;
  // The offset is undone through the inverted linear part: scale 2 with tx 10 gives scale 0.5 with
  // tx -5.
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace vt
