#pragma once
// Convex polygons in pixel coordinates turned into runs of whole pixels, one row at a time. A
// pixel belongs to the shape when its centre lies inside. Filling a shape as runs costs one
// write per covered pixel, where triangles cost a test for every pixel of each one's bounding
// box, and gives the same pixels whatever renderer draws the runs.

#include <vector>

#include "engine/geometry.h"

namespace vt::sdl {

// Pixels [x, x + width) of row y.
struct PixelRun {
  int x = 0;
  int y = 0;
  int width = 0;
  bool operator==(const PixelRun&) const = default;
};

// A pixel on a shape's edge, `cover` the share of it inside the shape (0..1).
struct PixelCover {
  int x = 0;
  int y = 0;
  float cover = 0;
};

// The runs of a convex polygon, within rows 0..rows-1 and columns 0..columns-1.
void convexRuns(const std::vector<Point>& polygon, int columns, int rows,
                std::vector<PixelRun>& out);
// The runs between a convex outline and a convex hole inside it.
void ringRuns(const std::vector<Point>& outer, const std::vector<Point>& inner, int columns,
              int rows, std::vector<PixelRun>& out);

// Anti-aliased fills: the runs of pixels wholly inside the shape, and every pixel on its edge
// with the share of it that is covered (exact across, on 8 sub-rows down). Only the edges are
// worked out pixel by pixel; the inside stays whole runs.
void convexCoverage(const std::vector<Point>& polygon, int columns, int rows,
                    std::vector<PixelRun>& full, std::vector<PixelCover>& edge);
// The same between a convex outline and a convex hole inside it.
void ringCoverage(const std::vector<Point>& outer, const std::vector<Point>& inner, int columns,
                  int rows, std::vector<PixelRun>& full, std::vector<PixelCover>& edge);

}  // namespace vt::sdl
