#pragma once
// The game record and its JSON game file: the main game file of a catalogue game, an example
// solution, and the saved game in progress all share this form.

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/constants.h"
#include "foundation/files.h"
#include "model/dataGrid.h"

namespace vt {

// The most moves and the highest score any game can reach; a game file holding more, or less
// than 0, is refused, and counting stops at them. Every move lays at least one letter of the
// queue on an empty square, where it stays, so no game makes more moves than the board has
// squares. A move scores its main word and at most one cross word for each letter laid, and
// no more letters are laid than a row or a column holds; a word is at most a row or a column of
// letters of the highest value, each at most tripled, times 3 for each of its squares. The
// completion bonus comes once, inside the room left for it. On the 7 x 7 board: 49 moves and
// 162031456 points.
inline constexpr int MOST_LINE = std::max(constants::GRID_WIDTH, constants::GRID_HEIGHT);
inline constexpr int MOST_MOVES = constants::GRID_WIDTH * constants::GRID_HEIGHT;
inline constexpr long long MOST_WORD_SCORE = [] {
  long long score = MOST_LINE * std::ranges::max(constants::LETTERS) * 3LL;
  for (int square = 0; square < MOST_LINE; ++square) score *= 3;
  return score;
}();
inline constexpr int MOST_BONUS = 1000;
inline constexpr long long MOST_SCORE_TOTAL =
    MOST_MOVES * (1 + MOST_LINE) * MOST_WORD_SCORE + MOST_BONUS;
static_assert(MOST_SCORE_TOTAL <= std::numeric_limits<int>::max());
inline constexpr int MOST_SCORE = static_cast<int>(MOST_SCORE_TOTAL);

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

  // The numbers a catalogue game file may hold beside its record.
  struct PlainNumbers {
    bool named = false;
    std::optional<int> score, level, solutions, hiScore, loScore, quickest;
  };
  // Loads a game file written plainly, straight from its text, as decoding it and loadFromJson
  // would, except that the score is only read into numbers. Plainly is: JSON of known keys,
  // each once, whole numbers of at most nine digits, a name and one-byte letters of printable
  // ASCII without escapes, a board of exactly 7 rows of 7 squares, the moves in range. Any other
  // text gives false and leaves the record as it was: it goes through the full parser and
  // loadFromJson, which judge it and word any error.
  bool loadPlainText(std::string_view text, PlainNumbers& numbers);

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
// jsonFile(<path>): <reason>" when it cannot be read, "Error in json.decode(<text>): <path> is
// not JSON" when it is not JSON.
nlohmann::json readGameFile(const Files& files, Base base, std::string_view path);

// The saved game in a documents file, or nothing when there is none or it cannot be read. A saved
// game is outside input, so a damaged one is never a stop: it is kept aside and reported
// (Files::recoverDamaged), `outcome` saying what becomes of the game.
std::optional<DataGame> loadSavedGame(const Files& files, std::string_view fileName,
                                      std::string_view outcome);

}  // namespace vt
