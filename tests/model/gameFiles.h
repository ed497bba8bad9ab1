#pragma once
// Game files and catalogue trees written by tests into a temporary resource folder.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boardText.h"
#include "model/dataGame.h"
#include "support/tempFolder.h"

namespace vt::test {

// A game file for a board drawn as in boardText.h, with a short letter queue.
inline nlohmann::json gameJson(const std::string& name, int score, const BoardText& board) {
  DataGame game;
  game.getGrid() = boardFrom(board);
  game.setLetters({'A', 'B', '#'});
  game.setScore(score);
  nlohmann::json json = game.toJson();
  json["name"] = name;
  return json;
}

// A main game file with the catalogue's extra keys.
inline nlohmann::json mainJson(const std::string& name, int difficulty, int hiScore) {
  nlohmann::json json = gameJson(
      name, 0, {"r......", ".......", ".......", ".......", ".......", ".......", "......b"});
  json["level"] = difficulty;
  json["solutions"] = 3;
  json["hiScore"] = hiScore;
  json["loScore"] = 40;
  json["quickest"] = 4;
  return json;
}

// Index lines of a folder: "DIR##name" for each folder, "FILE##name" for each file.
inline std::string indexOf(const std::vector<std::string>& dirs,
                           const std::vector<std::string>& files = {}) {
  std::string text;
  for (const std::string& dir : dirs) text += "DIR##" + dir + "\n";
  for (const std::string& file : files) text += "FILE##" + file + "\n";
  return text;
}

// One game folder: its main file, examples by name and score (each board distinct), and an
// optional x.txt.
struct GameFixture {
  std::string key;
  std::string mainFile = "game_sol";
  nlohmann::json main = mainJson("Game", 90, 100);
  std::vector<std::pair<std::string, int>> examples = {{"sol_100_best", 100}};
  std::string params;                                  // x.txt content; empty for none
  std::function<void(nlohmann::json&)> spoilExamples;  // applied to every example file
};

inline void writeGame(const TempFolder& resources, const std::string& folder,
                      const GameFixture& game) {
  const std::string path = folder + "/" + game.key;
  std::vector<std::string> files = {game.mainFile};
  resources.write(path + "/" + game.mainFile, game.main.dump());
  int row = 0;
  for (const auto& [file, score] : game.examples) {
    BoardText board = {".......", ".......", ".......", ".......", ".......", ".......", "......."};
    board[static_cast<size_t>(row++ % 7)] = "SOLVED.";
    nlohmann::json example = gameJson("Example", score, board);
    if (game.spoilExamples) game.spoilExamples(example);
    resources.write(path + "/" + file, example.dump());
    files.push_back(file);
  }
  if (!game.params.empty()) {
    resources.write(path + "/x.txt", game.params);
    files.push_back("x.txt");
  }
  resources.write(path + "/index.txt", indexOf({}, files));
}

}  // namespace vt::test

namespace vt::test {

struct LevelFixture {
  std::string key;
  std::vector<GameFixture> games;
  std::string params;  // d.txt content; empty for none
};

struct JourneyFixture {
  std::string key;
  std::vector<LevelFixture> levels;
  std::string params;  // j.txt content; empty for none
  std::string depn;    // depn.txt content (the dependency seed); empty for none
};

// Writes the tree under data/GRIDS/ with its index listings; each folder's listing also names its
// parameter files, and a journey's also names a folder "notes" that is not a level.
inline void writeCatalogue(const TempFolder& resources, const std::vector<JourneyFixture>& tree) {
  const std::string root = "data/GRIDS";
  std::vector<std::string> journeys;
  for (const JourneyFixture& journey : tree) {
    journeys.push_back(journey.key);
    const std::string folder = root + "/" + journey.key;
    std::vector<std::string> levels;
    std::vector<std::string> files;
    for (const LevelFixture& level : journey.levels) {
      levels.push_back(level.key);
      const std::string levelFolder = folder + "/" + level.key;
      std::vector<std::string> games;
      for (const GameFixture& game : level.games) {
        games.push_back(game.key);
        writeGame(resources, levelFolder, game);
      }
      std::vector<std::string> levelFiles;
      if (!level.params.empty()) {
        resources.write(levelFolder + "/d.txt", level.params);
        levelFiles.push_back("d.txt");
      }
      resources.write(levelFolder + "/index.txt", indexOf(games, levelFiles));
    }
    levels.push_back("notes");
    if (!journey.params.empty()) {
      resources.write(folder + "/j.txt", journey.params);
      files.push_back("j.txt");
    }
    if (!journey.depn.empty()) {
      resources.write(folder + "/depn.txt", journey.depn);
      files.push_back("depn.txt");
    }
    resources.write(folder + "/index.txt", indexOf(levels, files));
  }
  resources.write(root + "/index.txt", indexOf(journeys));
}

}  // namespace vt::test
