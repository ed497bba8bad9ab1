#pragma once
// The 7 x 7 board, addressed [row][col] from 1; row 1 is the top, column 1 the left.

#include <array>
#include <cstddef>
#include <string>
#include <tuple>

#include "model/dataTile.h"

namespace vt {

class DataGrid {
 public:
  // Every square white, no bonus, no letter.
  DataGrid() = default;

  // Each checks the square first: "row too low", "row too high", "col too low", "col too high".
  void set(int row, int col, int ttype, int scoring, Letter letter);
  void setLetter(int row, int col, Letter letter);
  std::tuple<int, int, Letter> get(int row, int col) const;
  Letter getLetter(int row, int col) const;
  const DataTile& tile(int row, int col) const {
    if (!onBoard(row, col)) offBoard(row, col);
    return squares_[static_cast<std::size_t>((row - 1) * constants::GRID_WIDTH + (col - 1))];
  }

  // Row, column and letter of every square whose letter is present (code 0, " " and "#"
  // included), row by row: "23A24B" for A at 2,3 and B at 2,4.
  std::string getHash() const;

  static bool onBoard(int row, int col) {
    return row >= 1 && row <= constants::GRID_HEIGHT && col >= 1 && col <= constants::GRID_WIDTH;
  }

  bool operator==(const DataGrid&) const = default;

 private:
  // The fatal error for a square off the board.
  [[noreturn]] static void offBoard(int row, int col);
  DataTile& square(int row, int col);

  std::array<DataTile, constants::GRID_WIDTH * constants::GRID_HEIGHT> squares_{};
};

}  // namespace vt
