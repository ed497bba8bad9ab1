#pragma once
// The catalogue tool's own view of a 7 x 7 board: square types, bonuses and letters as the game
// file stores them. The tool hands boards to the game's move rules to test and score a move.

#include <array>
#include <string>
#include <vector>

#include "foundation/constants.h"

namespace vt::catalogue {

inline constexpr int kSize = constants::GRID_WIDTH;
inline constexpr int kRackHolds = constants::RACK_HOLDS;

// Square types and bonuses, as the game file numbers them.
inline constexpr int kYellow = constants::TT_YELLOW;
inline constexpr int kBlack = constants::TT_BLACK;
inline constexpr int kWhite = constants::TT_WHITE;
inline constexpr int kBlue = constants::TT_BLUE;
inline constexpr int kRed = constants::TT_RED;
inline constexpr int kGreen = constants::TT_GREEN;
inline constexpr int kNoBonus = constants::TS_NONE;
inline constexpr int kDL = constants::TS_DL;
inline constexpr int kDW = constants::TS_DW;
inline constexpr int kTL = constants::TS_TL;
inline constexpr int kTW = constants::TS_TW;

// A square's letter is '\0' while the square is empty.
struct Square {
  int type = kWhite;
  int bonus = kNoBonus;
  char letter = '\0';
  bool operator==(const Square&) const = default;
};

struct Board {
  std::array<Square, kSize * kSize> squares{};

  // Row and column count from 1, as everywhere in the game.
  Square& at(int row, int col) { return squares[(row - 1) * kSize + (col - 1)]; }
  const Square& at(int row, int col) const { return squares[(row - 1) * kSize + (col - 1)]; }
  bool operator==(const Board&) const = default;

  // The letters of every square in row order, '.' for an empty one: a compact key of the board.
  std::string letterKey() const;
};

// A square holds a letter when it has one other than the blank " ".
inline bool holdsLetter(const Square& s) {
  return s.letter != '\0' && s.letter != ' ';
}
// A tile may be laid on an empty white, red or blue square.
inline bool isFree(const Square& s) {
  return s.letter == '\0' && (s.type == kWhite || s.type == kRed || s.type == kBlue);
}

// One tile of a move: the letter laid on square (row, col).
struct Placement {
  int row = 0;
  int col = 0;
  char letter = '\0';
  bool operator==(const Placement&) const = default;
};
using Move = std::vector<Placement>;

// The board with the move's letters written on it.
Board applyMove(const Board& board, const Move& move);
// The queue after a legal move: for each tile, the first entry equal to its letter leaves it.
std::vector<char> consumeQueue(const std::vector<char>& queue, const Move& move);

// A move in the text form of the move lists: tiles as <row><col><letter> joined by blanks, in the
// order they were laid, e.g. "42C 43A 44T".
std::string moveText(const Move& move);
Move parseMoveText(const std::string& text);

}  // namespace vt::catalogue
