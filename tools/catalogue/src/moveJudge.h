#pragma once
// The one door through which the catalogue tool asks whether a move is legal, what it scores and
// whether it completes the game. The real judge is the game's own move rules (rulesJudge.h).

#include <string>

#include "board.h"

namespace vt::catalogue {

struct Verdict {
  bool legal = false;
  int score = 0;           // the play's total, without the move-target bonus
  bool completes = false;  // the move covers a blue end square
  std::string text;        // the rules' message when the move is illegal
};

class MoveJudge {
 public:
  virtual ~MoveJudge() = default;
  // movesSoFar: legal moves made before this one.
  virtual Verdict judge(const Board& board, const Move& move, int movesSoFar) const = 0;
};

}  // namespace vt::catalogue
