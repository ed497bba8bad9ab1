#include "engine/sdl/scanline_fill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace vt::sdl {
namespace {

struct Extent {
  double left;
  double right;
};

// Where the horizontal line at `y` crosses a convex polygon, if it does.
std::optional<Extent> crossing(const std::vector<Point>& polygon, double y) {
  double left = std::numeric_limits<double>::infinity();
  double right = -left;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % n];
    if ((a.y <= y) == (b.y <= y)) continue;  // the edge does not span the line
    const double x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
    left = std::min(left, x);
    right = std::max(right, x);
  }
  if (left > right) return std::nullopt;
  return Extent{left, right};
}

// The rows whose pixel centres lie within the polygon's height, clamped to the target.
std::pair<int, int> rowRange(const std::vector<Point>& polygon, int rows) {
  double top = std::numeric_limits<double>::infinity();
  double bottom = -top;
  for (const Point& p : polygon) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  if (!(top <= bottom)) return {0, -1};
  const int first = std::max(0, static_cast<int>(std::ceil(top - 0.5)));
  const int last = std::min(rows - 1, static_cast<int>(std::floor(bottom - 0.5)));
  return {first, last};
}

// Pixels whose centres lie in [left, right], clamped to the target, as one run.
void addRun(double left, double right, int y, int columns, std::vector<PixelRun>& out) {
  const int first = std::max(0, static_cast<int>(std::ceil(left - 0.5)));
  const int last = std::min(columns - 1, static_cast<int>(std::floor(right - 0.5)));
  if (last >= first) out.push_back({first, y, last - first + 1});
}

}  // namespace

void convexRuns(const std::vector<Point>& polygon, int columns, int rows,
                std::vector<PixelRun>& out) {
  const auto [first, last] = rowRange(polygon, rows);
  for (int y = first; y <= last; ++y) {
    if (const auto extent = crossing(polygon, y + 0.5)) {
      addRun(extent->left, extent->right, y, columns, out);
    }
  }
}

void ringRuns(const std::vector<Point>& outer, const std::vector<Point>& inner, int columns,
              int rows, std::vector<PixelRun>& out) {
  const auto [first, last] = rowRange(outer, rows);
  for (int y = first; y <= last; ++y) {
    const auto outside = crossing(outer, y + 0.5);
    if (!outside) continue;
    const auto hole = crossing(inner, y + 0.5);
    if (!hole) {
      addRun(outside->left, outside->right, y, columns, out);
      continue;
    }
    // Pixel centres strictly left of the hole, then strictly right of it.
    addRun(outside->left, std::nextafter(hole->left, -1e300), y, columns, out);
    addRun(std::nextafter(hole->right, 1e300), outside->right, y, columns, out);
  }
}

}  // namespace vt::sdl
