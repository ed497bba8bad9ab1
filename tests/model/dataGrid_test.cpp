// The board: square bounds and the letter fingerprint.

#include <gtest/gtest.h>

#include "boardText.h"
#include "model/dataGrid.h"
#include "support/expectFatal.h"

namespace vt {

using namespace constants;
namespace {

// Checks a new board, the fingerprint and the square bounds. The fingerprint is built from row
// digit, column digit and letter for each square that has one, so a board without letters gives an
// empty text.
TEST(DataGrid, NewBoardIsWhiteWithoutLettersAndHasAnEmptyFingerprint) {
  const DataGrid grid;
  EXPECT_EQ(grid.get(4, 4), std::make_tuple(TT_WHITE, TS_NONE, Letter{}));
  EXPECT_EQ(grid.getHash(), "");
}

TEST(DataGrid, FingerprintListsEveryPresentLetterRowByRow) {
  DataGrid grid;
  // The later square is set first, to show that the fingerprint follows the board and not the
  // order of setting.
  grid.setLetter(2, 4, 'B');
  grid.setLetter(2, 3, 'A');
  EXPECT_EQ(grid.getHash(), "23A24B");

  const DataGrid marks = test::boardFrom(
      {"_......", ".......", ".......", ".......", ".......", ".......", "#.....Q"});
  // The blank tile at 1,1 counts as a letter, so its space stands between 11 and 71.
  EXPECT_EQ(marks.getHash(), "11 71#77Q");
}

TEST(DataGrid, CodeZeroAndAbsentLettersGiveDifferentFingerprints) {
  DataGrid absent;
  DataGrid codeZero;
  codeZero.setLetter(5, 6, NULL_LETTER[0]);
  EXPECT_EQ(absent.getHash(), "");
  // The zero is added as a char, since adding it as a C string would append nothing.
  EXPECT_EQ(codeZero.getHash(), std::string("56") + '\0');
  EXPECT_NE(absent, codeZero);
}

TEST(DataGrid, SquaresOutsideTheBoardAreFatal) {
  DataGrid grid;
  // The row is checked before the column: 0,0 and 9,9 are wrong in both, and the message names the
  // row.
  const std::pair<std::pair<int, int>, std::string> cases[] = {
      {{0, 1}, "row too low"},  {{8, 1}, "row too high"}, {{1, 0}, "col too low"},
      {{1, 8}, "col too high"}, {{0, 0}, "row too low"},  {{9, 9}, "row too high"}};
  for (const auto& [square, message] : cases) {
    const auto [row, col] = square;
    SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
    VT_EXPECT_FATAL(grid.get(row, col), message);
    VT_EXPECT_FATAL(grid.setLetter(row, col, 'A'), message);
    VT_EXPECT_FATAL(grid.set(row, col, TT_RED, TS_DL, 'A'), message);
    VT_EXPECT_FATAL(grid.getLetter(row, col), message);
  }
  grid.set(7, 7, TT_BLUE, TS_TW, 'Z');
  EXPECT_EQ(grid.get(7, 7), std::make_tuple(TT_BLUE, TS_TW, Letter('Z')));
}

}  // namespace
}  // namespace vt
