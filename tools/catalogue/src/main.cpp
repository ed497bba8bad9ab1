// vt_catalogue: solves the level catalogue's board sources and writes resources/data/GRIDS.
//   vt_catalogue solve [--threads N] [--force] [KEY...]   solve games whose source changed
//   vt_catalogue write                                    write GRIDS and the catalogue table
// Common options: --sources DIR, --resources DIR, --table FILE.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/fatal.h"
#include "catalogueSource.h"
#include "difficultyPlot.h"
#include "gridsWriter.h"
#include "moveGenerator.h"
#include "rulesJudge.h"
#include "shownWords.h"
#include "solvedGame.h"
#include "solver.h"
#include "wordTrie.h"

namespace fs = std::filesystem;
using namespace vt::catalogue;

namespace {

constexpr const char* kUsage =
    "Usage: vt_catalogue solve|write [options] [KEY...]\n"
    "  solve              solve the games whose source or word list changed (or --force)\n"
    "  write              write resources/data/GRIDS and the catalogue table\n"
    "  --sources DIR      board sources (default: tools/catalogue/sources)\n"
    "  --resources DIR    resource folder with dict/quorvel.txt (default: resources)\n"
    "  --table FILE       catalogue table (default: tools/catalogue/TABLE.md)\n"
    "  --plot FILE        difficulty plot (default: tools/catalogue/difficulty.png)\n"
    "  --wordlist DIR     the word-list tool's lists (default: tools/wordlist)\n"
    "  --threads N        games solved at once (default: 4)\n"
    "  --force            solve again even when up to date\n"
    "  KEY...             solve only games whose key contains one of these texts\n";

// The default paths are built from VT_SOURCE_DIR. A path given as an option replaces the whole
// default and is used as it stands, so a relative one starts at the current folder.
struct Options {
  std::string command;
  fs::path sources = fs::path(VT_SOURCE_DIR) / "tools/catalogue/sources";
  fs::path resources = fs::path(VT_SOURCE_DIR) / "resources";
  fs::path table = fs::path(VT_SOURCE_DIR) / "tools/catalogue/TABLE.md";
  fs::path plot = fs::path(VT_SOURCE_DIR) / "tools/catalogue/difficulty.png";
  fs::path wordlist = fs::path(VT_SOURCE_DIR) / "tools/wordlist";
  int threads = 4;
  bool force = false;
  std::vector<std::string> keys;
};

// The first argument that is no option becomes the command and later ones become keys, so options
// may stand before, between or after them.
Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Moves i on to the option's value, so that the loop does not read the value again as a
    // command or key.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) vt::fatal("Missing value after " + a);
      return argv[++i];
    };
    if (a == "--sources") {
      o.sources = value();
    } else if (a == "--resources") {
      o.resources = value();
    } else if (a == "--table") {
      o.table = value();
    } else if (a == "--plot") {
      o.plot = value();
    } else if (a == "--wordlist") {
      o.wordlist = value();
    } else if (a == "--threads") {
      // At least one thread is needed, or no worker would take a game: --threads 0 runs as 1.
      o.threads = std::max(1, std::stoi(value()));
    } else if (a == "--force") {
      o.force = true;
    } else if (a == "--help") {
      // Ends here with success, before the command check below could reject a call that has no
      // command.
      std::fputs(kUsage, stdout);
      std::exit(0);
    } else if (o.command.empty()) {
      o.command = a;
    } else {
      o.keys.push_back(a);
    }
  }
  if (o.command != "solve" && o.command != "write")
    vt::fatal(std::string("Unknown command\n") + kUsage);
  return o;
}

std::string readAll(const fs::path& file) {
  // Binary mode keeps the bytes as they are on disk, so the stamp built from them does not depend
  // on line-ending translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) vt::fatal("Cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a solve depends on, the budget it runs with included.
std::string solveStamp(const GameSource& g) {
  // The choice of budget mirrors the one in solveOne. If the default in SolveLimits changes, games
  // with budget 0 become out of date while those with a budget of their own stay valid.
  return g.solveInput() + "|" + std::to_string(g.budget > 0 ? g.budget : SolveLimits{}.positions);
}

// A key matches anywhere in the game's key, and one match is enough; no keys at all select every
// game.
bool wanted(const Options& o, const GameSource& game) {
  if (o.keys.empty()) return true;
  for (const std::string& k : o.keys) {
    if (game.key.find(k) != std::string::npos) return true;
  }
  return false;
}

// The policy of words a handed-out board may show, read once.
vt::wordpolicy::WordPolicy readPolicy(const Options& o) {
  try {
    return vt::wordpolicy::readWordPolicy(o.wordlist);
  } catch (const std::exception& e) {
    // main catches only vt::FatalError, so other exceptions from reading the policy are turned
    // into a fatal message here.
    vt::fatal(e.what());
  }
}

// The fingerprint of the word list and of the words kept off handed-out boards: both decide what
// a solve finds and shows.
std::string wordStampOf(const Options& o, const vt::wordpolicy::WordPolicy& policy) {
  std::string unshown;
  // The line break after each word keeps lists apart that would join to the same text, such as
  // "ab", "c" and "a", "bc".
  for (const std::string& w : policy.unshown) unshown += w + "\n";
  return stampOf(readAll(o.resources / "dict/quorvel.txt") + "|" + unshown);
}

SolvedGame solveOne(const GameSource& game, const std::string& stamp,
                    const MoveGenerator& generator, const MoveJudge& judge, const WordTrie& trie,
                    const vt::wordpolicy::WordPolicy& policy) {
  const auto started = std::chrono::steady_clock::now();
  // Tested before the search, so a starting board that shows an unwanted word fails without the
  // cost of solving it.
  if (const std::string run = unfitRun(game.board, trie, policy); !run.empty()) {
    vt::fatal(game.key + ": the starting board shows " + run + ", which it may not");
  }
  SolveLimits limits;
  if (game.budget > 0) limits.positions = game.budget;
  const SolveResult result = solve(game.board, game.queue, generator, judge, limits);
  // A quickest of 0 stands for no finishing play. Stopping here means that the choices below have
  // at least one play to work with.
  if (result.quickest == 0 || result.plays.empty()) {
    vt::fatal(game.key + ": no play completes the game");
  }
  SolvedGame s;
  s.stamp = stamp;
  s.exhaustive = result.exhaustive;
  s.solutions = result.solutions;
  s.hiScore = result.hiScore;
  s.loScore = result.loScore;
  s.quickest = result.quickest;
  // The gold star has to be chosen first: the share, the good moves and the examples are all
  // measured against it.
  s.goldStar = chooseGoldStar(game, result);
  s.positions = result.positions;
  s.goldShare = goldShareOf(result, s.goldStar);
  s.goodMoves = goodMovesOf(result, s.goldStar);
  // The examples are chosen from what withShownPlays returns, while the scores and counts above
  // come from the full result. The game fails if no example is left.
  s.examples = chooseExamples(withShownPlays(game.board, result, trie, policy), s.goldStar);
  if (s.examples.empty()) vt::fatal(game.key + ": no finished board may be handed out");
  s.quickestPlay = result.quickestPlay;
  // A steady clock is not moved by changes of the system time. The span covers the board check and
  // the choice of examples as well as the search.
  s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return s;
}

// Loads the word data once, lists the games that are out of date and shares them among threads.
// The trie, generator, judge and policy are used by all workers at the same time, so their use
// during a solve must not change shared state.
int runSolve(const Options& o) {
  const fs::path words = o.resources / "dict/quorvel.txt";
  const vt::wordpolicy::WordPolicy policy = readPolicy(o);
  const std::string wordStamp = wordStampOf(o, policy);
  const WordTrie trie = WordTrie::fromFile(words);
  const MoveGenerator generator(trie);
  const auto judge = makeRulesJudge(o.resources);

  std::vector<const GameSource*> todo;
  const auto journeys = readCatalogueSources(o.sources);
  for (const auto& j : journeys) {
    for (const auto& l : j.levels) {
      for (const auto& g : l.games) {
        if (!wanted(o, g)) continue;
        const auto old = readSolvedGame(solvedPath(g));
        // A game is skipped only if a stored result exists and its stamp equals the one computed
        // now. The same expression makes the stamp that solveOne stores, and runWrite compares
        // against it too, so all three must change together.
        if (!o.force && old && old->stamp == stampOf(solveStamp(g) + wordStamp)) continue;
        // Points into journeys, which therefore has to outlive the workers and stay unchanged.
        todo.push_back(&g);
      }
    }
  }
  std::printf("%zu games to solve with %zu words\n", todo.size(), trie.wordCount());
  std::atomic<std::size_t> next{0};
  std::mutex printing;
  std::vector<std::string> failures;
  auto worker = [&] {
    // next++ hands each index to exactly one worker. With 3 games and 4 threads, three workers get
    // 0, 1 and 2, while the fourth gets 3 and ends at once.
    for (std::size_t i = next++; i < todo.size(); i = next++) {
      const GameSource& g = *todo[i];
      try {
        const SolvedGame s =
            solveOne(g, stampOf(solveStamp(g) + wordStamp), generator, *judge, trie, policy);
        // Each result is saved as soon as it is ready, so a later run can skip the games finished
        // before an interruption.
        writeSolvedGame(solvedPath(g), s);
        std::lock_guard lock(printing);
        std::printf(
            "%-28s %s quickest %d  best %d  worst %d  solutions %lld  gold %d  %lld positions  "
            "%.2f s\n",
            g.key.c_str(), s.exhaustive ? "_sol   " : "_nocalc", s.quickest, s.hiScore, s.loScore,
            static_cast<long long>(s.solutions), s.goldStar, static_cast<long long>(s.positions),
            s.seconds);
        std::fflush(stdout);
      } catch (const vt::FatalError& e) {
        std::lock_guard lock(printing);
        // The printing mutex also guards this list, since several workers may fail at once.
        failures.push_back(g.key + ": " + e.what());
      }
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < o.threads; ++t) pool.emplace_back(worker);
  // After the joins no worker is left, so failures can be read without the lock.
  for (auto& t : pool) t.join();
  for (const auto& f : failures) std::fprintf(stderr, "FAILED %s\n", f.c_str());
  return failures.empty() ? 0 : 1;
}

// Solves nothing itself: each game needs a stored result with a current stamp, and all of them are
// checked before any output is touched.
int runWrite(const Options& o) {
  SolvedCatalogue catalogue;
  catalogue.journeys = readCatalogueSources(o.sources);
  const std::string wordStamp = wordStampOf(o, readPolicy(o));
  for (const auto& j : catalogue.journeys) {
    // An entry is added for each journey and level, even one without games, so that solved keeps
    // the same indexes as journeys.
    auto& js = catalogue.solved.emplace_back();
    for (const auto& l : j.levels) {
      auto& ls = js.emplace_back();
      for (const auto& g : l.games) {
        auto s = readSolvedGame(solvedPath(g));
        if (!s) vt::fatal(g.key + " is not solved yet: run vt_catalogue solve");
        if (s->stamp != stampOf(solveStamp(g) + wordStamp)) {
          vt::fatal(g.key + " changed since it was solved: run vt_catalogue solve");
        }
        ls.push_back(*s);
      }
    }
  }
  const auto judge = makeRulesJudge(o.resources);
  // Comes before the table and the plot, so a fatal error while writing the grids leaves those two
  // as they were.
  writeGrids(catalogue, *judge, o.resources / "data/GRIDS");
  std::ofstream(o.table) << catalogueTable(catalogue);
  writeDifficultyPlot(plottedGames(catalogue), o.plot);
  std::printf("wrote %s, %s and %s\n", (o.resources / "data/GRIDS").c_str(), o.table.c_str(),
              o.plot.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options o = parse(argc, argv);
    // The exit code is 1 if any game failed to solve or a fatal error ended the run, and 0
    // otherwise.
    return o.command == "solve" ? runSolve(o) : runWrite(o);
  } catch (const vt::FatalError& e) {
    std::fprintf(stderr, "vt_catalogue: %s\n", e.what());
    return 1;
  }
}
