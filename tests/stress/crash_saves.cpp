// Crash-safe saves: a child process plays games through the game's own stores, saving the game
// file, the progress files and the three settings stores as the game does, and is killed with
// SIGKILL at a random moment. After every kill each documents file must be the complete old or
// the complete new version: it loads through the game's own readers with nothing to repair, and
// the markers written into it agree with each other. The next child starts on what the last one
// left, as the game does after a crash.
//
//   vt_crash_saves --kills N [--seed S] [--resources DIR] [--documents DIR] [--max-delay-us U]
//
// Prints the figures (kills, writes finished before the kills, torn files, temporary files left
// behind) and exits 1 when any file was torn.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/fatal.h"
#include "foundation/atomicFile.h"
#include "foundation/engineScheduler.h"
#include "foundation/eventLog.h"
#include "foundation/files.h"
#include "foundation/numbers.h"
#include "foundation/sFuncs.h"
#include "model/dataGame.h"
#include "model/dynamicLevelGameData.h"
#include "model/staticLevelGameData.h"

namespace fs = std::filesystem;

namespace {

using vt::Base;

struct Options {
  int kills = 200;
  std::uint64_t seed = 1;
  fs::path resources = VT_SOURCE_RESOURCES;
  fs::path documents;
  int maxDelayUs = 100000;
};

struct GameRef {
  std::string journey, level, game;
};

// The marker that ties two values of one save together: a file that mixed an old and a new
// version would show a pair that does not match.
long long check(long long sequence) {
  return (sequence * 7919 + 13) % 1000003;
}

// A stored whole number, read without the store's writing of a missing key.
std::optional<long long> numberIn(const vt::SettingsStore& store, const std::string& key) {
  const auto found = store.memory().find(key);
  if (found == store.memory().end()) return std::nullopt;
  if (found->second.isNumber()) return static_cast<long long>(found->second.number());
  const auto number = vt::parseDecimal(found->second.text());
  if (!number) return std::nullopt;
  return static_cast<long long>(*number);
}

constexpr long long kMarks = vt::MOST_MOVES + 1;

std::int64_t seconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// One child: the game's stores over the documents folder, saving in a loop until it is killed.
// Writes a byte to `ready` once per finished round of saves. A saved game's move count marks the
// round (a count the game file reader takes) and its score a check of that count.
[[noreturn]] void playUntilKilled(const vt::StaticLevelGameData& catalogue,
                                  const std::vector<GameRef>& games, const Options& options,
                                  std::uint64_t seed, int ready) {
  const vt::DebugLog log([] { return 0.0; }, true, [](std::string_view) {},
                         [](std::string_view) {});
  const vt::Files files(options.resources, options.documents, log);
  try {
    vt::removeStaleTempFiles(options.documents);
    vt::SettingsStore settings(files, log, "settings.txt", vt::settingsDefaults(), seconds);
    vt::SettingsStore fbdata(files, log, "fbdata.txt", vt::fbdataDefaults(), seconds);
    vt::SettingsStore fbinvites(files, log, "fbinvites.txt", vt::fbinvitesDefaults(), seconds);
    vt::SilentEventLog events;
    vt::ManualScheduler scheduler;
    vt::DynamicLevelGameData progress(files, log, catalogue, events, scheduler);
    std::mt19937_64 random(seed);
    long long sequence = numberIn(settings, "SEQ").value_or(0);
    for (;;) {
      const GameRef& ref = games[random() % games.size()];
      const vt::GameSummaryData& summary =
          catalogue.getJourneyLevelGameData(ref.journey, ref.level, ref.game);
      const std::string saved =
          progress.getGameDetails(ref.journey, ref.level, ref.game).currentGameFile;
      ++sequence;
      // The game starts: its board is saved, then played to an example's end and saved again.
      progress.inGame(ref.journey, ref.level, ref.game, true);
      vt::DataGame game = summary.game;
      game.setMoves(static_cast<int>(sequence % kMarks));
      game.setScore(static_cast<int>(check(sequence % kMarks)));
      game.writeToFile(files, saved);
      const auto& examples =
          catalogue.getJourneyLevelGameExamples(ref.journey, ref.level, ref.game);
      const vt::ExampleData& example = catalogue.getJourneyLevelGameExampleData(
          ref.journey, ref.level, ref.game, examples[random() % examples.size()]);
      vt::DataGame finished;
      finished.loadFromResFile(files, example.path);
      finished.setMoves(static_cast<int>((sequence + 1) % kMarks));
      finished.setScore(static_cast<int>(check((sequence + 1) % kMarks)));
      finished.writeToFile(files, saved);
      progress.gameComplete(ref.journey, ref.level, ref.game, example.score);
      progress.inGame(ref.journey, ref.level, ref.game, false);
      // The stores change as play goes on: counts, peeks, a login, an invitation.
      settings.sWriteT({{"SEQ", sequence},
                        {"CHECK", check(sequence)},
                        {"EYES_COUNT", static_cast<int>(random() % 9)},
                        {"PEEK_" + ref.game, "Y"}});
      fbdata.sWriteT({{"SEQ", sequence}, {"CHECK", check(sequence)}, {"LOGGED_IN", "Y"}});
      fbinvites.sWrite("INVITED_" + std::to_string(random() % 20), seconds());
      scheduler.advance(2000);
      const char done = 1;
      if (::write(ready, &done, 1) < 0) break;
    }
  } catch (const vt::FatalError& error) {
    std::fprintf(stderr, "child: fatal: %s\n", error.what());
  }
  ::_exit(3);
}

struct Verdict {
  std::vector<std::string> torn;
  std::size_t tempFiles = 0;
};

void expectMarkers(const vt::SettingsStore& store, std::vector<std::string>& torn) {
  const auto sequence = numberIn(store, "SEQ");
  const auto mark = numberIn(store, "CHECK");
  if (!sequence && !mark) return;  // not saved by a round yet
  if (!sequence || !mark || *mark != check(*sequence)) {
    torn.push_back(store.fileName() + ": its markers do not match");
  }
}

// Opens everything the child saves, as the next start of the game would.
Verdict verify(const vt::StaticLevelGameData& catalogue, const std::vector<GameRef>& games,
               const Options& options) {
  Verdict verdict;
  for (const auto& entry : fs::directory_iterator(options.documents)) {
    const std::string name = entry.path().filename().string();
    if (vt::isAtomicTempName(name)) ++verdict.tempFiles;
    if (name.find(".damaged-") != std::string::npos)
      verdict.torn.push_back(name + ": kept as damaged");
  }
  std::vector<std::string> lines;
  const auto keep = [&](std::string_view line) { lines.emplace_back(line); };
  const vt::DebugLog log([] { return 0.0; }, true, keep, keep);
  const vt::Files files(options.resources, options.documents, log);
  try {
    // A store would rebuild a damaged file; the torn list takes what it kept aside.
    for (const auto& [name, defaults] : {std::pair{"settings.txt", vt::settingsDefaults()},
                                         std::pair{"fbdata.txt", vt::fbdataDefaults()},
                                         std::pair{"fbinvites.txt", vt::fbinvitesDefaults()}}) {
      const bool existed = files.fileExists(name, Base::documents);
      vt::SettingsStore store(files, log, name, defaults, seconds);
      if (existed) expectMarkers(store, verdict.torn);
    }
    vt::SilentEventLog events;
    vt::ManualScheduler scheduler;
    const vt::DynamicLevelGameData progress(files, log, catalogue, events, scheduler);
    for (const GameRef& ref : games) {
      const std::string saved =
          progress.getGameDetails(ref.journey, ref.level, ref.game).currentGameFile;
      if (!files.fileExists(saved, Base::documents)) continue;
      vt::DataGame game;
      game.loadFromDocFile(files, saved);
      if (game.getScore() != check(game.getMoves())) {
        verdict.torn.push_back(saved + ": its markers do not match");
      }
    }
  } catch (const vt::FatalError& error) {
    verdict.torn.push_back(std::string("fatal: ") + error.what());
  }
  // A missing file is a complete old version (a kill before its first write); only a repair of
  // a file that is there shows a torn one.
  for (const std::string& line : lines) {
    for (const char* repair : {"damaged", "cannot be read", "has no status", "rebuilt"}) {
      if (line.find(repair) != std::string::npos) {
        verdict.torn.push_back("log: " + line);
        break;
      }
    }
  }
  for (const auto& entry : fs::directory_iterator(options.documents)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".damaged-") != std::string::npos) {
      fs::remove(entry.path());  // counted above or just now made; the next round starts clean
    }
  }
  return verdict;
}

std::optional<Options> parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    const char* value = argv[i + 1];
    if (flag == "--kills") {
      options.kills = std::atoi(value);
    } else if (flag == "--seed") {
      options.seed = std::strtoull(value, nullptr, 10);
    } else if (flag == "--resources") {
      options.resources = value;
    } else if (flag == "--documents") {
      options.documents = value;
    } else if (flag == "--max-delay-us") {
      options.maxDelayUs = std::atoi(value);
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0 || options.kills < 1 || options.maxDelayUs < 1) return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> parsed = parse(argc, argv);
  if (!parsed) {
    std::fprintf(stderr,
                 "usage: vt_crash_saves --kills N [--seed S] [--resources DIR] [--documents DIR] "
                 "[--max-delay-us U]\n");
    return 2;
  }
  Options options = *parsed;
  const bool ownFolder = options.documents.empty();
  if (ownFolder) {
    options.documents =
        fs::temp_directory_path() / ("vt_crash_saves_" + std::to_string(::getpid()));
  }
  fs::remove_all(options.documents);
  fs::create_directories(options.documents);

  const vt::DebugLog quiet([] { return 0.0; }, true, [](std::string_view) {});
  const vt::Files resourceFiles(options.resources, options.documents, quiet);
  const vt::StaticLevelGameData catalogue(resourceFiles, quiet);
  std::vector<GameRef> games;
  for (const std::string& journey : catalogue.getJourneys()) {
    for (const std::string& level : catalogue.getJourneyLevels(journey)) {
      for (const std::string& game : catalogue.getJourneyLevelGames(journey, level)) {
        games.push_back({journey, level, game});
      }
    }
  }

  std::mt19937_64 random(options.seed);
  std::uniform_int_distribution<int> delay(0, options.maxDelayUs);
  long long rounds = 0;
  std::size_t tornFiles = 0, tempFiles = 0;
  int killedWhileLoading = 0;
  for (int kill = 0; kill < options.kills; ++kill) {
    int pipe[2];
    if (::pipe(pipe) != 0) return 2;
    const std::uint64_t childSeed = random();
    const int wait = delay(random);
    const pid_t child = ::fork();
    if (child < 0) return 2;
    if (child == 0) {
      ::close(pipe[0]);
      playUntilKilled(catalogue, games, options, childSeed, pipe[1]);
    }
    ::close(pipe[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(wait));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    long long done = 0;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) done += got;
    ::close(pipe[0]);
    rounds += done;
    if (done == 0) ++killedWhileLoading;
    if (!WIFSIGNALED(status)) {
      std::fprintf(stderr, "kill %d: the child ended by itself (status %d)\n", kill, status);
      ++tornFiles;
    }
    const Verdict verdict = verify(catalogue, games, options);
    tempFiles += verdict.tempFiles;
    for (const std::string& torn : verdict.torn) {
      std::fprintf(stderr, "kill %d: torn: %s\n", kill, torn.c_str());
    }
    tornFiles += verdict.torn.size();
  }
  std::printf(
      "vt_crash_saves: %d kills (seed %llu, %d before a first round ended), %lld rounds of "
      "saves finished, %zu torn files, %zu temporary files left by a kill (removed at the next "
      "start)\n",
      options.kills, static_cast<unsigned long long>(options.seed), killedWhileLoading, rounds,
      tornFiles, tempFiles);
  if (ownFolder) fs::remove_all(options.documents);
  return tornFiles == 0 ? 0 : 1;
}
