#pragma once
// The words a board shows, and whether a board may be handed out: a starting board or an example
// solution shows only words of the list, and none of those kept off the boards the game hands out.

#include <string>
#include <vector>

#include "../../wordlist/wordPolicy.h"
#include "board.h"
#include "solver.h"
#include "wordTrie.h"

namespace vt::catalogue {

// Runs of two or more letters along the board's rows and columns, in upper case.
std::vector<std::string> boardRuns(const Board& board);

// The first run that is no word of the list or is kept off handed-out boards; empty when none is.
std::string unfitRun(const Board& board, const WordTrie& words,
                     const wordpolicy::WordPolicy& policy);

// The result with only the plays whose finished boards may be handed out (the quickest play
// dropped when its board may not); the figures stay those of every finished board.
SolveResult withShownPlays(const Board& start, SolveResult result, const WordTrie& words,
                           const wordpolicy::WordPolicy& policy);

}  // namespace vt::catalogue
