#pragma once
// Proposes the moves a rack could make on a board: every run of tiles along one row or column
// whose word along the line is in the word list, whose cross words are in it too, and that
// touches a letter or covers a red square, plus every single tile next to a letter or on a red
// square. The proposals are a superset of the legal moves; the game's rules decide.

#include <vector>

#include "board.h"
#include "wordTrie.h"

namespace vt::catalogue {

class MoveGenerator {
 public:
  explicit MoveGenerator(const WordTrie& words) : words_(words) {}

  // rack: the letters on the rack ("#" tiles cannot be laid and are passed over).
  std::vector<Move> candidates(const Board& board, const std::vector<char>& rack) const;

 private:
  const WordTrie& words_;
};

}  // namespace vt::catalogue
