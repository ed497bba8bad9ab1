// Start-up loading against the disk: the word list and the level catalogue, each timed beside
// plain reads of the same bytes in the same run. The "ratio" counter is load time / read time.
// Run by hand: build/default/bench/bench_startupLoad --benchmark_repetitions=9
// --benchmark_report_aggregates_only=true (the median rows are the figures).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/dictionary.h"
#include "foundation/files.h"
#include "model/staticLevelGameData.h"

namespace {

using namespace vt;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const DebugLog& quietLog() {
  static const DebugLog log([] { return 0.0; }, false);
  return log;
}

// Two plain reads of a file: through a string stream, and straight into a buffer of the file's
// size (open, size, read: what a loader cannot beat). The stream grows its buffer by copies
// whose cost swings with what the allocator holds, so the sized read is the steadier yardstick.
std::string streamBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

std::string readBytes(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat info {};
  std::string bytes;
  if (::fstat(fd, &info) == 0) {
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
      const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
      if (got <= 0) break;
      filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
  }
  ::close(fd);
  return bytes;
}

double seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Times load() and the two reads of every file in paths in turn, and reports each and the load's
// ratio to each: "ratio" to the sized read, "stream_ratio" to the string-stream read. A start-up
// load meets memory the process has never touched, so the heap gives back what it holds before
// each timed step: each then pays its own page faults, and none runs on memory another one
// faulted in.
template <class Load>
void compareWithRead(benchmark::State& state, const std::vector<fs::path>& paths, Load load) {
  double readTime = 0;
  double streamTime = 0;
  double loadTime = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    ::malloc_trim(0);
    const auto start = Clock::now();
    for (const fs::path& path : paths) bytes += readBytes(path).size();
    const auto read = Clock::now();
    ::malloc_trim(0);
    const auto streamStart = Clock::now();
    for (const fs::path& path : paths) benchmark::DoNotOptimize(streamBytes(path).size());
    const auto streamed = Clock::now();
    ::malloc_trim(0);
    const auto loadStart = Clock::now();
    load();
    const auto loaded = Clock::now();
    readTime += seconds(read - start);
    streamTime += seconds(streamed - streamStart);
    loadTime += seconds(loaded - loadStart);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["read_ms"] = readTime / n * 1e3;
  state.counters["stream_ms"] = streamTime / n * 1e3;
  state.counters["load_ms"] = loadTime / n * 1e3;
  state.counters["ratio"] = loadTime / readTime;
  state.counters["stream_ratio"] = loadTime / streamTime;
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void wordListAgainstRead(benchmark::State& state) {
  const Files files(VT_SOURCE_RESOURCES, "/nonexistent", quietLog());
  const std::vector<fs::path> paths = {fs::path(VT_SOURCE_RESOURCES) / "dict/quorvel.txt"};
  compareWithRead(state, paths,
                  [&] { benchmark::DoNotOptimize(loadDictionary(files, quietLog())); });
}
BENCHMARK(wordListAgainstRead)->Unit(benchmark::kMillisecond);

// The shipped catalogue when there is one, else a made-up tree of 4 journeys x 5 levels x 6
// games with 3 examples each, written once under the temporary folder.
fs::path catalogueRoot() {
  const fs::path shipped = VT_SOURCE_RESOURCES;
  if (fs::exists(shipped / "data/GRIDS/index.txt")) return shipped;
  const fs::path root = fs::temp_directory_path() / "vt-bench-catalogue";
  if (fs::exists(root / "data/GRIDS/index.txt")) return root;
  auto write = [&](const fs::path& relative, const std::string& text) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative, std::ios::binary) << text;
  };
  std::string journeys;
  for (int j = 1; j <= 4; ++j) {
    const std::string journey = "0" + std::to_string(j) + "J_JOURNEY_" + std::to_string(j);
    journeys += "DIR##" + journey + "\n";
    std::string levels;
    for (int l = 1; l <= 5; ++l) {
      const std::string level = std::to_string(l) + "GROUP_LEVEL_" + std::to_string(l);
      levels += "DIR##" + level + "\n";
      std::string games;
      for (int g = 1; g <= 6; ++g) {
        std::string game = "G";
        game += std::to_string(g);
        games += "DIR##" + game + "\n";
        const fs::path folder = fs::path("data/GRIDS") / journey / level / game;
        DataGame record;
        for (int c = 1; c <= 7; ++c) record.getGrid().setLetter(4, c, static_cast<char>('A' + c));
        record.setLetters({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'});
        nlohmann::json main = record.toJson();
        main.update({{"level", 90 + g},
                     {"solutions", 4},
                     {"hiScore", 120},
                     {"loScore", 40},
                     {"quickest", 5}});
        write(folder / "game_sol", main.dump());
        std::string files = "FILE##game_sol\n";
        for (int e = 1; e <= 3; ++e) {
          const int score = 100 + e * 10;
          record.setScore(score);
          record.getGrid().setLetter(e, 1, 'S');
          const std::string name = "sol_" + std::to_string(score) + (e == 3 ? "_best" : "");
          write(folder / name, record.toJson().dump());
          files += "FILE##" + name + "\n";
        }
        write(folder / "x.txt", "HINT:Look at the corner\n");
        write(folder / "index.txt", files + "FILE##x.txt\n");
      }
      write(fs::path("data/GRIDS") / journey / level / "index.txt", games);
    }
    write(fs::path("data/GRIDS") / journey / "index.txt", levels);
  }
  write("data/GRIDS/index.txt", journeys);
  return root;
}

void catalogueAgainstRead(benchmark::State& state) {
  const fs::path root = catalogueRoot();
  std::vector<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(root / "data/GRIDS")) {
    if (entry.is_regular_file()) paths.push_back(entry.path());
  }
  const Files files(root, "/nonexistent", quietLog());
  compareWithRead(state, paths,
                  [&] { benchmark::DoNotOptimize(StaticLevelGameData(files, quietLog())); });
  state.counters["files"] = static_cast<double>(paths.size());
}
BENCHMARK(catalogueAgainstRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
