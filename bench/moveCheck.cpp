// Move check: positionLegal + wordLegal + wordScoring on a mid-game board, with the shipped word
// list, for a move of three tiles and one of seven. Run by hand:
// build/default/bench/bench_moveCheck --benchmark_repetitions=9
// --benchmark_report_aggregates_only=true (the median row is the figure).

#include <benchmark/benchmark.h>

#include "foundation/dictionary.h"
#include "foundation/files.h"
#include "model/playLogic.h"

namespace {

using namespace vt;
using namespace vt::constants;

const Dictionary& shippedWords() {
  static const Dictionary words = [] {
    const DebugLog log([] { return 0.0; });
    const Files files(VT_SOURCE_RESOURCES, VT_SOURCE_RESOURCES, log);
    return loadDictionary(files, log);
  }();
  return words;
}

// A board some moves into a game: yellow words on it, a green tile, bonus squares. A red start
// square, when given, goes at row 4, column 1.
DataGrid midGameBoard(bool redOnRowFour) {
  DataGrid grid;
  const char* rows[7] = {"x.STAR.", ".......", "..AN...", "r......",
                         "...G...", "......b", "......."};
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const char ch = rows[r - 1][c - 1];
      if (ch == 'x') grid.set(r, c, TT_BLACK, TS_NONE, std::nullopt);
      if (ch == 'r' && redOnRowFour) grid.set(r, c, TT_RED, TS_NONE, std::nullopt);
      if (ch == 'b') grid.set(r, c, TT_BLUE, TS_NONE, std::nullopt);
      if (ch == 'G') grid.set(r, c, TT_GREEN, TS_NONE, 'G');
      if (ch >= 'A' && ch <= 'Z' && ch != 'G') grid.set(r, c, TT_YELLOW, TS_NONE, ch);
    }
  }
  grid.set(4, 3, TT_WHITE, TS_DL, std::nullopt);
  grid.set(4, 5, TT_WHITE, TS_DW, std::nullopt);
  return grid;
}

// The whole move check of the game screen's PLAY, on the shipped word list.
void checkMove(benchmark::State& state, const DataGrid& board,
               const std::vector<PlacedTile>& tiles) {
  const WordCheck isWord(shippedWords());
  int total = 0;
  for (auto _ : state) {
    PlayLogic rules(board, tiles, isWord);
    const bool legal = rules.positionLegal(5).legal && rules.wordLegal().legal;
    if (!legal) {
      state.SkipWithError("the benchmark move is not legal");
      break;
    }
    total += rules.wordScoring().totalScore;
    benchmark::DoNotOptimize(total);
  }
}

// T O P under A N: the words AT, NO and TOP.
void BM_MoveCheck(benchmark::State& state) {
  checkMove(state, midGameBoard(true), {{'T', 4, 3}, {'O', 4, 4}, {'P', 4, 5}});
}
BENCHMARK(BM_MoveCheck);

// A B S O L V E across row 4, attached to the A and N above it: the words ABSOLVE, AS and NOG
// (through the green G), the tiles placed out of order.
void BM_MoveCheckSevenTiles(benchmark::State& state) {
  checkMove(
      state, midGameBoard(false),
      {{'O', 4, 4}, {'A', 4, 1}, {'B', 4, 2}, {'S', 4, 3}, {'L', 4, 5}, {'V', 4, 6}, {'E', 4, 7}});
}
BENCHMARK(BM_MoveCheckSevenTiles);

// A look-up in the word list's largest group, seven letters beginning with S, of a text that is
// not a word.
void BM_LookUpLargestBucket(benchmark::State& state) {
  const Dictionary& words = shippedWords();
  const std::string word = "SZZZZZZ";
  for (auto _ : state) benchmark::DoNotOptimize(words.contains(word));
}
BENCHMARK(BM_LookUpLargestBucket);

}  // namespace

BENCHMARK_MAIN();
