// Move check: positionLegal + wordLegal + wordScoring on a mid-game board, with the shipped word
// list. Run by hand: build/default/bench/bench_moveCheck --benchmark_repetitions=9
// --benchmark_report_aggregates_only=true (the median row is the figure).

#include <benchmark/benchmark.h>

#include "foundation/dictionary.h"
#include "foundation/files.h"
#include "model/playLogic.h"
#include "model/wordCheck.h"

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

// A board some moves into a game: yellow words on it, a green tile, bonus squares.
DataGrid midGameBoard() {
  DataGrid grid;
  const char* rows[7] = {"x.STAR.", ".......", "..AN...", "r......",
                         "...G...", "......b", "......."};
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const char ch = rows[r - 1][c - 1];
      if (ch == 'x') grid.set(r, c, TT_BLACK, TS_NONE, std::nullopt);
      if (ch == 'r') grid.set(r, c, TT_RED, TS_NONE, std::nullopt);
      if (ch == 'b') grid.set(r, c, TT_BLUE, TS_NONE, std::nullopt);
      if (ch == 'G') grid.set(r, c, TT_GREEN, TS_NONE, 'G');
      if (ch >= 'A' && ch <= 'Z' && ch != 'G') grid.set(r, c, TT_YELLOW, TS_NONE, ch);
    }
  }
  grid.set(4, 3, TT_WHITE, TS_DL, std::nullopt);
  grid.set(4, 5, TT_WHITE, TS_DW, std::nullopt);
  return grid;
}

// T O P under A N: the words AT, NO and TOP.
void BM_MoveCheck(benchmark::State& state) {
  const DataGrid board = midGameBoard();
  const WordCheck isWord = dictionaryCheck(shippedWords());
  const std::vector<PlacedTile> tiles = {{'T', 4, 3}, {'O', 4, 4}, {'P', 4, 5}};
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
BENCHMARK(BM_MoveCheck);

// The word list's largest bucket, seven letters beginning with S, with a text that is not a word:
// the bucket search reads the whole bucket, the rules' index does not.
void BM_BucketSearchLargestBucket(benchmark::State& state) {
  const Dictionary& words = shippedWords();
  const std::string word = "SZZZZZZ";
  for (auto _ : state) benchmark::DoNotOptimize(words.contains(word));
}
BENCHMARK(BM_BucketSearchLargestBucket);

void BM_IndexLookUpLargestBucket(benchmark::State& state) {
  const WordCheck isWord = dictionaryCheck(shippedWords());
  const std::string word = "SZZZZZZ";
  for (auto _ : state) benchmark::DoNotOptimize(isWord(word));
}
BENCHMARK(BM_IndexLookUpLargestBucket);

}  // namespace

BENCHMARK_MAIN();
