// Start-up loading of the word list and the cost of one word look-up.

#include <benchmark/benchmark.h>

#include "foundation/dictionary.h"

namespace {

// Times a complete load of the word list, then look-ups in a list loaded once before the timed
// loop. Both share one log, built on first use.
const vt::DebugLog& quietLog() {
  static const vt::DebugLog log([] { return 0.0; }, false);
  return log;
}

void loadWordList(benchmark::State& state) {
  const vt::Files files(VT_SOURCE_RESOURCES, "/nonexistent", quietLog());
  for (auto _ : state) benchmark::DoNotOptimize(vt::loadDictionary(files, quietLog()));
}
BENCHMARK(loadWordList)->Unit(benchmark::kMillisecond);

void lookUpWords(benchmark::State& state) {
  const vt::Files files(VT_SOURCE_RESOURCES, "/nonexistent", quietLog());
  const vt::Dictionary dictionary = vt::loadDictionary(files, quietLog());
  const char* words[] = {"SEASHELL", "STARTED", "QUIZ", "ZZZ", "TEA", "SALTERS"};
  // One iteration covers all six words, so the reported time is for six look-ups, not one.
  for (auto _ : state) {
    for (const char* word : words) benchmark::DoNotOptimize(dictionary.contains(word));
  }
}
BENCHMARK(lookUpWords);

}  // namespace

BENCHMARK_MAIN();
