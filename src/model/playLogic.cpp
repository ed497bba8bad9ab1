/*
 * Judges one move over two boards: the grid before the move and a copy with the placed letters
 * added. Positioning sorts the tiles and fills that copy, then looks for an attachment on the old
 * board and, failing that, by walks through green squares on the new one. Words are read from the
 * new board, while the old one tells which squares are fresh and so earn premiums. Stages leave
 * flags and records behind, and a later stage that finds its own missing is fatal. Only commit
 * changes the game record.
 */
#include "model/playLogic.h"

#include <algorithm>

#include "base/fatal.h"
#include "foundation/cellImage.h"
#include "foundation/numbers.h"

namespace vt {

using namespace constants;

namespace {

constexpr const char* kOneDirection = "Play must be in one direction.";
constexpr const char* kNoGaps = "Played tiles must form single word, no gaps.";
constexpr const char* kNotAttachedFirst =
    "Word must be played across red start squares, or attached to yellow tiles already on the "
    "board.";
constexpr const char* kNotAttached = "Word must be attached to yellow tiles already on the board.";
constexpr const char* kGreenOnly =
    "You cannot attach your word to a green tile. Attach to a yellow tile, or play a word from a "
    "yellow tile, through the green tile.";
// wordLegal completes this text with the failing words, separated by commas, and a full stop.
constexpr const char* kInvalidWords = "The following words are not valid: ";

struct Step {
  int dRow;
  int dCol;
  std::string_view direction;
};

// Rows grow downward and columns to the right, so the square above has the smaller row.
constexpr Step kUp{-1, 0, TD_ABOVE};
constexpr Step kDown{1, 0, TD_BELOW};
constexpr Step kLeft{0, -1, TD_LEFT};
constexpr Step kRight{0, 1, TD_RIGHT};

std::string_view directionOf(int dRow, int dCol) {
  if (dRow < 0) return TD_ABOVE;
  if (dRow > 0) return TD_BELOW;
  return dCol < 0 ? TD_LEFT : TD_RIGHT;
}

RuleResult illegal(std::string text) {
  RuleResult result;
  result.text = std::move(text);
  return result;
}

RuleResult legal(std::vector<RuleEvent> events) {
  RuleResult result;
  result.legal = true;
  result.events = std::move(events);
  return result;
}

}  // namespace

PlayLogic::PlayLogic(DataGrid grid, std::vector<PlacedTile> placedTiles, WordCheck isWord)
    : dataGrid_(std::move(grid)), placedTiles_(std::move(placedTiles)), isWord_(std::move(isWord)) {
  // The test reads the member because the parameter has already been moved from. Later code takes
  // front() and back() of the tiles without checking, which relies on this.
  if (placedTiles_.empty()) fatal("No placed tiles");
}

RuleResult PlayLogic::positionLegal(int moves) {
  const PlacedTile& first = placedTiles_.front();
  const bool oneRow = std::all_of(placedTiles_.begin(), placedTiles_.end(),
                                  [&](const PlacedTile& t) { return t.gridR == first.gridR; });
  const bool oneCol = std::all_of(placedTiles_.begin(), placedTiles_.end(),
                                  [&](const PlacedTile& t) { return t.gridC == first.gridC; });
  if (!oneRow && !oneCol) return illegal(kOneDirection);
  // A single tile passes both tests and counts as across.
  const bool across = oneRow;

  // Sorting along the line makes front() and back() its two ends, which the scans below use as
  // head and tail. placedTiles_ keeps the caller's order.
  sortedTiles_ = placedTiles_;
  std::sort(sortedTiles_.begin(), sortedTiles_.end(),
            [across](const PlacedTile& a, const PlacedTile& b) {
              return across ? a.gridC < b.gridC : a.gridR < b.gridR;
            });
  afterDataGrid_ = dataGrid_;
  for (const PlacedTile& tile : sortedTiles_) {
    afterDataGrid_.setLetter(tile.gridR, tile.gridC, tile.letter);
  }
  // Set before the gap and attachment checks: it means the tiles are sorted and the second board
  // is filled, not that the position is legal.
  positioned_ = true;

  const PlacedTile& head = sortedTiles_.front();
  const PlacedTile& tail = sortedTiles_.back();
  // Letters from earlier moves fill gaps. With tiles in columns 3 and 5 of row 7, column 4 must
  // already hold a letter; otherwise the move is refused.
  for (int r = head.gridR, c = head.gridC; r <= tail.gridR && c <= tail.gridC; across ? ++c : ++r) {
    if (!holdsLetter(afterDataGrid_.tile(r, c))) return illegal(kNoGaps);
  }

  // One tile on a red square is enough, whatever the number of moves made, and the result then
  // carries no events.
  const bool onStart = std::any_of(
      sortedTiles_.begin(), sortedTiles_.end(),
      [&](const PlacedTile& t) { return dataGrid_.tile(t.gridR, t.gridC).ttype == TT_RED; });
  if (onStart) return legal({});

  bool sawGreen = false;
  if (auto events = attachmentEvents(across, sawGreen)) return legal(std::move(*events));
  // Without a green neighbour no walk is tried, and the move count only selects the wording of the
  // refusal.
  if (!sawGreen) return illegal(moves == 0 ? kNotAttachedFirst : kNotAttached);
  if (auto events = throughGreen(across)) return legal(std::move(*events));
  return illegal(kGreenOnly);
}

// The scan over the board before the move: a yellow letter inside the line, or one beside it,
// attaches the move; a green neighbour only notes that a walk through green may attach it.
std::optional<std::vector<RuleEvent>> PlayLogic::attachmentEvents(bool across,
                                                                  bool& sawGreen) const {
  const PlacedTile& head = sortedTiles_.front();
  const PlacedTile& tail = sortedTiles_.back();
  for (int r = head.gridR, c = head.gridC; r <= tail.gridR && c <= tail.gridC; across ? ++c : ++r) {
    const DataTile& square = dataGrid_.tile(r, c);
    if (holdsYellowLetter(square)) {
      return std::vector<RuleEvent>{{RuleEvent::Kind::ATTACHED, std::string(TD_NONE), r, c}};
    }
    // A green square inside the line is passed over together with its neighbours, so it neither
    // attaches the move nor sets sawGreen.
    if (square.ttype == TT_GREEN) continue;

    // Squares before the first and after the last are outside the line, so only the ends look
    // along it. A single tile is both ends and gets all four sides, which is why the array holds
    // four.
    const bool isFirst = r == head.gridR && c == head.gridC;
    const bool isLast = r == tail.gridR && c == tail.gridC;
    Step sides[4]{};
    int count = 0;
    if (across) {
      sides[count++] = kUp;
      sides[count++] = kDown;
      if (isFirst) sides[count++] = kLeft;
      if (isLast) sides[count++] = kRight;
    } else {
      sides[count++] = kLeft;
      sides[count++] = kRight;
      if (isFirst) sides[count++] = kUp;
      if (isLast) sides[count++] = kDown;
    }
    for (int i = 0; i < count; ++i) {
      const int nr = r + sides[i].dRow;
      const int nc = c + sides[i].dCol;
      if (!DataGrid::onBoard(nr, nc)) continue;
      const DataTile& neighbour = dataGrid_.tile(nr, nc);
      if (holdsYellowLetter(neighbour)) {
        return std::vector<RuleEvent>{
            {RuleEvent::Kind::ATTACHED, std::string(sides[i].direction), nr, nc}};
      }
      if (neighbour.ttype == TT_GREEN) sawGreen = true;
    }
  }
  return std::nullopt;
}

// A walk over the board after the move: green squares are passed, recording GREEN events, until
// a yellow letter ends it in success; an empty square or the board's edge fails it. The events
// come back ATTACHED first, then the GREEN ones from the farthest to the nearest.
std::optional<std::vector<RuleEvent>> PlayLogic::greenWalk(int row, int col, int dRow,
                                                           int dCol) const {
  // The walk starts one square away from the given tile. Going right from column 4 with green at 5
  // and 6 and yellow at 7, it collects 5, 6, 7 and returns 7, 6, 5.
  const std::string_view direction = directionOf(dRow, dCol);
  std::vector<RuleEvent> events;
  for (int r = row + dRow, c = col + dCol; DataGrid::onBoard(r, c); r += dRow, c += dCol) {
    const DataTile& square = afterDataGrid_.tile(r, c);
    if (!holdsLetter(square)) return std::nullopt;
    if (square.ttype == TT_GREEN) {
      events.push_back({RuleEvent::Kind::GREEN, std::string(direction), r, c});
      continue;
    }
    events.push_back({RuleEvent::Kind::ATTACHED, std::string(direction), r, c});
    std::reverse(events.begin(), events.end());
    return events;
  }
  return std::nullopt;
}

// Tries the walks in a fixed order and returns the events of the first that succeeds, so the order
// decides which attachment is reported. Each walk leads away from the move's line and never meets
// another tile of the same move.
std::optional<std::vector<RuleEvent>> PlayLogic::throughGreen(bool across) const {
  const PlacedTile& head = sortedTiles_.front();
  const PlacedTile& tail = sortedTiles_.back();
  auto walk = [this](const PlacedTile& from, const Step& step) {
    return greenWalk(from.gridR, from.gridC, step.dRow, step.dCol);
  };
  if (sortedTiles_.size() == 1) {
    for (const Step& step : {kUp, kDown, kLeft, kRight}) {
      if (auto events = walk(head, step)) return events;
    }
    return std::nullopt;
  }
  const Step& before = across ? kLeft : kUp;
  const Step& after = across ? kRight : kDown;
  const Step& sideA = across ? kUp : kLeft;
  const Step& sideB = across ? kDown : kRight;
  if (auto events = walk(head, before)) return events;
  if (auto events = walk(tail, after)) return events;
  // Only squares covered by this move start a sideways walk; older letters inside the line do not.
  for (const PlacedTile& tile : sortedTiles_) {
    if (auto events = walk(tile, sideA)) return events;
    if (auto events = walk(tile, sideB)) return events;
  }
  return std::nullopt;
}

// The first square of the line of letters through the tile along one direction of the board
// after the move.
std::pair<int, int> PlayLogic::wordStart(const PlacedTile& tile, int dRow, int dCol) const {
  // Steps back while the previous square holds a letter, and returns the tile's own square when
  // there is none.
  int r = tile.gridR;
  int c = tile.gridC;
  while (DataGrid::onBoard(r - dRow, c - dCol) &&
         holdsLetter(afterDataGrid_.tile(r - dRow, c - dCol))) {
    r -= dRow;
    c -= dCol;
  }
  return {r, c};
}

// Reads the word that starts at the square along one direction of the board after the move; a
// word of one square is none.
std::optional<WordRecord> PlayLogic::readWord(int r, int c, int dRow, int dCol) const {
  std::size_t length = 0;
  for (int lr = r, lc = c; DataGrid::onBoard(lr, lc) && holdsLetter(afterDataGrid_.tile(lr, lc));
       lr += dRow, lc += dCol) {
    ++length;
  }
  if (length < 2) return std::nullopt;
  WordRecord word;
  word.str.resize(length);
  word.tiles.reserve(length);
  for (std::size_t i = 0; i < length; ++i, r += dRow, c += dCol) {
    const DataTile& square = afterDataGrid_.tile(r, c);
    // The counting loop admitted only squares with a letter, so the letter is read here without
    // another test.
    const char letter = *square.letter;
    word.str[i] = letter;
    word.tiles.push_back(
        {r, c, square.ttype, square.scoring, letter, !holdsLetter(dataGrid_.tile(r, c))});
  }
  return word;
}

RuleResult PlayLogic::wordLegal() {
  if (!positioned_) fatal("wordLegal needs positionLegal first");
  // The words through each placed tile, down then across, tile by tile. A text seen before is
  // dropped and becomes the main text; the last text to repeat wins. A tile inside a kept word of
  // the same direction reads that word again (the move's own word, met through each of its
  // tiles): a repeat, known without reading it.
  std::vector<WordRecord> kept;
  kept.reserve(2 * sortedTiles_.size());
  std::optional<std::size_t> mainWord;  // index in kept of the main text
  for (const PlacedTile& tile : sortedTiles_) {
    for (const Step& step : {kDown, kRight}) {
      // readWord returns no word shorter than two squares, so tiles[1] exists, and its row shows
      // whether the word runs down. A kept word in row 7, columns 3 to 6, covers a tile at column
      // 5 for the step to the right, but not for the step down.
      auto covers = [&](const WordRecord& k) {
        const WordSquare& head = k.tiles.front();
        const WordSquare& tail = k.tiles.back();
        return (k.tiles[1].r != head.r) == (step.dRow != 0) && tile.gridR >= head.r &&
               tile.gridR <= tail.r && tile.gridC >= head.c && tile.gridC <= tail.c;
      };
      auto repeat = std::find_if(kept.begin(), kept.end(), covers);
      if (repeat == kept.end()) {
        const std::pair<int, int> start = wordStart(tile, step.dRow, step.dCol);
        std::optional<WordRecord> word = readWord(start.first, start.second, step.dRow, step.dCol);
        if (!word) continue;
        // Words are compared by text, so two different lines that spell the same word are kept,
        // checked and scored once.
        repeat = std::find_if(kept.begin(), kept.end(),
                              [&](const WordRecord& k) { return k.str == word->str; });
        if (repeat == kept.end()) {
          kept.push_back(std::move(*word));
          continue;
        }
      }
      mainWord = static_cast<std::size_t>(repeat - kept.begin());
    }
  }
  // A single tile repeats nothing unless its down and across words read the same, so a move may
  // have no main word.
  if (mainWord) kept[*mainWord].main = true;

  std::string failing;
  // All the kept words are tested before refusing, so the message lists every invalid one. With no
  // word kept there is nothing to fail, and the result is legal with an empty list.
  for (const WordRecord& word : kept) {
    if (isWord_(word.str)) continue;
    if (!failing.empty()) failing += ", ";
    failing += word.str;
  }
  if (!failing.empty()) return illegal(kInvalidWords + failing + ".");

  words_ = std::move(kept);
  wordsChecked_ = true;
  RuleResult result = legal({});
  result.words = words_;
  return result;
}

const PlayRecord& PlayLogic::wordScoring() {
  if (!wordsChecked_) fatal("wordScoring needs a legal wordLegal first");
  // emplace replaces any earlier record, so a repeated call starts again from a total of zero.
  PlayRecord& record = play_.emplace();
  record.words = words_;
  for (WordRecord& word : record.words) {
    // Letter premiums apply before the word factor, whatever the order of squares. Values 1, 3 and
    // 1, with a fresh double letter under the 3 and a fresh triple word under the first, give (1 +
    // 6 + 1) * 3 = 24. Word factors multiply together, so two double words make 4.
    int sum = 0;
    int factor = 1;
    for (const WordSquare& square : word.tiles) {
      int value = scoreLetter(std::string_view(&square.letter, 1));
      if (square.thisPlay) {
        if (square.scoring == TS_TL) value *= 3;
        if (square.scoring == TS_DL) value *= 2;
        if (square.scoring == TS_TW) factor *= 3;
        if (square.scoring == TS_DW) factor *= 2;
      }
      sum += value;
    }
    word.score = sum * factor;
    // A tile shared by two kept words counts in both, with its premium each time.
    record.totalScore += word.score;
  }
  return record;
}

bool PlayLogic::checkComplete() const {
  if (!positioned_) fatal("checkComplete needs positionLegal first");
  // Only this move's tiles are looked at, with square types taken from the board before the move.
  return std::any_of(sortedTiles_.begin(), sortedTiles_.end(), [&](const PlacedTile& t) {
    return dataGrid_.tile(t.gridR, t.gridC).ttype == TT_BLUE;
  });
}

CommittedMove PlayLogic::commit(DataGame& game, int moveTarget) {
  if (!play_) fatal("commit needs a scored move first");
  if (committed_) fatal("commit: the move is committed already");
  committed_ = true;
  std::vector<char>& queue = game.getLetters();
  DataGrid& grid = game.getGrid();
  for (const PlacedTile& tile : placedTiles_) {
    // Erases one entry per tile, so placing one of two equal letters leaves the other in the
    // queue. A letter not found there still goes on the board.
    const auto it = std::find(queue.begin(), queue.end(), tile.letter);
    if (it != queue.end()) queue.erase(it);
    grid.setLetter(tile.gridR, tile.gridC, tile.letter);
  }
  CommittedMove move;
  // Read before setScore below overwrites it.
  move.scoreBefore = game.getScore();
  move.moves = cappedSum(game.getMoves(), 1, MOST_MOVES);
  move.wordsScore = cappedSum(move.scoreBefore, play_->totalScore, MOST_SCORE);
  move.score = move.wordsScore;
  move.complete = checkComplete();
  // The count already includes this move: with 4 made before and a target of 5, the completing
  // move is the fifth and earns the bonus. From 120 points, words worth 24 give a wordsScore of
  // 144 and a score of 194, if the cap is not reached.
  move.bonus = move.complete && move.moves <= moveTarget;
  if (move.bonus) move.score = cappedSum(move.score, MOVE_TARGET_BONUS, MOST_SCORE);
  game.setMoves(move.moves);
  game.setScore(move.score);
  if (move.complete) game.setComplete(true);
  return move;
}

}  // namespace vt
