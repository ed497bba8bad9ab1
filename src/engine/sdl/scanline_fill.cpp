#include "engine/sdl/scanline_fill.h"

#include <algorithm>
#include <array>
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

// The least and greatest y of the polygon's points (top > bottom when there are none).
std::pair<double, double> heightOf(const std::vector<Point>& polygon) {
  double top = std::numeric_limits<double>::infinity();
  double bottom = -top;
  for (const Point& p : polygon) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  return {top, bottom};
}

// The rows whose pixel centres lie within the polygon's height, clamped to the target.
std::pair<int, int> rowRange(const std::vector<Point>& polygon, int rows) {
  const auto [top, bottom] = heightOf(polygon);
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

constexpr int kSubRows = 8;

// The crossings of a convex polygon with lines that move down: the edges that span each line
// are kept as the line passes, so a line costs the few edges it meets, not all of them.
class ConvexScan {
 public:
  explicit ConvexScan(const std::vector<Point>& polygon) {
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Point& a = polygon[i];
      const Point& b = polygon[(i + 1) % n];
      if (a.y == b.y) continue;
      edges_.push_back(a.y < b.y ? Edge{a, b} : Edge{b, a});
    }
    std::sort(edges_.begin(), edges_.end(),
              [](const Edge& l, const Edge& r) { return l.top.y < r.top.y; });
  }

  // Where the line at y crosses the polygon; y must not be above the one asked before.
  std::optional<Extent> at(double y) {
    while (next_ < edges_.size() && edges_[next_].top.y <= y) active_.push_back(&edges_[next_++]);
    std::erase_if(active_, [y](const Edge* e) { return e->bottom.y <= y; });
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    for (const Edge* e : active_) {
      const double x =
          e->top.x + (y - e->top.y) * (e->bottom.x - e->top.x) / (e->bottom.y - e->top.y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (left > right) return std::nullopt;
    return Extent{left, right};
  }

 private:
  struct Edge {
    Point top;
    Point bottom;
  };
  std::vector<Edge> edges_;
  std::size_t next_ = 0;
  std::vector<const Edge*> active_;
};

// Where the sub-rows of one pixel row cross a convex polygon.
struct RowCrossing {
  int count = 0;  // sub-rows that cross it
  std::array<Extent, kSubRows> extents{};
  std::array<bool, kSubRows> crosses{};
  double minLeft = 0;
  double maxLeft = 0;
  double minRight = 0;
  double maxRight = 0;

  RowCrossing(ConvexScan& scan, int y) {
    minLeft = minRight = std::numeric_limits<double>::infinity();
    maxLeft = maxRight = -minLeft;
    for (int s = 0; s < kSubRows; ++s) {
      const auto e = scan.at(y + (s + 0.5) / kSubRows);
      crosses[s] = e.has_value();
      if (!e) continue;
      extents[s] = *e;
      ++count;
      minLeft = std::min(minLeft, e->left);
      maxLeft = std::max(maxLeft, e->left);
      minRight = std::min(minRight, e->right);
      maxRight = std::max(maxRight, e->right);
    }
  }

  // The share of pixel column x inside the polygon.
  double cover(int x) const {
    double sum = 0;
    for (int s = 0; s < kSubRows; ++s) {
      if (!crosses[s]) continue;
      sum +=
          std::max(0.0, std::min(x + 1.0, extents[s].right) - std::max<double>(x, extents[s].left));
    }
    return sum / kSubRows;
  }

  // The columns [first, last) that every sub-row covers wholly; empty when there are none.
  std::pair<int, int> inside() const {
    if (count < kSubRows) return {0, 0};
    const int first = static_cast<int>(std::ceil(maxLeft));
    const int last = static_cast<int>(std::floor(minRight));
    return first < last ? std::pair{first, last} : std::pair{0, 0};
  }
  // The columns [first, last) that any sub-row touches.
  std::pair<int, int> span() const {
    return {static_cast<int>(std::floor(minLeft)), static_cast<int>(std::ceil(maxRight))};
  }
};

std::pair<int, int> coverRows(const std::vector<Point>& polygon, int rows) {
  const auto [top, bottom] = heightOf(polygon);
  if (!(top <= bottom)) return {0, -1};
  return {std::max(0, static_cast<int>(std::floor(top))),
          std::min(rows - 1, static_cast<int>(std::ceil(bottom)) - 1)};
}

bool within(int x, std::pair<int, int> range) {
  return x >= range.first && x < range.second;
}

// One row of an outline less an optional hole: whole runs where the outline covers every
// sub-row and the hole none, the covered share everywhere else that either shape touches.
void coverRow(const RowCrossing& outer, const RowCrossing* hole, int y, int columns,
              std::vector<PixelRun>& full, std::vector<PixelCover>& edge) {
  constexpr double kNone = 1.0 / 512;
  const auto inside = outer.inside();
  const auto holeSpan = hole ? hole->span() : std::pair{0, 0};
  const auto holeInside = hole ? hole->inside() : std::pair{0, 0};
  auto [x, end] = outer.span();
  x = std::max(x, 0);
  end = std::min(end, columns);
  while (x < end) {
    if (within(x, inside) && !within(x, holeSpan)) {
      int stop = std::min(inside.second, end);
      if (holeSpan.first > x) stop = std::min(stop, holeSpan.first);
      full.push_back({x, y, stop - x});
      x = stop;
      continue;
    }
    if (within(x, holeInside)) {
      x = holeInside.second;
      continue;
    }
    const double share = outer.cover(x) - (hole ? hole->cover(x) : 0);
    if (share >= 1 - kNone) {
      full.push_back({x, y, 1});
    } else if (share > kNone) {
      edge.push_back({x, y, static_cast<float>(share)});
    }
    ++x;
  }
}

}  // namespace

void convexCoverage(const std::vector<Point>& polygon, int columns, int rows,
                    std::vector<PixelRun>& full, std::vector<PixelCover>& edge) {
  const auto [first, last] = coverRows(polygon, rows);
  ConvexScan scan(polygon);
  for (int y = first; y <= last; ++y) {
    const RowCrossing row(scan, y);
    if (row.count > 0) coverRow(row, nullptr, y, columns, full, edge);
  }
}

void ringCoverage(const std::vector<Point>& outer, const std::vector<Point>& inner, int columns,
                  int rows, std::vector<PixelRun>& full, std::vector<PixelCover>& edge) {
  const auto [first, last] = coverRows(outer, rows);
  ConvexScan outerScan(outer);
  ConvexScan innerScan(inner);
  for (int y = first; y <= last; ++y) {
    const RowCrossing row(outerScan, y);
    const RowCrossing hole(innerScan, y);
    if (row.count > 0) coverRow(row, hole.count > 0 ? &hole : nullptr, y, columns, full, edge);
  }
}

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
