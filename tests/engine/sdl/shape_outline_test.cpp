/*
 * Checks outline points by geometry instead of by a list of expected places. Outlines must stay in
 * their box, run clockwise and enclose nearly the exact area; chords cut inside a curve, so a
 * small share is allowed.
 */
#include "engine/sdl/shape_outline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vt::sdl {
namespace {

// Twice the signed area; positive for a clockwise outline on a y-down screen.
double twiceArea(const std::vector<OutlinePoint>& points) {
  double sum = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const OutlinePoint& p = points[i];
    // The index wraps, so the last point joins the first and closes the outline.
    const OutlinePoint& q = points[(i + 1) % points.size()];
    sum += p.x * q.y - q.x * p.y;
  }
  return sum;
}

TEST(ShapeOutline, RoundedRectStaysInItsBoxAndCoversTheRightArea) {
  const auto outline = roundedRectOutline(10, 20, 100, 40, 10, 16);
  for (const OutlinePoint& p : outline) {
    EXPECT_GE(p.x, 10 - 1e-9);
    EXPECT_LE(p.x, 110 + 1e-9);
    EXPECT_GE(p.y, 20 - 1e-9);
    EXPECT_LE(p.y, 60 + 1e-9);
  }
  // acos(-1) is pi. Rounding the four corners takes away about 85.8, which leaves about 3914.
  const double exact = 100 * 40 - (4 - std::acos(-1.0)) * 10 * 10;
  EXPECT_NEAR(twiceArea(outline) / 2, exact, exact * 0.005);
}

TEST(ShapeOutline, CornerRadiusIsClampedAndZeroGivesTheSharpBox) {
  const auto sharp = roundedRectOutline(0, 0, 30, 10, 0, 4);
  EXPECT_NEAR(twiceArea(sharp) / 2, 300, 1e-9);
  // The radius 50 is cut to half the height, 5, leaving a 20 by 10 middle and two half circles,
  // about 278.5 in all.
  const auto capsule = roundedRectOutline(0, 0, 30, 10, 50, 16);
  const double exact = 20 * 10 + std::acos(-1.0) * 25;
  EXPECT_NEAR(twiceArea(capsule) / 2, exact, exact * 0.005);
}

TEST(ShapeOutline, EllipseTouchesItsBoxAndHasTheEllipsesArea) {
  const auto outline = ellipseOutline(0, 0, 80, 40, 12);
  // 12 segments for each quarter turn.
  ASSERT_EQ(outline.size(), 48u);
  EXPECT_NEAR(outline[0].x, 40, 1e-9);
  EXPECT_NEAR(outline[0].y, 0, 1e-9);
  const double exact = std::acos(-1.0) * 40 * 20;
  EXPECT_GT(twiceArea(outline), 0);
  EXPECT_NEAR(twiceArea(outline) / 2, exact, exact * 0.01);
}

TEST(ShapeOutline, ArcSegmentsGrowWithTheRadiusWithinBounds) {
  EXPECT_EQ(arcSegments(0), 1);
  EXPECT_EQ(arcSegments(0.5), 1);
  EXPECT_LT(arcSegments(5), arcSegments(50));
  EXPECT_LE(arcSegments(1e6), 32);
}

}  // namespace
}  // namespace vt::sdl
