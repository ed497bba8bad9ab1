/*
 * Turns solved games into a folder tree of JSON and key:value files, with an index.txt in each
 * folder that names its other entries. writeGrids validates the whole catalogue, deletes the old
 * tree, then walks journeys, levels and games; a parent's index text grows as its children are
 * written and is saved after them. Example boards are rebuilt by replaying their moves. The plot
 * list and the Markdown table walk the same sources and results, which are matched by index alone.
 */
#include "gridsWriter.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "base/fatal.h"
#include "foundation/savedGameName.h"

namespace vt::catalogue {
namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// Missing parent folders are made here, so callers can write into game folders that do not exist
// yet.
void writeText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) fatal("Cannot write " + file.string());
}

// Pairs keep their order and any repeats, one line each; no pairs give an empty text.
std::string paramText(const Params& params) {
  std::string text;
  for (const auto& [key, value] : params) text += key + ":" + value + "\n";
  return text;
}

ordered_json gridJson(const Board& board) {
  ordered_json rows = ordered_json::array();
  // Board squares count from 1 and JSON arrays from 0, so square (1, 1) lands in rows[0][0].
  for (int r = 1; r <= kSize; ++r) {
    ordered_json row = ordered_json::array();
    for (int c = 1; c <= kSize; ++c) {
      const Square& s = board.at(r, c);
      ordered_json square = {{"type", s.type}, {"scoring", s.bonus}};
      // An empty square carries no letter key, in main files and examples alike.
      if (s.letter != '\0') square["letter"] = std::string(1, s.letter);
      row.push_back(square);
    }
    rows.push_back(row);
  }
  return rows;
}

ordered_json lettersJson(const std::vector<char>& queue) {
  // Starting from an explicit array makes an empty queue come out as [] and not as null. Each
  // letter is wrapped in a string because a bare char would be stored as a number.
  ordered_json letters = ordered_json::array();
  for (char c : queue) letters.push_back(std::string(1, c));
  return letters;
}

// With a gold star of 100, a play of 120 gives sol_120_best and one of 90 gives sol_90. The name
// holds no more than the score and that suffix, so the examples of one game need different scores
// to get files of their own.
std::string exampleName(const Play& play, int goldStar) {
  return "sol_" + std::to_string(play.score) + (play.score >= goldStar ? "_best" : "");
}

std::string mainName(const GameSource& game, const SolvedGame& solved) {
  return game.key + (solved.exhaustive ? "_sol" : "_nocalc");
}

void writeGame(const fs::path& dir, const GameSource& game, const SolvedGame& solved,
               const MoveJudge& judge) {
  std::string index;
  ordered_json main = {{"name", game.name}, {"level", statedDifficulty(game, solved)}};
  // A search that stopped early knows neither the number of solutions nor the worst score, so both
  // keys are left out and hiScore is the best found so far.
  if (solved.exhaustive) {
    main["solutions"] = solved.solutions;
    main["hiScore"] = solved.hiScore;
    main["loScore"] = solved.loScore;
  } else {
    main["hiScore"] = solved.hiScore;
  }
  main["quickest"] = solved.quickest;
  // The main file holds the game before its first move: zero score and moves, the full queue and
  // the starting board.
  main["score"] = 0;
  main["moves"] = 0;
  main["complete"] = false;
  main["sg"] = {{"letters", lettersJson(game.queue)}, {"sgrid", gridJson(game.board)}};
  const std::string mainFile = mainName(game, solved);
  writeText(dir / mainFile, main.dump() + "\n");
  index += "FILE##" + mainFile + "\n";

  // Replaying from the starting board yields the finished board and the remaining letters for the
  // example file. It also tests the stored result: a score that differs from the one the solver
  // recorded stops the run.
  for (const Play& play : solved.examples) {
    Board finished;
    std::vector<char> rest;
    const int score =
        replayScore(game.board, game.queue, play.moves, solved.quickest, judge, &finished, &rest);
    if (score != play.score) {
      fatal(game.key + ": example scores " + std::to_string(score) + ", not " +
            std::to_string(play.score));
    }
    const ordered_json example = {
        {"name", game.name},
        {"score", score},
        {"moves", static_cast<int>(play.moves.size())},
        {"complete", true},
        {"sg", {{"letters", lettersJson(rest)}, {"sgrid", gridJson(finished)}}}};
    const std::string file = exampleName(play, solved.goldStar);
    writeText(dir / file, example.dump() + "\n");
    index += "FILE##" + file + "\n";
  }

  // Works on a copy so that the source stays as read. A GS given there wins; otherwise the chosen
  // gold star becomes the first line of x.txt.
  Params x = game.params;
  bool hasGs = false;
  for (const auto& [key, value] : x) hasGs = hasGs || key == "GS";
  if (!hasGs) x.insert(x.begin(), {"GS", std::to_string(solved.goldStar)});
  writeText(dir / "x.txt", paramText(x));
  index += "FILE##x.txt\n";
  writeText(dir / "index.txt", index);
}

}  // namespace

void checkCatalogue(const SolvedCatalogue& catalogue) {
  // Lives across all journeys, because a saved-game name must be unique in the whole catalogue.
  // The set of levels below starts empty for each journey, which confines REQUIRE lines to their
  // own journey.
  std::map<std::string, std::string> names;
  for (const JourneySource& journey : catalogue.journeys) {
    if (journey.key.find("J_") == std::string::npos)
      fatal(journey.key + ": a journey key needs J_");
    std::set<std::string> levels;
    for (const LevelSource& level : journey.levels) {
      // An empty key already fails the GROUP test. The cast is needed because isdigit is undefined
      // for negative char values.
      if (level.key.find("GROUP") == std::string::npos ||
          !std::isdigit(static_cast<unsigned char>(level.key[0]))) {
        fatal(level.key + ": a level key is digits, GROUP_ and a name");
      }
      levels.insert(level.key);
      if (level.games.empty() || level.games.size() > 10) {
        fatal(journey.key + "/" + level.key + " has " + std::to_string(level.games.size()) +
              " games");
      }
      for (const GameSource& game : level.games) {
        const std::string path = journey.key + "/" + level.key + "/" + game.key;
        const std::string name = mkCurrentFilename(journey.key, level.key, game.key);
        // emplace leaves an existing entry alone, so it->second is still the path of the game that
        // took the name first.
        if (auto [it, fresh] = names.emplace(name, path); !fresh) {
          fatal(path + " and " + it->second + " share the saved-game name " + name);
        }
      }
    }
    // Runs after the loop over the levels, so a requirement may name levels in any order.
    for (const Requirement& r : journey.requirements) {
      if (!levels.contains(r.level) || !levels.contains(r.required) || r.level == r.required) {
        fatal(journey.key + ": REQUIRE names levels not in the journey: " + r.level + " " +
              r.required);
      }
    }
  }
}

void writeGrids(const SolvedCatalogue& catalogue, const MoveJudge& judge, const fs::path& out) {
  // Checking before deleting means that a catalogue rejected here leaves the old tree in place.
  // Removing the whole tree clears files that would otherwise linger, such as the _nocalc file of
  // a game that now ships as _sol.
  checkCatalogue(catalogue);
  fs::remove_all(out);
  std::string rootIndex;
  for (std::size_t j = 0; j < catalogue.journeys.size(); ++j) {
    const JourneySource& journey = catalogue.journeys[j];
    const fs::path jdir = out / journey.key;
    rootIndex += "DIR##" + journey.key + "\n";
    std::string jindex;
    for (std::size_t l = 0; l < journey.levels.size(); ++l) {
      const LevelSource& level = journey.levels[l];
      const fs::path ldir = jdir / level.key;
      jindex += "DIR##" + level.key + "\n";
      std::string lindex;
      for (std::size_t g = 0; g < level.games.size(); ++g) {
        const GameSource& game = level.games[g];
        // The three indexes must mean the same game in journeys and in solved; a shift would pair
        // a game with another one's results.
        writeGame(ldir / game.key, game, catalogue.solved[j][l][g], judge);
        lindex += "DIR##" + game.key + "\n";
      }
      // Optional files are listed only when they are written, so an index never names a file that
      // was skipped.
      if (!level.params.empty()) {
        writeText(ldir / "d.txt", paramText(level.params));
        lindex += "FILE##d.txt\n";
      }
      writeText(ldir / "index.txt", lindex);
    }
    if (!journey.params.empty()) {
      writeText(jdir / "j.txt", paramText(journey.params));
      jindex += "FILE##j.txt\n";
    }
    if (!journey.requirements.empty()) {
      ordered_json depn = ordered_json::object();
      for (const Requirement& r : journey.requirements) {
        // Indexing creates missing objects, so the requirements of one level merge: A waiting for
        // B and C gives {"A": {"any": true, "depends": {"B": "COMP", "C": "GS"}}}. If a pair is
        // repeated, the last status stays.
        depn[r.level]["any"] = true;
        depn[r.level]["depends"][r.required] = r.status;
      }
      writeText(jdir / "depn.txt", depn.dump(2) + "\n");
      jindex += "FILE##depn.txt\n";
    }
    writeText(jdir / "index.txt", jindex);
  }
  writeText(out / "index.txt", rootIndex);
}

std::vector<PlottedGame> plottedGames(const SolvedCatalogue& catalogue) {
  std::vector<PlottedGame> games;
  int levels = 0;
  for (std::size_t j = 0; j < catalogue.journeys.size(); ++j) {
    const JourneySource& journey = catalogue.journeys[j];
    // The count carries on across journeys: after a first journey of 3 levels, the second one
    // starts at 3. The plot compares these numbers to find where a level ends.
    for (std::size_t l = 0; l < journey.levels.size(); ++l, ++levels) {
      for (std::size_t g = 0; g < journey.levels[l].games.size(); ++g) {
        const int d = statedDifficulty(journey.levels[l].games[g], catalogue.solved[j][l][g]);
        games.push_back({static_cast<int>(j), levels, d});
      }
    }
  }
  return games;
}

std::string catalogueTable(const SolvedCatalogue& catalogue) {
  std::ostringstream t;
  t << "# The level catalogue\n\n"
    << "Written by `vt_catalogue write`. Scores include the move-target bonus of 50 where it is\n"
    << "earned. Solutions: distinct finished boards; \"?\" where the search stopped at its budget\n"
    << "(the game ships as \"_nocalc\" and the best score is the best found). Seconds: the "
       "solver's\n"
    << "time for the game on one thread. The difficulty is computed from the share of finished\n"
    << "boards that reach the gold star, the gold star against the best score, the moves target\n"
    << "(the quickest finish) and the fewest moves of a gold-star play (good moves).\n\n"
    << "| # | journey | level | game | name | difficulty | gold share | gold / best | moves target "
       "| good moves | gold star | solutions | best score | worst solution | positions | seconds "
       "|\n"
    << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  int games = 0;
  int exhaustive = 0;
  double total = 0;
  for (std::size_t j = 0; j < catalogue.journeys.size(); ++j) {
    const JourneySource& journey = catalogue.journeys[j];
    for (std::size_t l = 0; l < journey.levels.size(); ++l) {
      const LevelSource& level = journey.levels[l];
      for (std::size_t g = 0; g < level.games.size(); ++g) {
        const GameSource& game = level.games[g];
        const SolvedGame& s = catalogue.solved[j][l][g];
        ++games;
        exhaustive += s.exhaustive ? 1 : 0;
        total += s.seconds;
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.2f", s.seconds);
        char share[64];
        // This text fills two table columns, hence the bar inside it: a share of 0.125 with a gold
        // star of 150 and a best score of 200 gives "12.5 % | 0.75". A best score of 0 gives 0.00
        // instead of a division by zero.
        std::snprintf(share, sizeof share, "%.1f %% | %.2f", 100 * s.goldShare,
                      s.hiScore > 0 ? static_cast<double>(s.goldStar) / s.hiScore : 0.0);
        // The cells must keep the order and number of the header's columns. games was raised
        // before this, so the first row is number 1. A gold star of 1 prints as TUT.
        t << "| " << games << " | " << journey.key << " | " << level.key << " | " << game.key
          << " | " << game.name << " | " << statedDifficulty(game, s) << " | " << share << " | "
          << s.quickest << " | " << s.goodMoves << " | "
          << (s.goldStar == 1 ? std::string("TUT") : std::to_string(s.goldStar)) << " | "
          << (s.exhaustive ? std::to_string(s.solutions) : std::string("?")) << " | " << s.hiScore
          << " | " << (s.exhaustive ? std::to_string(s.loScore) : std::string("?")) << " | "
          << s.positions << " | " << seconds << " |\n";
      }
    }
  }
  // The total adds up the time of each game, so with several threads it can exceed the time the
  // run took.
  char sum[64];
  std::snprintf(sum, sizeof sum, "%.1f", total);
  t << "\n"
    << games << " games, " << exhaustive << " searched to the end (\"_sol\"), "
    << games - exhaustive << " stopped at their budget (\"_nocalc\"); " << sum
    << " solver seconds in all.\n";
  return t.str();
}

}  // namespace vt::catalogue
