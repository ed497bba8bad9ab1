// The board view: cells drawn from a grid and redrawn only where a square changed, where a
// dropped tile lands (the drop box, the tie rule, squares that are always taken) and the flash
// of the empty special squares on the virtual clock.

#include "game/gameGrid.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/shapes.h"
#include "game/gameWorld.h"
#include "model/boardText.h"
#include "support/expectFatal.h"

namespace vt {
namespace {

using namespace constants;
using test::boardFrom;
using test::BoardText;

// Each string is one row and each character one square, top row first. Tests count squares from 1,
// so the first character of the first string is square 1,1.
const BoardText kOpen = {".......", ".......", ".......", ".......",
                         ".......", ".......", "......."};

// The base class builds ui and screen before grid takes them. centre() gives a square's centre in
// the units nearestSquare() takes, and reads it from the drawn cell, so the grid must have been
// updated first.
struct GridWorld : test::GameWorld {
  GameGrid grid{ui, screen};
  Point centre(int row, int col) const {
    const GameCell& cell = grid.getTile(row, col);
    return {cell.absCenterX, cell.absCenterY};
  }
};

// Checks the drawn centres against the layout numbers, at corners and at an inner square where a
// swap of row and column would show.
TEST(GameGrid, CellsStandAtTheirSlotPositionsInContentUnits) {
  GridWorld w;
  w.grid.update(boardFrom(kOpen));
  const Scaling& l = w.layout;
  // Only the first pair names its type; the bare braces after it take that type.
  for (const auto& [row, col] : {std::pair{1, 1}, {1, 7}, {4, 3}, {7, 7}}) {
    // Centre of column 1, then one slot width for each further column: column 3 lies two slot
    // widths to the right. The fixed offset is 1 across but 2 down, so the two formulas are not
    // interchangeable.
    const double x = l.LOCAL_GRID_X + 1 + l.LOCAL_TILE_W / 2 + l.LOCAL_GRID_EDGE_W / 2 +
                     (col - 1) * l.LOCAL_GRIDSLOT_W;
    const double y = l.LOCAL_GRID_Y + 2 + l.LOCAL_TILE_H / 2 + l.LOCAL_GRID_EDGE_H / 2 +
                     (row - 1) * l.LOCAL_GRIDSLOT_H;
    EXPECT_NEAR(w.centre(row, col).x, x, 1e-9) << row << "," << col;
    EXPECT_NEAR(w.centre(row, col).y, y, 1e-9) << row << "," << col;
  }
  // The drop box: the block of squares widened by about half a tile.
  EXPECT_NEAR(w.grid.xlow(), w.centre(1, 1).x - l.LOCAL_TILE_W + 1, 1e-9);
  // Measured from a centre, a full tile width reaches half a tile past that tile's edge. The
  // constant is +1 on both x edges and -1 on both y edges, so the box is shifted a little, not
  // just widened.
  EXPECT_NEAR(w.grid.xhigh(), w.centre(7, 7).x + l.LOCAL_TILE_W + 1, 1e-9);
  EXPECT_NEAR(w.grid.ylow(), w.centre(1, 1).y - l.LOCAL_TILE_H - 1, 1e-9);
  EXPECT_NEAR(w.grid.yhigh(), w.centre(7, 7).y + l.LOCAL_TILE_H - 1, 1e-9);
}

TEST(GameGrid, FirstUpdateDrawsEverySquareWithItsPicture) {
  GridWorld w;
  // Lower case is not always a green tile: q draws as G_Q, but b and r stand for the end and start
  // squares. The 0 in the last corner is the empty marker and draws like a square with no letter.
  DataGrid grid =
      boardFrom({"x......", ".A_#...", "..b.r..", ".q.....", ".......", ".......", "......0"});
  // Scoring squares are set by hand on top of the text board. A start square that also scores has
  // a picture of its own, GS_START_DL, instead of the plain GS_START.
  grid.set(5, 5, TT_WHITE, TS_TW, std::nullopt);
  grid.set(6, 6, TT_RED, TS_DL, std::nullopt);
  w.grid.update(grid);
  const std::map<std::pair<int, int>, std::string> frames = {
      {{1, 2}, "GS_EMPTY"},    {{2, 2}, "Y_A"},      {{2, 3}, "Y_blank"}, {{2, 4}, "Y_black"},
      {{3, 3}, "GS_END"},      {{3, 5}, "GS_START"}, {{4, 2}, "G_Q"},     {{5, 5}, "GS_TW"},
      {{6, 6}, "GS_START_DL"}, {{7, 7}, "GS_EMPTY"}};
  for (const auto& [square, frame] : frames) {
    const GameCell& cell = w.grid.getTile(square.first, square.second);
    // Stops the test here if there is no picture, because the lines below read through it.
    ASSERT_TRUE(cell.contentImage) << frame;
    EXPECT_TRUE(w.shows(*cell.contentImage.get(), frame)) << frame;
    EXPECT_DOUBLE_EQ(cell.contentImage->width, w.layout.LOCAL_TILE_W);
    EXPECT_DOUBLE_EQ(cell.contentImage->height, w.layout.LOCAL_TILE_H);
  }
  // A void square still gets a cell, with its type but without a picture. That is why the count
  // below is 49 cells plus the board back, even with a hole in the board.
  const GameCell& voidCell = w.grid.getTile(1, 1);
  EXPECT_FALSE(voidCell.contentImage);
  EXPECT_EQ(voidCell.ttype, TT_BLACK);
  EXPECT_EQ(w.grid.getTile(2, 2).letter, Letter('A'));
  EXPECT_EQ(w.grid.getTile(6, 6).tscoring, TS_DL);
  // The board back and one cell per square.
  EXPECT_EQ(w.grid.group()->numChildren(), 50u);
  EXPECT_EQ(w.grid.dataGrid(), grid);
}

TEST(GameGrid, UpdateRedrawsOnlyTheSquaresThatChanged) {
  GridWorld w;
  DataGrid grid = boardFrom(kOpen);
  w.grid.update(grid);
  // Kept row by row, so square r,c is at index (r - 1) * 7 + c - 1. Square 3,4 is at 2 * 7 + 3 =
  // 17.
  std::vector<Ref<GameCell>> before;
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) before.push_back(w.grid.getTile(r, c).refAs<GameCell>());
  }
  // An animation left the picture of 1,1 turned and grown; redrawing must not reset it.
  w.grid.getTile(1, 1).contentImage->rotation = 180;
  w.grid.getTile(1, 1).contentImage->xScale = 1.5;

  // Updating with an equal grid must replace no cell at all; the second update, after one letter
  // changed, must replace just that one. The comparison below covers both at once.
  w.grid.update(grid);
  grid.setLetter(3, 4, 'K');
  w.grid.update(grid);
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const bool same =
          before[static_cast<size_t>((r - 1) * 7 + c - 1)].refersTo(&w.grid.getTile(r, c));
      EXPECT_EQ(same, !(r == 3 && c == 4)) << r << "," << c;
    }
  }
  EXPECT_TRUE(w.shows(*w.grid.getTile(3, 4).contentImage.get(), "Y_K"));
  EXPECT_DOUBLE_EQ(w.grid.getTile(1, 1).contentImage->rotation, 180);
  EXPECT_DOUBLE_EQ(w.grid.getTile(1, 1).contentImage->xScale, 1.5);
  // The redrawn cell lies above the others, and nothing was left behind.
  Group& view = *w.grid.group();
  EXPECT_EQ(&view.child(view.numChildren() - 1), &w.grid.getTile(3, 4));
  // Still 49 cells and the back: the old cell of 3,4 left the group when the new one came in.
  EXPECT_EQ(view.numChildren(), 50u);
}

TEST(GameGrid, UpdateWithoutAGridIsFatal) {
  GridWorld w;
  VT_EXPECT_FATAL(w.grid.update(nullptr), "Missing data grid");
}

// Where a tile dropped at a point lands; `at` is a square's centre, moved by (dx, dy).
struct DropCase {
  // Names the case in failure output and, through caseName, in the test's own name.
  const char* what;
  BoardText board;
  std::pair<int, int> at;
  Point offset;
  // Rack tiles already lying on the board, each as slot, row, column. They are not part of the
  // grid, so the search has to be told about them.
  std::vector<TileOnSquare> onBoard;
  // Empty when the drop finds no square.
  std::optional<std::pair<int, int>> lands;
  // GoogleTest finds this by argument lookup and prints the case's name with it in place of the
  // struct's raw bytes.
  friend void PrintTo(const DropCase& c, std::ostream* os) { *os << c.what; }
};

class NearestSquare : public ::testing::TestWithParam<DropCase> {};

// The dragged tile is always slot 1 here, so an entry {1, 4, 4} is the tile itself and leaves 4,4
// free, while {2, 4, 4} blocks it. The choice must carry the exact centre of its square, not the
// point of the drop.
TEST_P(NearestSquare, LandsOnTheNearestFreeSquare) {
  const DropCase& c = GetParam();
  GridWorld w;
  w.grid.update(boardFrom(c.board));
  const Point from = w.centre(c.at.first, c.at.second);
  const auto choice =
      w.grid.nearestSquare(from.x + c.offset.x, from.y + c.offset.y, c.onBoard, /*ownSlot=*/1);
  // Compares only whether there is a landing square; past the return below both sides are known to
  // hold a value.
  ASSERT_EQ(choice.has_value(), c.lands.has_value());
  if (!choice) return;
  EXPECT_EQ(std::pair(choice->row, choice->col), *c.lands);
  EXPECT_EQ((Point{choice->x, choice->y}), w.centre(c.lands->first, c.lands->second));
}

// The question mark only holds the place of the square under test; with() replaces it before the
// board is used.
const BoardText kTaken = {".......", ".......", ".......", "...?...",
                          ".......", ".......", "......."};

// Indexes count from 0 here, so [3][3] is square 4,4. The copy leaves kTaken unchanged for the
// next case.
BoardText with(char square) {
  BoardText board = kTaken;
  board[3][3] = square;
  return board;
}

// Half a slot, so a point lies as far from two neighbouring squares.
constexpr double kHalfSlotX = 37.4 / 2;
// Slots are slightly shorter than wide. From the centre of a taken 4,4 the squares above and below
// are 37.341562 away and those beside it 37.4, so the column wins, and the tie in the column goes
// to the upper square. That is why so many cases land on 3,4.
constexpr double kHalfSlotY = 37.341562 / 2;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    GameGrid, NearestSquare,
    ::testing::Values(
        DropCase{"on a free square", kOpen, {4, 4}, {3, -4}, {}, std::pair{4, 4}},
        DropCase{"between two squares of a column: the upper", kOpen, {4, 4}, {0, kHalfSlotY},
                 {}, std::pair{4, 4}},
        DropCase{"between two squares of a row: the left", kOpen, {4, 4}, {kHalfSlotX, 0}, {},
                 std::pair{4, 4}},
        DropCase{"onto a black # tile", with('#'), {4, 4}, {}, {}, std::pair{3, 4}},
        DropCase{"onto a blank yellow tile", with('_'), {4, 4}, {}, {}, std::pair{3, 4}},
        DropCase{"onto a yellow tile laid before", with('A'), {4, 4}, {}, {}, std::pair{3, 4}},
        DropCase{"onto a green tile", with('g'), {4, 4}, {}, {}, std::pair{3, 4}},
        DropCase{"onto a void square", with('x'), {4, 4}, {}, {}, std::pair{3, 4}},
        DropCase{"onto an empty start square", with('r'), {4, 4}, {}, {}, std::pair{4, 4}},
        DropCase{"onto a square holding the empty marker", with('0'), {4, 4}, {}, {},
                 std::pair{4, 4}},
        DropCase{"onto a square another rack tile covers", kOpen, {4, 4}, {}, {{2, 4, 4}},
                 std::pair{3, 4}},
        DropCase{"onto the square the tile itself covers", kOpen, {4, 4}, {}, {{1, 4, 4}},
                 std::pair{4, 4}},
        DropCase{"over taken squares: however far the nearest free one",
                 {"xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxAxxx", "xxxxxxx", "xxxxxxx", "xxxxxx."},
                 {4, 4}, {}, {}, std::pair{7, 7}},
        DropCase{"no free square on the whole board",
                 {"xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxAxxx", "xxxxxxx", "xxxxxxx", "xxxxxx_"},
                 {4, 4}, {}, {}, std::nullopt}),
    [](const auto& info) { return test::caseName(info.param.what); });
// clang-format on

TEST(GameGrid, TheDropBoxEdgesCountAsOnTheBoard) {
  // Each edge is tried on the line itself, which still lands on the outermost square, and a
  // millionth of a unit outside, which gives nothing although every square is free.
  GridWorld w;
  w.grid.update(boardFrom(kOpen));
  const double midY = w.centre(4, 4).y;
  const double midX = w.centre(4, 4).x;
  struct Edge {
    Point at;
    std::optional<std::pair<int, int>> lands;
  };
  const double e = 1e-6;
  for (const Edge& edge : std::vector<Edge>{
           {{w.grid.xlow(), midY}, std::pair{4, 1}},
           {{w.grid.xhigh(), midY}, std::pair{4, 7}},
           {{midX, w.grid.ylow()}, std::pair{1, 4}},
           {{midX, w.grid.yhigh()}, std::pair{7, 4}},
           {{w.grid.xlow() - e, midY}, std::nullopt},
           {{w.grid.xhigh() + e, midY}, std::nullopt},
           {{midX, w.grid.ylow() - e}, std::nullopt},
           {{midX, w.grid.yhigh() + e}, std::nullopt},
       }) {
    const auto choice = w.grid.nearestSquare(edge.at.x, edge.at.y, {}, 1);
    ASSERT_EQ(choice.has_value(), edge.lands.has_value()) << edge.at.x << "," << edge.at.y;
    if (choice) {
      EXPECT_EQ(std::pair(choice->row, choice->col), *edge.lands);
    }
  }
}

// The pointer leads into the grid's group and is good only while the flash is there, so collect
// anew after each step of the clock.
struct FlashSeen {
  Rect* square;
  std::pair<int, int> cell;
};

// Finds the flashes among the group's children by name and pairs each with the cell at exactly the
// same x and y. One that matches no cell is left out, which the size check in the test would show.
std::vector<FlashSeen> flashes(GridWorld& w) {
  std::vector<FlashSeen> seen;
  Group& view = *w.grid.group();
  for (std::size_t i = 0; i < view.numChildren(); ++i) {
    if (view.child(i).name != "flash") continue;
    // A cast to a reference throws if a child named flash is not a Rect, so the test cannot pass
    // over it.
    auto& square = dynamic_cast<Rect&>(view.child(i));
    for (int r = 1; r <= 7; ++r) {
      for (int c = 1; c <= 7; ++c) {
        const GameCell& cell = w.grid.getTile(r, c);
        if (cell.x == square.x && cell.y == square.y) seen.push_back({&square, {r, c}});
      }
    }
  }
  return seen;
}

TEST(GameGrid, FlashSpecialsFlashesEmptyBonusThenStartThenEndSquares) {
  GridWorld w;
  DataGrid grid =
      boardFrom({"r......", "b......", ".......", ".......", ".......", ".......", "......."});
  grid.set(3, 1, TT_WHITE, TS_DL, std::nullopt);
  grid.set(3, 2, TT_WHITE, TS_DW, std::nullopt);
  grid.set(3, 3, TT_WHITE, TS_TL, std::nullopt);
  grid.set(3, 4, TT_WHITE, TS_TW, std::nullopt);
  grid.set(4, 1, TT_RED, TS_TW, std::nullopt);     // start colour and timing, not the bonus's
  grid.set(4, 2, TT_BLUE, TS_DL, NULL_LETTER[0]);  // the empty marker is still empty
  grid.set(5, 1, TT_WHITE, TS_DL, 'A');            // lettered: no flash
  grid.set(5, 2, TT_RED, TS_NONE, '#');            // a black tile on a start square: no flash
  grid.set(5, 3, TT_BLUE, TS_NONE, 'Z');
  w.grid.update(grid);
  w.grid.flashSpecials();

  // The colour, then the millisecond at which the flash starts to rise. Square 4,1 is both a start
  // and a bonus square and follows the start square's entry.
  const std::map<std::pair<int, int>, std::pair<Color, double>> expected = {
      {{1, 1}, {COLORS.START_RED, 700}}, {{2, 1}, {COLORS.END_BLUE, 1700}},
      {{3, 1}, {COLORS.DL_PURPLE, 0}},   {{3, 2}, {COLORS.DW_PURPLE, 0}},
      {{3, 3}, {COLORS.TL_ORANGE, 0}},   {{3, 4}, {COLORS.TW_ORANGE, 0}},
      {{4, 1}, {COLORS.START_RED, 700}}, {{4, 2}, {COLORS.END_BLUE, 1700}}};
  const auto seen = flashes(w);
  ASSERT_EQ(seen.size(), expected.size());
  for (const FlashSeen& f : seen) {
    ASSERT_TRUE(expected.contains(f.cell)) << f.cell.first << "," << f.cell.second;
    EXPECT_EQ(f.square->fill, rgba(expected.at(f.cell).first));
    EXPECT_DOUBLE_EQ(f.square->width, w.layout.LOCAL_TILE_W);
    // The clock has not moved yet, so even the bonus flashes, which start at 0, are still
    // invisible.
    EXPECT_DOUBLE_EQ(f.square->alpha, 0);
  }
  // Bonus squares: up over 700 ms, down over 700 ms; start squares 700 to 2700 ms; end
  // squares 1700 to 3700 ms.
  auto alphaAt = [&](std::pair<int, int> cell) {
    // Looks the flash up afresh on each call. The -1 for a missing flash cannot be mistaken for a
    // real alpha of 0, which means present but not yet visible.
    for (const FlashSeen& f : flashes(w))
      if (f.cell == cell) return f.square->alpha;
    return -1.0;
  };
  // The groups overlap by halves: as the bonus squares reach their peak the start squares are just
  // beginning.
  w.engine.advance(700);
  EXPECT_DOUBLE_EQ(alphaAt({3, 1}), 1);
  EXPECT_DOUBLE_EQ(alphaAt({1, 1}), 0);
  w.engine.advance(1000);                 // 1700
  EXPECT_DOUBLE_EQ(alphaAt({3, 1}), -1);  // gone at 1400
  EXPECT_DOUBLE_EQ(alphaAt({1, 1}), 1);
  EXPECT_DOUBLE_EQ(alphaAt({2, 1}), 0);
  w.engine.advance(1000);  // 2700
  // The start square's flash is removed at the very end of its fall, the moment the end square is
  // at its peak.
  EXPECT_DOUBLE_EQ(alphaAt({1, 1}), -1);
  EXPECT_DOUBLE_EQ(alphaAt({2, 1}), 1);
  w.engine.advance(1001);  // past 3700
  EXPECT_TRUE(flashes(w).empty());
  // Nothing is left running or drawn: no transition, and the group back to its 50 children.
  EXPECT_EQ(w.engine.transitions().count(), 0u);
  EXPECT_EQ(w.grid.group()->numChildren(), 50u);
}

}  // namespace
}  // namespace vt
