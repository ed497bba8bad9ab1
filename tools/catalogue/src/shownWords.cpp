/*
 * Collects the letter runs a board shows and uses them to drop plays that end on an unfit board.
 * withShownPlays() replays each play from the starting board, and unfitRun() decides by the first
 * run that fails.
 */
#include "shownWords.h"

#include <algorithm>

namespace vt::catalogue {

std::vector<std::string> boardRuns(const Board& board) {
  std::vector<std::string> runs;
  for (int line = 1; line <= kSize; ++line) {
    for (bool across : {true, false}) {
      std::string run;
      // Goes one step past the edge, where s is null, so that a run reaching the last square is
      // closed too.
      for (int i = 1; i <= kSize + 1; ++i) {
        const Square* s = i <= kSize ? &(across ? board.at(line, i) : board.at(i, line)) : nullptr;
        if (s && holdsLetter(*s)) {
          run += s->letter;
          continue;
        }
        if (run.size() >= 2) runs.push_back(run);
        run.clear();
      }
    }
  }
  return runs;
}

std::string unfitRun(const Board& board, const WordTrie& words,
                     const wordpolicy::WordPolicy& policy) {
  for (const std::string& run : boardRuns(board)) {
    if (!words.contains(run) || !policy.isShown(wordpolicy::lowerCase(run))) return run;
  }
  return {};
}

SolveResult withShownPlays(const Board& start, SolveResult result, const WordTrie& words,
                           const wordpolicy::WordPolicy& policy) {
  const auto unfit = [&](const Play& play) {
    Board board = start;
    for (const Move& m : play.moves) board = applyMove(board, m);
    return !unfitRun(board, words, policy).empty();
  };
  // The remaining plays keep their order, so a list sorted by score stays sorted.
  std::erase_if(result.plays, unfit);
  // An empty move list marks the play as dropped; chooseExamples() tests for that.
  if (unfit(result.quickestPlay)) result.quickestPlay = Play{};
  return result;
}

}  // namespace vt::catalogue
