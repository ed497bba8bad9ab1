#pragma once
// What the solver found for one game, kept beside its source as <game key>.moves.json: the figures
// of the main file, the gold-star target, and the move lists of the example solutions. The writer
// and the content test replay these move lists through the game's rules.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board.h"
#include "catalogueSource.h"
#include "solver.h"

namespace vt::catalogue {

struct SolvedGame {
  std::string stamp;  // fingerprint of the source text and the word list it was solved with
  bool exhaustive = false;
  std::int64_t solutions = 0;
  int hiScore = 0;
  int loScore = 0;
  int quickest = 0;
  int goldStar = 0;  // 1 for a tutorial game ("GS:TUT")
  std::int64_t positions = 0;
  double seconds = 0;
  double goldShare = 0;        // share of the finished boards that reach the gold star
  int goodMoves = 0;           // fewest moves of a play that reaches the gold star
  std::vector<Play> examples;  // ascending by score, distinct scores, 1 to 6
  Play quickestPlay;
};

std::filesystem::path solvedPath(const GameSource& game);
std::optional<SolvedGame> readSolvedGame(const std::filesystem::path& file);
void writeSolvedGame(const std::filesystem::path& file, const SolvedGame& solved);

// A stable fingerprint (FNV-1a, 64 bits, as hex) of a text.
std::string stampOf(const std::string& text);

// The gold-star target: the source's GS when it has one ("TUT" gives 1), else a good play, not a
// perfect one: the score that the best twentieth of the solutions reach, and at least two of them,
// at most four fifths of the way from the worst solution's score to the best, rounded down to a
// multiple of 5 while that stays above the worst solution's score. More than one finished board
// always reaches it.
int chooseGoldStar(const GameSource& game, const SolveResult& result);

// The share of the finished boards that reach the gold star, and the fewest moves of a play that
// does.
double goldShareOf(const SolveResult& result, int goldStar);
int goodMovesOf(const SolveResult& result, int goldStar);

// The difficulty a game states ("level" of its main file): a tutorial game's is its source's; any
// other game's is computed from measures of its board, harder as fewer finished boards reach the
// gold star, as the gold star asks more of the best score, and as the quickest finish and a
// gold-star play take more moves.
int statedDifficulty(const GameSource& game, const SolvedGame& solved);

// Up to six plays at distinct scores: the worst and the best solution, the cheapest gold star, the
// best quickest play, and scores spread between them.
std::vector<Play> chooseExamples(const SolveResult& result, int goldStar);

}  // namespace vt::catalogue
