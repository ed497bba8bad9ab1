/*
 * Turns 1-based row and column into an index of one row-by-row array. Writes go through square and
 * reads through tile, and both stop in offBoard when the square is off the board.
 */
#include "model/dataGrid.h"

#include "base/fatal.h"

namespace vt {

using namespace constants;

void DataGrid::offBoard(int row, int col) {
  if (row < 1) fatal("row too low");
  if (row > GRID_HEIGHT) fatal("row too high");
  if (col < 1) fatal("col too low");
  // Callers come here only after onBoard has failed, so three causes ruled out leave this one.
  fatal("col too high");
}

DataTile& DataGrid::square(int row, int col) {
  if (!onBoard(row, col)) offBoard(row, col);
  // Row 2, column 3 is index 1 * 7 + 2 = 9.
  return squares_[static_cast<size_t>((row - 1) * GRID_WIDTH + (col - 1))];
}

void DataGrid::set(int row, int col, int ttype, int scoring, Letter letter) {
  square(row, col).set(ttype, scoring, letter);
}

void DataGrid::setLetter(int row, int col, Letter letter) {
  square(row, col).setLetter(letter);
}

std::tuple<int, int, Letter> DataGrid::get(int row, int col) const {
  return tile(row, col).get();
}

Letter DataGrid::getLetter(int row, int col) const {
  return tile(row, col).getLetter();
}

std::string DataGrid::getHash() const {
  std::string hash;
  for (int row = 1; row <= GRID_HEIGHT; ++row) {
    for (int col = 1; col <= GRID_WIDTH; ++col) {
      const Letter letter = tile(row, col).letter;
      if (!letter) continue;
      hash += std::to_string(row);
      hash += std::to_string(col);
      hash += *letter;
    }
  }
  return hash;
}

}  // namespace vt
