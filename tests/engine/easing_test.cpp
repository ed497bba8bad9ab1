/*
 * Checks the easing curves through ease, first at and beyond both ends for the whole list of
 * curves, then at chosen points inside the range.
 */
#include "engine/easing.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

// This list is kept by hand: a curve added to Easing is not covered until it is added here too.
constexpr Easing kAll[] = {
    Easing::Linear,    Easing::InQuad,     Easing::OutQuad,    Easing::InOutQuad,
    Easing::InCubic,   Easing::OutCubic,   Easing::InOutCubic, Easing::InQuart,
    Easing::OutQuart,  Easing::InOutQuart, Easing::InSine,     Easing::OutSine,
    Easing::InOutSine, Easing::InCirc,     Easing::OutCirc,    Easing::InOutCirc,
    Easing::OutInCirc, Easing::InBounce,   Easing::OutBounce,  Easing::InOutBounce,
};

TEST(Easing, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
  for (Easing e : kAll) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_EQ(ease(e, 0), 0.0);
    EXPECT_EQ(ease(e, 1), 1.0);
    // Progress outside 0 to 1 is held at the nearer end, so an overshooting clock cannot push a
    // value past its target.
    EXPECT_EQ(ease(e, -0.5), 0.0);
    EXPECT_EQ(ease(e, 1.5), 1.0);
  }
}

TEST(Easing, CurvesHaveTheirShape) {
  struct Row {
    Easing easing;
    double at;
    double expected;
  };
  // OutSine at 1/3 is sin(30 degrees) = 0.5. OutInCirc at 0.25 is half of OutCirc at 0.5, so
  // sqrt(0.75) / 2 = 0.4330127.
  const Row rows[] = {
      {Easing::Linear, 0.25, 0.25},     {Easing::InQuad, 0.5, 0.25},
      {Easing::OutQuad, 0.5, 0.75},     {Easing::InOutQuad, 0.25, 0.125},
      {Easing::InCubic, 0.5, 0.125},    {Easing::OutCubic, 0.5, 0.875},
      {Easing::InQuart, 0.5, 0.0625},   {Easing::OutQuart, 0.5, 0.9375},
      {Easing::InOutSine, 0.5, 0.5},    {Easing::OutSine, 1.0 / 3, 0.5},
      {Easing::OutInCirc, 0.5, 0.5},    {Easing::OutInCirc, 0.25, 0.4330127},
      {Easing::OutBounce, 1 / 2.75, 1}, {Easing::InBounce, 1 - 1 / 2.75, 0},
      {Easing::InOutCirc, 0.5, 0.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.easing));
    EXPECT_NEAR(ease(row.easing, row.at), row.expected, 1e-6);
  }
}

}  // namespace
}  // namespace vt
