#pragma once
// Plays a game by its rules and finds its solutions. A solution is a distinct finished board: the
// letters on the squares when a move first covers a blue end square. Its score is the best final
// score (move-target bonus included) of any order of legal moves that arrives at that board.
// See README.md for how the search is bounded.

#include <cstdint>
#include <vector>

#include "board.h"
#include "moveGenerator.h"
#include "moveJudge.h"

namespace vt::catalogue {

inline constexpr int kMoveTargetBonus = 50;

struct Play {
  std::vector<Move> moves;
  int score = 0;  // final score, bonus included
};

struct SolveResult {
  bool exhaustive = false;  // every reachable board was searched
  int quickest = 0;         // fewest moves that complete the game (0: none found)
  Play quickestPlay;        // the best scoring play of that many moves
  std::int64_t solutions = 0;
  int hiScore = 0;
  int loScore = 0;
  std::vector<Play> plays;  // the best play of each solution found, highest score first
  std::int64_t positions = 0;
};

struct SolveLimits {
  std::int64_t positions = 5'000'000;  // boards expanded, over both phases
};

// queue: the game's letter queue; the rack holds its first eight letters.
SolveResult solve(const Board& board, const std::vector<char>& queue,
                  const MoveGenerator& generator, const MoveJudge& judge,
                  const SolveLimits& limits);

// The final score of a play: the rules' scores of its moves, plus the bonus when it completes the
// game within the move target. Every move must take its letters from the rack, be legal, and
// only the last may complete the game; anything else is fatal. The finished board and the queue
// left over are handed back when asked for.
int replayScore(const Board& board, const std::vector<char>& queue, const std::vector<Move>& moves,
                int moveTarget, const MoveJudge& judge, Board* finished = nullptr,
                std::vector<char>* rest = nullptr);

// True when the move's letters are all on the rack (the queue's first eight letters).
bool onRack(const std::vector<char>& queue, const Move& move);

}  // namespace vt::catalogue
