// Placement rules: one line, no gaps, the red start square, attachment to yellow tiles directly or
// through green ones, and the order in which the board is scanned.

#include <gtest/gtest.h>

#include "boardText.h"
#include "model/playLogic.h"
#include "support/expectFatal.h"

namespace vt {

using namespace constants;
namespace {

using test::boardFrom;
using test::BoardText;
using Kind = RuleEvent::Kind;

// Runs PlayLogic::positionLegal on small drawn boards and compares the verdict, the message and
// the event list. Each row of the case table becomes its own parameterised test; separate tests
// cover an empty tile list, the sorting of tiles and the board after the move. The messages stand
// above the table because globals in one file are built in written order, and the table copies
// these strings while it is being built.
const std::string kOneDirection = "Play must be in one direction.";
const std::string kNoGaps = "Played tiles must form single word, no gaps.";
// Expected only with a move count of 0, when the tiles neither cover a red start square nor touch
// anything.
const std::string kFirstMove =
    "Word must be played across red start squares, or attached to yellow tiles already on the "
    "board.";
const std::string kLaterMove = "Word must be attached to yellow tiles already on the board.";
// Expected when a green tile is beside the move and no straight walk through green reaches a
// yellow one. A green tile lying inside the line does not bring it up; that case expects the
// later-move text.
const std::string kGreen =
    "You cannot attach your word to a green tile. Attach to a yellow tile, or play a word from a "
    "yellow tile, through the green tile.";

struct PlacementCase {
  const char* name;
  // Rows run from the top and columns from the left, both counted from 1, so a Y in the fourth
  // place of the third string is square (3, 4).
  BoardText board;
  // Letter, row, column. Several cases list the tiles out of board order on purpose, since the
  // result must not depend on it.
  std::vector<PlacedTile> tiles;
  // Zero makes it a first move, which a red start square can make legal; the same lone tile on an
  // empty board gets the long message with 0 and the short one with 1.
  int moves;
  std::string text;  // empty: legal
  // Compared in order as well as content. Illegal cases expect none, and neither does a first move
  // that is legal only through a red square.
  std::vector<RuleEvent> events;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlacementCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << c.name;
}

// The square is that of the tile attached to, not of the placed tile. The direction is the side of
// the move it lies on, or NONE when it sits inside the line.
RuleEvent attached(const char* direction, int r, int c) {
  return {Kind::ATTACHED, direction, r, c};
}
// Names a green square that a walk passed through. With tiles at (2, 2) and (3, 2), greens at (4,
// 2) and (5, 2) and yellow at (6, 2), the events are the attachment at row 6, then the greens at
// rows 5 and 4.
RuleEvent green(const char* direction, int r, int c) {
  return {Kind::GREEN, direction, r, c};
}

// The rows follow the order of the checks: direction, gaps, red start or direct contact, then
// walks through green. Many boards hold two possible answers so that only one scan order passes.
// For example, tiles at (4, 2) and (4, 3) have yellow at (5, 2) and (3, 3); BELOW at (5, 2) must
// win, because the first square is finished before the second is looked at.
const PlacementCase kCases[] = {
    {"two rows and two columns are not one direction, whatever else is wrong",
     {"r......", ".......", ".......", ".......", ".......", ".......", "......."},
     {{'A', 1, 1}, {'B', 2, 2}},
     0,
     kOneDirection,
     {}},
    {"an empty square between two tiles is a gap",
     {".......", ".......", ".......", ".......", ".......", ".......", "......."},
     {{'A', 4, 1}, {'B', 4, 3}},
     1,
     kNoGaps,
     {}},
    {"a gap is reported before the red start square is looked at",
     {".......", ".......", ".......", "r......", ".......", ".......", "......."},
     {{'A', 4, 1}, {'B', 4, 3}},
     0,
     kNoGaps,
     {}},
    {"a blank yellow tile does not fill a gap",
     {".......", ".......", ".......", "._.....", ".......", ".......", "......."},
     {{'A', 4, 1}, {'B', 4, 3}},
     1,
     kNoGaps,
     {}},
    {"a code-0 letter does not fill a gap",
     {".......", ".......", ".......", ".0.....", ".......", ".......", "......."},
     {{'A', 4, 1}, {'B', 4, 3}},
     1,
     kNoGaps,
     {}},
    {"a yellow tile inside the line fills the gap and attaches the move",
     {".......", ".......", ".......", ".X.....", ".......", ".......", "......."},
     {{'B', 4, 3}, {'A', 4, 1}},
     1,
     "",
     {attached("NONE", 4, 2)}},
    {"a black tile inside the line fills the gap and attaches like a yellow one",
     {".......", ".......", ".......", ".#.....", ".......", ".......", "......."},
     {{'A', 4, 1}, {'B', 4, 3}},
     1,
     "",
     {attached("NONE", 4, 2)}},
    {"a green tile fills the gap but is passed over, neighbours and all",
     {".......", ".......", ".Y.....", ".g.....", ".......", ".......", "......."},
     {{'A', 4, 1}, {'B', 4, 3}},
     3,
     kLaterMove,
     {}},
    {"a first move on a red square is legal with no events though it touches nothing",
     {".......", ".......", ".......", "...r...", ".......", ".......", "......."},
     {{'A', 4, 4}, {'B', 4, 5}},
     0,
     "",
     {}},
    {"a first move touching nothing gets the long message",
     {".......", ".......", ".......", ".......", ".......", ".......", "......."},
     {{'A', 4, 4}},
     0,
     kFirstMove,
     {}},
    {"a later move touching nothing gets the short message",
     {".......", ".......", ".......", ".......", ".......", ".......", "......."},
     {{'A', 4, 4}},
     1,
     kLaterMove,
     {}},
    {"a blank yellow tile beside the move does not attach it",
     {".......", ".......", ".......", "..._...", ".......", ".......", "......."},
     {{'A', 4, 5}},
     2,
     kLaterMove,
     {}},
    {"a single tile looks above first",
     {".......", ".......", "...Y...", "....Z..", ".......", ".......", "......."},
     {{'A', 4, 4}},
     1,
     "",
     {attached("ABOVE", 3, 4)}},
    {"a single tile looks left before right",
     {".......", ".......", ".......", "..Y.Z..", ".......", ".......", "......."},
     {{'A', 4, 4}},
     1,
     "",
     {attached("LEFT", 4, 3)}},
    {"a single tile attaches on its right",
     {".......", ".......", ".......", "....Z..", ".......", ".......", "......."},
     {{'A', 4, 4}},
     1,
     "",
     {attached("RIGHT", 4, 5)}},
    {"across: the first square's below comes before the second square's above",
     {".......", ".......", "..Y....", ".......", ".Z.....", ".......", "......."},
     {{'B', 4, 3}, {'A', 4, 2}},
     1,
     "",
     {attached("BELOW", 5, 2)}},
    {"across: the left end is only looked at from the first square",
     {".......", ".......", ".......", "Y......", ".......", ".......", "......."},
     {{'A', 4, 2}, {'B', 4, 3}},
     1,
     "",
     {attached("LEFT", 4, 1)}},
    {"down: left and right of the first square come before above it",
     {".......", "...Y...", "....Z..", ".......", ".......", ".......", "......."},
     {{'A', 3, 4}, {'B', 4, 4}},
     1,
     "",
     {attached("RIGHT", 3, 5)}},
    {"down: below is only looked at from the last square",
     {".......", ".......", ".......", ".......", "...Y...", ".......", "......."},
     {{'B', 4, 4}, {'A', 3, 4}},
     1,
     "",
     {attached("BELOW", 5, 4)}},
    {"a green neighbour does not stop the scan finding a yellow one",
     {".......", ".......", "..gY...", ".......", ".......", ".......", "......."},
     {{'A', 4, 3}, {'B', 4, 4}},
     1,
     "",
     {attached("ABOVE", 3, 4)}},
    {"a green neighbour with nothing beyond it gets the green message",
     {".......", ".......", "...g...", ".......", ".......", ".......", "......."},
     {{'A', 4, 4}},
     1,
     kGreen,
     {}},
    {"a green square without a letter is no way through",
     {".......", "...Y...", "...%...", ".......", ".......", ".......", "......."},
     {{'A', 4, 4}},
     1,
     kGreen,
     {}},
    {"a green neighbour with a yellow tile straight beyond attaches through it",
     {".......", "...Y...", "...g...", ".......", ".......", ".......", "......."},
     {{'A', 4, 4}},
     0,
     "",
     {attached("ABOVE", 2, 4), green("ABOVE", 3, 4)}},
    {"across: the walks go left, right, then up and down from each tile",
     {".......", ".......", ".......", ".......", "...g...", "...Y...", "......."},
     {{'A', 4, 3}, {'B', 4, 4}},
     1,
     "",
     {attached("BELOW", 6, 4), green("BELOW", 5, 4)}},
    {"down: a walk through two greens lists them from the farthest to the nearest",
     {".......", ".......", ".......", ".g.....", ".g.....", ".Y.....", "......."},
     {{'A', 2, 2}, {'B', 3, 2}},
     1,
     "",
     {attached("BELOW", 6, 2), green("BELOW", 5, 2), green("BELOW", 4, 2)}},
    {"down: the walk up from the first tile is tried before the walk down from the last",
     {"..Y....", "..g....", ".......", ".......", "..g....", "..Y....", "......."},
     {{'A', 3, 3}, {'B', 4, 3}},
     1,
     "",
     {attached("ABOVE", 1, 3), green("ABOVE", 2, 3)}},
    {"a walk that runs off the board fails",
     {"...g...", ".......", ".......", ".......", ".......", ".......", "......."},
     {{'A', 2, 4}},
     1,
     kGreen,
     {}},
};

class PlacementTable : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTable, GivesTheRuleResult) {
  const PlacementCase& c = GetParam();
  // The callback accepts every string, so no word can be turned down and the outcome rests on
  // placement.
  PlayLogic logic(boardFrom(c.board), c.tiles, [](const std::string&) { return true; });
  const RuleResult result = logic.positionLegal(c.moves);
  // The table has no separate verdict field: an empty message means legal, and this line holds the
  // two together.
  EXPECT_EQ(result.legal, c.text.empty());
  EXPECT_EQ(result.text, c.text);
  EXPECT_EQ(result.events, c.events);
}

INSTANTIATE_TEST_SUITE_P(Rules, PlacementTable, ::testing::ValuesIn(kCases), test::ByName());

// The failure comes from the constructor itself; positionLegal is never reached.
TEST(PlacementRules, NoPlacedTilesIsFatal) {
  VT_EXPECT_FATAL(PlayLogic(DataGrid{}, {}, [](const std::string&) { return true; }),
                  "No placed tiles");
}

TEST(PlacementRules, SortsTilesAlongTheLineAndWritesThemOnACopyOfTheBoard) {
  const DataGrid before =
      boardFrom({".......", ".......", ".......", "...r...", ".......", ".......", "......."});
  // Given in the order rows 6, 4, 5, so the sorted result below cannot come from the input order.
  // The A covers the red square at (4, 4), which makes this first move legal.
  PlayLogic logic(before, {{'C', 6, 4}, {'A', 4, 4}, {'B', 5, 4}},
                  [](const std::string&) { return true; });
  ASSERT_TRUE(logic.positionLegal(0).legal);
  const std::vector<PlacedTile> sorted = {{'A', 4, 4}, {'B', 5, 4}, {'C', 6, 4}};
  EXPECT_EQ(logic.sortedTiles(), sorted);
  // The board passed in must keep its old content; the move shows only in afterDataGrid.
  EXPECT_EQ(logic.dataGrid(), before);
  EXPECT_EQ(logic.afterDataGrid().getLetter(5, 4), Letter('B'));
  // The hash spells out row, column and letter for each tile: 44A, 54B, 64C.
  EXPECT_EQ(logic.afterDataGrid().getHash(), "44A54B64C");
}

// Columns 3 and 4 of row 2 are empty, so the move fails on the gap, yet callers can still read the
// sorted tiles and the resulting board.
TEST(PlacementRules, AnIllegalPlacementStillLeavesTheSortedTilesAndTheBoardAfter) {
  PlayLogic logic(DataGrid{}, {{'B', 2, 5}, {'A', 2, 2}}, [](const std::string&) { return true; });
  EXPECT_EQ(logic.positionLegal(0).text, kNoGaps);
  EXPECT_EQ(logic.sortedTiles().front(), (PlacedTile{'A', 2, 2}));
  // Both tiles are on the board after the move even though it was refused, so a filled board is no
  // sign of a legal move.
  EXPECT_EQ(logic.afterDataGrid().getHash(), "22A25B");
}

}  // namespace
}  // namespace vt
