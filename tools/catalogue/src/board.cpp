/*
 * Turns boards and moves into text and back, and works out the board and queue that a move leaves,
 * always on copies.
 */
#include "board.h"

#include <sstream>

#include "base/fatal.h"

namespace vt::catalogue {

// Only letters enter the key, so boards that differ just in square types or bonuses share one.
std::string Board::letterKey() const {
  std::string key(squares.size(), '.');
  for (std::size_t i = 0; i < squares.size(); ++i) {
    if (squares[i].letter != '\0') key[i] = squares[i].letter;
  }
  return key;
}

Board applyMove(const Board& board, const Move& move) {
  Board after = board;
  for (const Placement& p : move) after.at(p.row, p.col).letter = p.letter;
  return after;
}

std::vector<char> consumeQueue(const std::vector<char>& queue, const Move& move) {
  std::vector<char> rest = queue;
  for (const Placement& p : move) {
    for (auto it = rest.begin(); it != rest.end(); ++it) {
      if (*it == p.letter) {
        rest.erase(it);
        // One entry goes per tile, so laying one A from A B A leaves B A. Stopping here also
        // avoids using the iterator that erase has invalidated.
        break;
      }
    }
  }
  return rest;
}

std::string moveText(const Move& move) {
  std::string text;
  for (const Placement& p : move) {
    if (!text.empty()) text += ' ';
    // One digit per coordinate, which holds for rows and columns 1 to 7.
    text += static_cast<char>('0' + p.row);
    text += static_cast<char>('0' + p.col);
    text += p.letter;
  }
  return text;
}

Move parseMoveText(const std::string& text) {
  Move move;
  std::istringstream in(text);
  std::string tile;
  while (in >> tile) {
    if (tile.size() != 3 || tile[0] < '1' || tile[0] > '7' || tile[1] < '1' || tile[1] > '7' ||
        tile[2] < 'A' || tile[2] > 'Z') {
      fatal("Bad tile '" + tile + "' in move '" + text + "'");
    }
    move.push_back({tile[0] - '0', tile[1] - '0', tile[2]});
  }
  if (move.empty()) fatal("Empty move");
  return move;
}

}  // namespace vt::catalogue
