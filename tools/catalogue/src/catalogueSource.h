#pragma once
// The hand-written sources of the level catalogue (tools/catalogue/sources):
//   <journey key>/journey.txt          j.txt keys, and REQUIRE lines for the dependency seed
//   <journey key>/<level key>/level.txt   d.txt keys
//   <journey key>/<level key>/<game key>.txt   one game: its name, difficulty, queue and board
// Folders and games are listed in the order of their names. README.md describes the format.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board.h"

namespace vt::catalogue {

using Params = std::vector<std::pair<std::string, std::string>>;

struct GameSource {
  std::string key;  // the game folder's name
  std::filesystem::path file;
  std::string name;    // "name" of the main file
  int difficulty = 0;  // "level" of a tutorial game's main file (see statedDifficulty)
  std::vector<char> queue;
  Board board;
  Params params;    // written to x.txt as they stand (GS, EX, TUTORIAL, HINT, ...)
  long budget = 0;  // search budget in positions; 0 takes the tool's default
  // What the solver's results depend on (board, queue, budget, GS): a change of it, and only of
  // it, makes the solved game out of date.
  std::string solveInput() const;
  const std::string* param(const std::string& key) const;
};

struct LevelSource {
  std::string key;
  Params params;
  std::vector<GameSource> games;
};

struct Requirement {
  std::string level;     // the locked level
  std::string required;  // the level it waits for
  std::string status;    // "COMP" or "GS"
};

struct JourneySource {
  std::string key;
  Params params;
  std::vector<Requirement> requirements;
  std::vector<LevelSource> levels;
};

// Reads one game source text; the key names it in messages.
GameSource parseGameSource(const std::string& key, const std::string& text);
// Reads the whole source tree, checking it as it goes; a fault is fatal with a message.
std::vector<JourneySource> readCatalogueSources(const std::filesystem::path& root);

}  // namespace vt::catalogue
