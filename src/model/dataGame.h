#pragma once
// The game record and its JSON game file: the main game file of a catalogue game, an example
// solution, and the saved game in progress all share this form.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/files.h"
#include "model/dataGrid.h"

namespace vt {

class DataGame {
 public:
  void setComplete(bool flag) { complete_ = flag; }
  bool getComplete() const { return complete_; }
  const std::string& getName() const { return name_; }
  int getScore() const { return score_; }
  void setScore(int score) { score_ = score; }
  int getMoves() const { return moves_; }
  void setMoves(int moves) { moves_ = moves; }
  // The record's own board and letter queue, not copies: a legal move takes its letters off the
  // queue and writes them into the board in place.
  DataGrid& getGrid() { return grid_; }
  const DataGrid& getGrid() const { return grid_; }
  void setGrid(const DataGrid& grid) { grid_ = grid; }
  std::vector<char>& getLetters() { return letters_; }
  const std::vector<char>& getLetters() const { return letters_; }
  void setLetters(std::vector<char> letters) { letters_ = std::move(letters); }

  // Load a game file from the resource folder (by its path there) or the documents folder.
  bool loadFromResFile(const Files& files, std::string_view path);
  bool loadFromDocFile(const Files& files, std::string_view fileName);
  // Replaces the documents file whole; no name is the fatal "No filename".
  void writeToFile(const Files& files, std::string_view fileName) const;

  // Copies a decoded game file into this record; path names the file in content errors.
  void loadFromJson(const nlohmann::json& game, std::string_view path);
  nlohmann::json toJson() const;

  bool operator==(const DataGame&) const = default;

 private:
  std::string name_;
  DataGrid grid_;
  std::vector<char> letters_;
  int moves_ = 0;
  int score_ = 0;
  bool complete_ = false;
};

// Reads and decodes a game file: "No grid at: <path>" when it is missing, "Error in
// jsonFile(<path>)" when it cannot be read, "Error in json.decode(<text>)" when it is not JSON.
nlohmann::json readGameFile(const Files& files, Base base, std::string_view path);

}  // namespace vt
