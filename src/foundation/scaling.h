/*
 * Computes a screen's layout in two steps. Compile-time constants first build the reference page
 * from one another, so a changed tile size moves the grid, the rack and the play area with it. The
 * constructor then sets the two factors, and the member initialisers multiply the reference values
 * by them through x() and y(). Since the results are const members, a Scaling can be copied but
 * not assigned, and another content size needs another object.
 */
#pragma once
// The layout table: every screen is designed on a 1536 x 2048 portrait reference page, and each
// LOCAL_* value is its reference value scaled to the content area, horizontal values by
// width / 1536 and vertical ones by height / 2048. Computed once; its values are const.

namespace vt {

// The display configuration the engine applies.
inline constexpr int CONTENT_WIDTH = 320;
// 2048 x 320 / 1536 would be 426.67, so the vertical factor is slightly smaller than the
// horizontal one: a tile comes out 34 wide and about 33.95 high.
inline constexpr int CONTENT_HEIGHT = 426;
inline constexpr int FRAMES_PER_SECOND = 30;

class Scaling {
 public:
  // Reference values, in design units on the reference page.
  static constexpr double IPAD_WIDTH = 1536;
  static constexpr double IPAD_HEIGHT = 2048;
  static constexpr double IPAD_TILE = 163.2;
  static constexpr double GRIDSLOT_FACTOR = 1.1;
  // 163.2 x 1.1 = 179.52, the tile plus a tenth of its size.
  static constexpr double IPAD_GRIDSLOT = IPAD_TILE * GRIDSLOT_FACTOR;
  static constexpr double IPAD_GRID_RAW = 7 * IPAD_GRIDSLOT;
  static constexpr double IPAD_GRID_EDGE = 40;
  // Seven slots make 1256.64; the edge is added once, not once per side, giving 1296.64.
  static constexpr double IPAD_GRID = IPAD_GRID_RAW + IPAD_GRID_EDGE;
  // Centres the grid: (1536 - 1296.64) / 2 = 119.68 on either side.
  static constexpr double IPAD_GRID_X = (IPAD_WIDTH - IPAD_GRID) / 2;
  static constexpr double IPAD_GRID_Y = 140;
  static constexpr double IPAD_TITLE_CY = IPAD_GRID_Y / 2;
  static constexpr double IPAD_BOARD_SPACE = 20;
  static constexpr double IPAD_BOARD_BIGSPACE = 40;
  static constexpr double IPAD_DIGIT_WIDTH = 108.8;
  // 140 + 1296.64 + 40 = 1476.64; this 40 is a literal of its own, so changing IPAD_GRID_EDGE does
  // not alter it.
  static constexpr double IPAD_TILE_RACK_Y = IPAD_GRID_Y + IPAD_GRID + 40;
  static constexpr double IPAD_TILE_RACK_SPACER = 60;
  static constexpr double IPAD_TILE_RACK_H = IPAD_TILE * 1.5 + IPAD_TILE_RACK_SPACER * 1.5;
  // Room for eight tiles without gaps, centred: (1536 - 1305.6) / 2 = 115.2.
  static constexpr double IPAD_TILE_RACK_X = (IPAD_WIDTH - 8 * IPAD_TILE) / 2;
  static constexpr double IPAD_PLAY_Y = IPAD_TILE_RACK_Y + IPAD_TILE_RACK_H;
  static constexpr double IPAD_PLAYBAR_H = 140;
  static constexpr double IPAD_FRONT_SPACER = 50;
  static constexpr double IPAD_INSTRUCTION_HEADER = 240;
  static constexpr double IPAD_INSTRUCTION_EXIT_SPACE_X = 40;
  static constexpr double IPAD_INST_BLOCK_W = 180;
  static constexpr double IPAD_INST_BLOCK_H = 180;

  explicit Scaling(double contentWidth = CONTENT_WIDTH, double contentHeight = CONTENT_HEIGHT);

 private:
  // Declared first: the values below are computed from them.
  double xFactor_;
  double yFactor_;
  double x(double reference) const { return reference * xFactor_; }
  double y(double reference) const { return reference * yFactor_; }

 public:
  // Layout values, in content units.
  const double LOCAL_WIDTH = x(IPAD_WIDTH);
  const double LOCAL_HEIGHT = y(IPAD_HEIGHT);
  const double LOCAL_TILE_W = x(IPAD_TILE);
  const double LOCAL_TILE_H = y(IPAD_TILE);
  const double LOCAL_FRONT_SPACER_Y = y(IPAD_FRONT_SPACER);
  const double LOCAL_GRID_X = x(IPAD_GRID_X);
  const double LOCAL_GRID_Y = y(IPAD_GRID_Y);
  const double LOCAL_GRID_W = x(IPAD_GRID);
  const double LOCAL_GRID_H = y(IPAD_GRID);
  const double LOCAL_GRID_RAW_W = x(IPAD_GRID_RAW);
  const double LOCAL_GRID_RAW_H = y(IPAD_GRID_RAW);
  const double LOCAL_GRID_EDGE_W = x(IPAD_GRID_EDGE);
  const double LOCAL_GRID_EDGE_H = y(IPAD_GRID_EDGE);
  const double LOCAL_GRIDSLOT_W = x(IPAD_GRIDSLOT);
  const double LOCAL_GRIDSLOT_H = y(IPAD_GRIDSLOT);
  const double LOCAL_TITLE_CY = y(IPAD_TITLE_CY);
  const double LOCAL_MYMOVE_D1_X = x(IPAD_BOARD_SPACE);
  const double LOCAL_MYMOVE_D2_X = x(IPAD_BOARD_SPACE + IPAD_DIGIT_WIDTH);
  // The three score positions lie one digit width apart and end one board space from the right
  // edge: 1298.4, 1407.2 and 1516 before scaling.
  const double LOCAL_MYSCORE_D1_X = x(IPAD_WIDTH - IPAD_BOARD_SPACE - 2 * IPAD_DIGIT_WIDTH);
  const double LOCAL_MYSCORE_D2_X = x(IPAD_WIDTH - IPAD_BOARD_SPACE - IPAD_DIGIT_WIDTH);
  const double LOCAL_MYSCORE_D3_X = x(IPAD_WIDTH - IPAD_BOARD_SPACE);
  const double LOCAL_TILE_RACK_X = x(IPAD_TILE_RACK_X);
  const double LOCAL_TILE_RACK_Y = y(IPAD_TILE_RACK_Y);
  const double LOCAL_TILE_RACK_H = y(IPAD_TILE_RACK_H);
  const double LOCAL_TILE_RACK_SPACER = y(IPAD_TILE_RACK_SPACER);
  const double LOCAL_PLAY_X_CENTER = x(IPAD_WIDTH / 2);
  // Halfway between the rack's lower end and the page's: (1811.44 + 2048) / 2 = 1929.72, about
  // 401.4 at the default height.
  const double LOCAL_PLAY_Y_CENTER = y((IPAD_PLAY_Y + IPAD_HEIGHT) / 2);
  const double LOCAL_EXIT_X = x(IPAD_BOARD_BIGSPACE);
  const double LOCAL_RECALL_X = x(IPAD_WIDTH - IPAD_BOARD_BIGSPACE);
  const double LOCAL_EXIT_W = x(149);
  const double LOCAL_EXIT_H = y(IPAD_PLAYBAR_H);
  const double LOCAL_INSTRUCTION_HEADER = y(IPAD_INSTRUCTION_HEADER);
  const double LOCAL_INSTRUCTION_EXIT_SPACE_X = x(IPAD_INSTRUCTION_EXIT_SPACE_X);
  const double LOCAL_INST_BLOCK_W = x(IPAD_INST_BLOCK_W);
  const double LOCAL_INST_BLOCK_H = y(IPAD_INST_BLOCK_H);
};

}  // namespace vt
