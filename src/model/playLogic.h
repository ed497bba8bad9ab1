#pragma once
// The move rules: one object per PLAY over the board before the move and the tiles placed on it.
// Call positionLegal, wordLegal, wordScoring and checkComplete in that order, stopping at the
// first illegal result, and commit a legal move to the game record with commit. Rule violations
// are results, never errors.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/dataGame.h"
#include "model/dataGrid.h"
#include "model/wordCheck.h"

namespace vt {

// A rack tile lying on the board this move.
struct PlacedTile {
  char letter = 'A';
  int gridR = 1;
  int gridC = 1;

  bool operator==(const PlacedTile&) const = default;
};

// ATTACHED names the yellow tile the move is attached to; GREEN a green tile it reaches it
// through. The direction is one of the TD_* words: the side of the move the square lies on, or
// "NONE" inside the move's line.
struct RuleEvent {
  enum class Kind { ATTACHED, GREEN };
  Kind kind = Kind::ATTACHED;
  std::string direction;
  int row = 0;
  int col = 0;

  bool operator==(const RuleEvent&) const = default;
};

struct WordSquare {
  int r = 0;
  int c = 0;
  int tc = 0;  // square type TT_*
  int scoring = 0;
  char letter = ' ';
  bool thisPlay = false;  // the square was free before this move

  bool operator==(const WordSquare&) const = default;
};

struct WordRecord {
  std::string str;
  std::vector<WordSquare> tiles;
  bool main = false;
  int score = 0;

  bool operator==(const WordRecord&) const = default;
};

struct RuleResult {
  bool legal = false;
  std::string text;  // the message for the player; empty when legal
  std::vector<RuleEvent> events;
  std::vector<WordRecord> words;  // wordLegal only

  bool operator==(const RuleResult&) const = default;
};

struct PlayRecord {
  int totalScore = 0;
  std::vector<WordRecord> words;

  bool operator==(const PlayRecord&) const = default;
};

// The points a game completed within its move target earns.
inline constexpr int MOVE_TARGET_BONUS = 50;
// The bonus fits the room the game file reader leaves for it above what the moves can score.
static_assert(MOVE_TARGET_BONUS <= MOST_BONUS);

// A legal move as the game record holds it once committed.
struct CommittedMove {
  int scoreBefore = 0;    // the record's score before the move
  int wordsScore = 0;     // its score with the move's words, before any bonus
  int score = 0;          // its score after the move, the bonus included
  int moves = 0;          // legal moves made, this one included
  bool complete = false;  // the move covered an end square: the game is complete
  bool bonus = false;     // completed within the move target: MOVE_TARGET_BONUS added

  bool operator==(const CommittedMove&) const = default;
};

class PlayLogic {
 public:
  // An empty list of placed tiles is the fatal "No placed tiles". The word list must outlive
  // the rules.
  PlayLogic(DataGrid grid, std::vector<PlacedTile> placedTiles, WordCheck isWord);

  // moves: legal moves made so far in this game (0 before the first).
  RuleResult positionLegal(int moves);
  RuleResult wordLegal();
  const PlayRecord& wordScoring();
  bool checkComplete() const;
  // Commits the scored move to the record of the game it was judged on, the one place a move
  // changes the record: each placed letter leaves the queue (its first equal entry) and enters
  // the board, the move is counted and its points added; a move that covers an end square
  // completes the game and, made within moveTarget moves, adds MOVE_TARGET_BONUS. Counts stop at
  // MOST_MOVES and MOST_SCORE. Needs wordScoring first, and commits once.
  CommittedMove commit(DataGame& game, int moveTarget);

  const DataGrid& dataGrid() const { return dataGrid_; }
  const std::vector<PlacedTile>& placedTiles() const { return placedTiles_; }
  const std::vector<PlacedTile>& sortedTiles() const { return sortedTiles_; }
  const DataGrid& afterDataGrid() const { return afterDataGrid_; }
  const std::vector<WordRecord>& words() const { return words_; }
  const std::optional<PlayRecord>& play() const { return play_; }

 private:
  std::optional<std::vector<RuleEvent>> attachmentEvents(bool across, bool& sawGreen) const;
  std::optional<std::vector<RuleEvent>> greenWalk(int row, int col, int dRow, int dCol) const;
  std::optional<std::vector<RuleEvent>> throughGreen(bool across) const;
  std::pair<int, int> wordStart(const PlacedTile& tile, int dRow, int dCol) const;
  std::optional<WordRecord> readWord(int r, int c, int dRow, int dCol) const;

  DataGrid dataGrid_;
  std::vector<PlacedTile> placedTiles_;
  WordCheck isWord_;
  std::vector<PlacedTile> sortedTiles_;
  DataGrid afterDataGrid_;
  bool positioned_ = false;
  bool wordsChecked_ = false;
  bool committed_ = false;
  std::vector<WordRecord> words_;
  std::optional<PlayRecord> play_;
};

}  // namespace vt
