/*
 * Turns rounded boxes and ellipses into lists of points by stepping an angle clockwise from the
 * top. The caller picks the number of chords per quarter turn, for which arcSegments gives a count
 * that suits the size on screen.
 */
#include "engine/sdl/shape_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vt::sdl {

int arcSegments(double radiusPixels) {
  // A chord of angle t misses the arc by r (1 - cos(t / 2)); keep that near a third of a pixel.
  if (!(radiusPixels > 1)) return 1;
  // For a radius of 10, acos(0.967) is about 0.258, so a chord may span 0.515 radians; a quarter
  // turn holds 3.05 of these, rounded up to 4.
  const double angle = 2 * std::acos(std::max(0.0, 1 - 0.33 / radiusPixels));
  const int segments = static_cast<int>(std::ceil(std::numbers::pi / 2 / angle));
  // The cap takes hold at a radius of roughly 1,100 pixels; beyond it chords stray further from
  // the arc.
  return std::clamp(segments, 1, 32);
}

std::vector<OutlinePoint> roundedRectOutline(double x, double y, double width, double height,
                                             double radius, int segments) {
  // A 40 x 20 box with radius 15 gets 10, so neighbouring arcs meet without crossing.
  const double r = std::clamp(radius, 0.0, std::min(width, height) / 2);
  segments = std::max(segments, 1);
  // Arc centres clockwise from top-right, each arc sweeping a quarter turn from its start angle.
  const OutlinePoint centres[4] = {{x + width - r, y + r},
                                   {x + width - r, y + height - r},
                                   {x + r, y + height - r},
                                   {x + r, y + r}};
  std::vector<OutlinePoint> points;
  points.reserve(4 * (segments + 1));
  for (int corner = 0; corner < 4; ++corner) {
    const double start = -std::numbers::pi / 2 + corner * std::numbers::pi / 2;
    // Both ends of the arc are included. With radius 0 the points of a corner coincide but still
    // number segments + 1, so sharp and rounded outlines can be paired point by point.
    for (int i = 0; i <= segments; ++i) {
      const double angle = start + (std::numbers::pi / 2) * i / segments;
      points.push_back(
          {centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)});
    }
  }
  return points;
}

std::vector<OutlinePoint> ellipseOutline(double x, double y, double width, double height,
                                         int segments) {
  segments = std::max(segments, 1);
  const double rx = width / 2;
  const double ry = height / 2;
  const int count = 4 * segments;
  std::vector<OutlinePoint> points;
  points.reserve(count);
  // Stops short of the full turn, which would repeat the first point.
  for (int i = 0; i < count; ++i) {
    const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / count;
    points.push_back({x + rx + rx * std::cos(angle), y + ry + ry * std::sin(angle)});
  }
  return points;
}

}  // namespace vt::sdl
