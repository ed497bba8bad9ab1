#pragma once
// Outlines of the filled shapes as polygons, for drawing them as triangles. All outlines are
// convex and run clockwise (on a y-down screen) so that a fan from the centre fills them, and two
// outlines with the same point count make a stroke ring between them.

#include <vector>

namespace vt::sdl {

struct OutlinePoint {
  double x = 0;
  double y = 0;
};

// Points on each quarter arc for a corner or ellipse whose radius spans `radiusPixels` on screen:
// enough that no chord strays more than a fraction of a pixel from the curve.
int arcSegments(double radiusPixels);

// The box with corners rounded by `radius` (clamped to half the shorter side), `segments`
// chords per corner, starting at the end of the top-left arc.
std::vector<OutlinePoint> roundedRectOutline(double x, double y, double width, double height,
                                             double radius, int segments);
// The ellipse inscribed in the box, 4 x `segments` points, starting at the top.
std::vector<OutlinePoint> ellipseOutline(double x, double y, double width, double height,
                                         int segments);

}  // namespace vt::sdl
