/*
 * Checks how convex outlines and rings become pixels, either as whole horizontal runs or as runs
 * plus edge pixels with a partial cover. Outlines go in with a target size, and the results are
 * compared exactly for boxes and by area for curves. The helpers that add up pixels also catch one
 * given twice, which an area alone could hide.
 */
#include "engine/sdl/scanline_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "engine/sdl/shape_outline.h"

namespace vt::sdl {
namespace {

// ellipseOutline takes a box, hence the corner at centre minus radius; 32 segments per quarter
// turn give 128 points.
std::vector<Point> circle(double cx, double cy, double r) {
  std::vector<Point> points;
  for (const OutlinePoint& p : ellipseOutline(cx - r, cy - r, 2 * r, 2 * r, 32)) {
    points.push_back({p.x, p.y});
  }
  return points;
}

// Every pixel of the runs once; fails the test when a pixel comes twice.
std::set<std::pair<int, int>> pixelsOf(const std::vector<PixelRun>& runs) {
  std::set<std::pair<int, int>> pixels;
  for (const PixelRun& run : runs) {
    for (int x = run.x; x < run.x + run.width; ++x) {
      EXPECT_TRUE(pixels.insert({x, run.y}).second) << "pixel " << x << "," << run.y << " twice";
    }
  }
  return pixels;
}

TEST(ScanlineFill, APixelIsCoveredWhenItsCentreIsInside) {
  std::vector<PixelRun> runs;
  convexRuns({{2, 3}, {12, 3}, {12, 7}, {2, 7}}, 100, 100, runs);
  // Centres lie at half pixels: 2.5 to 11.5 across gives 10 columns from x 2, and 3.5 to 6.5 down
  // gives rows 3 to 6.
  EXPECT_EQ(runs, (std::vector<PixelRun>{{2, 3, 10}, {2, 4, 10}, {2, 5, 10}, {2, 6, 10}}));
  runs.clear();
  // Column 3 has its centre at 3.5, inside the box, but no row centre falls between 3.6 and 4.4.
  convexRuns({{2.6, 3.6}, {4.4, 3.6}, {4.4, 4.4}, {2.6, 4.4}}, 100, 100, runs);  // no centre
  EXPECT_TRUE(runs.empty());
}

TEST(ScanlineFill, ACircleCoversItsAreaWithinAFewPixels) {
  std::vector<PixelRun> runs;
  convexRuns(circle(50, 50, 30), 100, 100, runs);
  const double area = std::numbers::pi * 30 * 30;
  EXPECT_NEAR(static_cast<double>(pixelsOf(runs).size()), area, area * 0.01);
}

TEST(ScanlineFill, ARingLeavesItsHoleAndCoversTheRest) {
  std::vector<PixelRun> outer;
  std::vector<PixelRun> inner;
  std::vector<PixelRun> ring;
  convexRuns(circle(50, 50, 30), 100, 100, outer);
  convexRuns(circle(50, 50, 20), 100, 100, inner);
  ringRuns(circle(50, 50, 30), circle(50, 50, 20), 100, 100, ring);
  const auto ringPixels = pixelsOf(ring);
  const auto holePixels = pixelsOf(inner);
  for (const auto& p : holePixels) EXPECT_FALSE(ringPixels.contains(p));
  // The two sets share no pixel, so a gap or an overlong run at the inner edge would unbalance
  // this sum.
  EXPECT_EQ(ringPixels.size() + holePixels.size(), pixelsOf(outer).size());
}

TEST(ScanlineFill, RunsStayInsideTheTargetAndATurnedSquareKeepsItsArea) {
  std::vector<PixelRun> runs;
  convexRuns({{-50, -50}, {150, -50}, {150, 150}, {-50, 150}}, 40, 30, runs);
  // The outline reaches far past all four sides, so each of the 30 rows is cut to one run of 40.
  EXPECT_EQ(runs.size(), 30u);
  for (const PixelRun& run : runs) EXPECT_EQ(run, (PixelRun{0, run.y, 40}));

  runs.clear();
  // h is half the diagonal, about 28.28, and the area 2 * h * h comes to 1600.
  const double h = 20 * std::numbers::sqrt2;  // a 40 x 40 square turned by 45 degrees
  convexRuns({{50, 50 - h}, {50 + h, 50}, {50, 50 + h}, {50 - h, 50}}, 100, 100, runs);
  EXPECT_NEAR(static_cast<double>(pixelsOf(runs).size()), 1600, 32);  // edges through centres
}

// The covered area of whole runs and edge pixels together; fails when a pixel comes twice.
double coveredArea(const std::vector<PixelRun>& full, const std::vector<PixelCover>& edge) {
  auto pixels = pixelsOf(full);
  double area = static_cast<double>(pixels.size());
  for (const PixelCover& p : edge) {
    // Edge pixels go into the same set as the whole ones, so one listed in both also fails.
    EXPECT_TRUE(pixels.insert({p.x, p.y}).second) << "pixel " << p.x << "," << p.y << " twice";
    EXPECT_GT(p.cover, 0);
    EXPECT_LT(p.cover, 1);
    area += p.cover;
  }
  return area;
}

TEST(ScanlineCoverage, EdgePixelsCarryTheShareOfThemInside) {
  std::vector<PixelRun> full;
  std::vector<PixelCover> edge;
  // A box from x 2.25 to 7.75 over whole rows 3 and 4: columns 3 to 6 whole, 2 and 7 three
  // quarters covered.
  convexCoverage({{2.25, 3}, {7.75, 3}, {7.75, 5}, {2.25, 5}}, 100, 100, full, edge);
  EXPECT_EQ(full, (std::vector<PixelRun>{{3, 3, 4}, {3, 4, 4}}));
  ASSERT_EQ(edge.size(), 4u);
  for (const PixelCover& p : edge) {
    EXPECT_TRUE(p.x == 2 || p.x == 7);
    EXPECT_FLOAT_EQ(p.cover, 0.75f);
  }
  // A circle and a ring keep their areas, and the inside stays whole runs.
  full.clear();
  edge.clear();
  convexCoverage(circle(50, 50, 30), 100, 100, full, edge);
  EXPECT_NEAR(coveredArea(full, edge), std::numbers::pi * 900, 3);
  // The bound is about 377 pixels against an area of about 2827.
  EXPECT_LT(edge.size(), 2 * 2 * std::numbers::pi * 30) << "only the rim is worked out";
  full.clear();
  edge.clear();
  ringCoverage(circle(50, 50, 30.5), circle(50, 50, 28), 100, 100, full, edge);
  EXPECT_NEAR(coveredArea(full, edge), std::numbers::pi * (30.5 * 30.5 - 28 * 28), 3);
  // Clipped to the target like the runs.
  full.clear();
  edge.clear();
  // The centre sits on the target's corner, so only a quarter of the circle, about 86.6 pixels, is
  // left.
  convexCoverage(circle(0, 0, 10.5), 100, 100, full, edge);
  EXPECT_NEAR(coveredArea(full, edge), std::numbers::pi * 10.5 * 10.5 / 4, 2);
}

TEST(ScanlineFill, NothingForAFlatOrEmptyOutline) {
  std::vector<PixelRun> runs;
  convexRuns({}, 100, 100, runs);
  // Two points enclose no area.
  convexRuns({{0, 5}, {50, 5}}, 100, 100, runs);
  EXPECT_TRUE(runs.empty());
}

}  // namespace
}  // namespace vt::sdl
