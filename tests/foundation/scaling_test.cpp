/*
 * Pins the layout table computed from a content size, 320 by 426 unless another is given. One test
 * compares the values with fixed numbers, the others check relations that must hold between them,
 * so a changed ratio shows up either as a wrong row or as a broken sum.
 */
#include "foundation/scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

namespace vt {
namespace {

// The expected values are written to three decimals, so the computed ones are rounded the same way
// before comparing.
double threeDecimals(double value) {
  return std::round(value * 1000) / 1000;
}

TEST(Scaling, LayoutValuesAtTheContentArea) {
  const Scaling s;
  const std::pair<double, double> values[] = {
      {s.LOCAL_WIDTH, 320},
      {s.LOCAL_HEIGHT, 426},
      {s.LOCAL_TILE_W, 34.0},
      {s.LOCAL_TILE_H, 33.947},
      {s.LOCAL_FRONT_SPACER_Y, 10.4},
      {s.LOCAL_GRID_X, 24.933},
      {s.LOCAL_GRID_Y, 29.121},
      {s.LOCAL_GRID_W, 270.133},
      {s.LOCAL_GRID_H, 269.711},
      {s.LOCAL_GRID_RAW_W, 261.8},
      {s.LOCAL_GRID_RAW_H, 261.391},
      {s.LOCAL_GRID_EDGE_W, 8.333},
      {s.LOCAL_GRID_EDGE_H, 8.32},
      {s.LOCAL_GRIDSLOT_W, 37.4},
      {s.LOCAL_GRIDSLOT_H, 37.342},
      {s.LOCAL_TITLE_CY, 14.561},
      {s.LOCAL_MYMOVE_D1_X, 4.167},
      {s.LOCAL_MYMOVE_D2_X, 26.833},
      {s.LOCAL_MYSCORE_D1_X, 270.5},
      {s.LOCAL_MYSCORE_D2_X, 293.167},
      {s.LOCAL_MYSCORE_D3_X, 315.833},
      {s.LOCAL_TILE_RACK_X, 24.0},
      {s.LOCAL_TILE_RACK_Y, 307.153},
      {s.LOCAL_TILE_RACK_H, 69.641},
      {s.LOCAL_TILE_RACK_SPACER, 12.48},
      {s.LOCAL_PLAY_X_CENTER, 160},
      {s.LOCAL_PLAY_Y_CENTER, 401.397},
      {s.LOCAL_EXIT_X, 8.333},
      {s.LOCAL_RECALL_X, 311.667},
      {s.LOCAL_EXIT_W, 31.042},
      {s.LOCAL_EXIT_H, 29.121},
      {s.LOCAL_INSTRUCTION_HEADER, 49.922},
      {s.LOCAL_INSTRUCTION_EXIT_SPACE_X, 8.333},
      {s.LOCAL_INST_BLOCK_W, 37.5},
      {s.LOCAL_INST_BLOCK_H, 37.441},
  };
  for (std::size_t i = 0; i < std::size(values); ++i) {
    EXPECT_DOUBLE_EQ(threeDecimals(values[i].first), values[i].second) << "row " << i;
  }
}

TEST(Scaling, RackAndBoardAreCentredAcrossTheContentWidth) {
  const Scaling s;
  // Eight tiles of 34 and a margin of 24 on both sides: 272 + 48 = 320.
  EXPECT_NEAR(8 * s.LOCAL_TILE_W + 2 * s.LOCAL_TILE_RACK_X, s.LOCAL_WIDTH, 1e-9);
  EXPECT_NEAR(2 * s.LOCAL_GRID_X + s.LOCAL_GRID_W, s.LOCAL_WIDTH, 1e-9);
  // Tiles are slightly wider than high, 34.0 against 33.947, so the two sizes must not be swapped.
  EXPECT_NE(threeDecimals(s.LOCAL_TILE_H), threeDecimals(s.LOCAL_TILE_W));
}

TEST(Scaling, FollowsTheContentSize) {
  // Twice 320 by 426, so lengths double: the tile width goes from 34 to 68.
  const Scaling doubled(640, 852);
  EXPECT_NEAR(doubled.LOCAL_TILE_W, 68.0, 1e-9);
  EXPECT_NEAR(doubled.LOCAL_GRID_Y, 2 * Scaling().LOCAL_GRID_Y, 1e-9);
  static_assert(!std::is_copy_assignable_v<Scaling>, "the layout table is read-only");
}

}  // namespace
}  // namespace vt
