/*
 * Solves a game in two phases and can replay a given play. In solve(), fewestMoves() searches
 * breadth first for the shortest finish, whose length becomes the move target; everyPlay() then
 * searches depth first and keeps the best play for each finished board. The target must be set
 * before the second phase, as both the bonus and the pruning use it. Both phases spend from one
 * budget of positions, and running out ends the search with whatever was found. replayScore()
 * stands apart and stops fatally at the first move that breaks a rule.
 */
#include "solver.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/fatal.h"

namespace vt::catalogue {
namespace {

struct Position {
  Board board;
  // The tiles not yet laid, in order; the first kRackHolds of them are the rack.
  std::vector<char> queue;
};

// A position of the breadth-first phase, with the play that reached it.
struct Step {
  Position pos;
  int score = 0;
  std::vector<Move> path;
};

std::vector<char> rackOf(const std::vector<char>& queue) {
  const auto n = std::min<std::size_t>(queue.size(), kRackHolds);
  return {queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(n)};
}

class Search {
 public:
  Search(const MoveGenerator& generator, const MoveJudge& judge, std::int64_t budget)
      : generator_(generator), judge_(judge), budget_(budget) {}

  // Breadth first, one move at a time, until a move completes the game; that play is the first
  // quickest play, which the depth-first phase may better.
  int fewestMoves(const Position& start) {
    // A result of 0 means either that no finish was found or that the budget ran out; solve()
    // skips the second phase in both cases.
    std::vector<Step> frontier{{start, 0, {}}};
    // A board is kept with the first path that reaches it, whatever its score: a later path has at
    // least as many moves, and this phase looks only for the fewest.
    std::unordered_set<std::string> known{start.board.letterKey()};
    for (int depth = 0; !frontier.empty(); ++depth) {
      std::vector<Step> next;
      for (const Step& step : frontier) {
        if (!spend()) return 0;
        const Position& pos = step.pos;
        for (const Move& move : generator_.candidates(pos.board, rackOf(pos.queue))) {
          // depth equals the number of moves already made on every path in this frontier.
          const Verdict v = judge_.judge(pos.board, move, depth);
          if (!v.legal) continue;
          std::vector<Move> path = step.path;
          path.push_back(move);
          if (v.completes) {
            // The bonus can be added at once, because this play's own length becomes the move
            // target.
            quickest_ = {path, step.score + v.score + kMoveTargetBonus};
            return depth + 1;
          }
          Board after = applyMove(pos.board, move);
          if (known.insert(after.letterKey()).second) {
            next.push_back({{after, consumeQueue(pos.queue, move)}, step.score + v.score, path});
          }
        }
      }
      frontier = std::move(next);
    }
    return 0;
  }

  // Depth first over every order of moves; a board reached again with no better score and no
  // fewer moves (counted up to one past the move target) is not searched again.
  void everyPlay(const Position& pos, int score, int moves) {
    if (!spend()) return;
    // Past the target the bonus is lost however many moves follow. With a target of 3, plays of 4
    // and 7 moves both count as 4, so more repeated boards can be pruned.
    const int counted = std::min(moves, target_ + 1);
    auto& marks = seen_[pos.board.letterKey()];
    for (const Mark& m : marks) {
      if (m.score >= score && m.moves <= counted) return;
    }
    // Marks that the new one matches or beats are removed. What stays are pairs where neither
    // beats the other, such as 40 points in 2 moves beside 55 points in 3.
    std::erase_if(marks, [&](const Mark& m) { return m.score <= score && m.moves >= counted; });
    marks.push_back({score, counted});

    for (const Move& move : generator_.candidates(pos.board, rackOf(pos.queue))) {
      const Verdict v = judge_.judge(pos.board, move, moves);
      if (!v.legal) continue;
      path_.push_back(move);
      if (v.completes) {
        finish(applyMove(pos.board, move), score + v.score, moves + 1);
      } else {
        everyPlay({applyMove(pos.board, move), consumeQueue(pos.queue, move)}, score + v.score,
                  moves + 1);
      }
      // Comes before the abort check, so path_ is unwound properly even when the search stops
      // early.
      path_.pop_back();
      if (aborted_) return;
    }
  }

  void setTarget(int target) { target_ = target; }

  // A search stopped early may not have met the quickest play of the first phase again.
  void keepQuickest(const Board& start) {
    if (quickest_.moves.empty()) return;
    Board board = start;
    for (const Move& m : quickest_.moves) board = applyMove(board, m);
    // A board not met before gets an empty play here, which the next line replaces; for a known
    // board the higher score stays.
    Play& best = finished_[board.letterKey()];
    if (best.moves.empty() || quickest_.score > best.score) best = quickest_;
  }
  bool aborted() const { return aborted_; }
  std::int64_t positions() const { return positions_; }
  const Play& quickestPlay() const { return quickest_; }

  // Highest score first; among equal scores fewer moves first, then by the moves' text, so that
  // a solve gives the same list wherever it runs.
  std::vector<Play> plays() const {
    std::vector<std::pair<std::string, const Play*>> keyed;
    keyed.reserve(finished_.size());
    // keyed holds pointers into finished_, which is not changed while they are in use.
    for (const auto& [key, play] : finished_) {
      std::string text;
      for (const Move& m : play.moves) text += moveText(m) + "|";
      keyed.emplace_back(std::move(text), &play);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
      if (a.second->score != b.second->score) return a.second->score > b.second->score;
      if (a.second->moves.size() != b.second->moves.size()) {
        return a.second->moves.size() < b.second->moves.size();
      }
      return a.first < b.first;
    });
    std::vector<Play> all;
    all.reserve(keyed.size());
    for (const auto& [text, play] : keyed) all.push_back(*play);
    return all;
  }

 private:
  // A score and capped move count with which a board was already searched.
  struct Mark {
    int score;
    int moves;
  };

  // Counts one position and tells whether it may be searched. With a budget of 100 the 101st call
  // fails; from then on aborted_ stays set and positions_ rests at 101.
  bool spend() {
    if (aborted_ || ++positions_ > budget_) aborted_ = true;
    return !aborted_;
  }

  // Reads path_, which must still hold the completing move, so everyPlay() calls this before
  // popping it.
  void finish(const Board& board, int score, int moves) {
    const int total = score + (moves <= target_ ? kMoveTargetBonus : 0);
    Play& best = finished_[board.letterKey()];
    if (best.moves.empty() || total > best.score) best = {path_, total};
    // Only plays of exactly the target length compete for the quickest play; on equal totals the
    // earlier one stays.
    if (moves == target_ && total > quickest_.score) {
      quickest_ = {path_, total};
    }
  }

  const MoveGenerator& generator_;
  const MoveJudge& judge_;
  std::int64_t budget_;
  std::int64_t positions_ = 0;
  bool aborted_ = false;
  int target_ = 0;
  std::vector<Move> path_;
  std::unordered_map<std::string, std::vector<Mark>> seen_;
  std::unordered_map<std::string, Play> finished_;
  Play quickest_;
};

}  // namespace

SolveResult solve(const Board& board, const std::vector<char>& queue,
                  const MoveGenerator& generator, const MoveJudge& judge,
                  const SolveLimits& limits) {
  Search search(generator, judge, limits.positions);
  const Position start{board, queue};
  SolveResult result;
  result.quickest = search.fewestMoves(start);
  if (result.quickest > 0) {
    search.setTarget(result.quickest);
    search.everyPlay(start, 0, 0);
    search.keepQuickest(board);
  }
  // When quickest is 0 this tells the two cases apart: true means the search ran to its end
  // without a finish, false that the budget stopped it.
  result.exhaustive = !search.aborted();
  result.positions = search.positions();
  result.plays = search.plays();
  result.quickestPlay = search.quickestPlay();
  result.solutions = static_cast<std::int64_t>(result.plays.size());
  if (!result.plays.empty()) {
    result.hiScore = result.plays.front().score;
    result.loScore = result.plays.back().score;
  }
  return result;
}

bool onRack(const std::vector<char>& queue, const Move& move) {
  std::vector<char> rack = rackOf(queue);
  for (const Placement& p : move) {
    auto it = std::find(rack.begin(), rack.end(), p.letter);
    if (it == rack.end()) return false;
    // Each match uses up its tile, so a move with two E's needs two of them on the rack.
    rack.erase(it);
  }
  return true;
}

// Judges each move on the board and queue that the earlier moves left. finished and rest are
// optional outputs: either may be null, and they are filled only after the last move.
int replayScore(const Board& board, const std::vector<char>& queue, const std::vector<Move>& moves,
                int moveTarget, const MoveJudge& judge, Board* finished, std::vector<char>* rest) {
  Board now = board;
  std::vector<char> left = queue;
  int score = 0;
  if (moves.empty()) fatal("A play needs at least one move");
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (!onRack(left, moves[i])) {
      fatal("Move " + std::to_string(i + 1) + " (" + moveText(moves[i]) +
            ") uses letters not on the rack");
    }
    const Verdict v = judge.judge(now, moves[i], static_cast<int>(i));
    if (!v.legal)
      fatal("Move " + std::to_string(i + 1) + " (" + moveText(moves[i]) +
            ") is not legal: " + v.text);
    // The finish must fall exactly on the last move: in a play of three, completing on move 2 is
    // too early, and not completing on move 3 leaves the game open.
    if (v.completes != (i + 1 == moves.size())) {
      fatal("Move " + std::to_string(i + 1) + " (" + moveText(moves[i]) + ") " +
            (v.completes ? "completes the game early" : "does not complete the game"));
    }
    score += v.score;
    now = applyMove(now, moves[i]);
    left = consumeQueue(left, moves[i]);
  }
  if (finished != nullptr) *finished = now;
  if (rest != nullptr) *rest = left;
  return score + (static_cast<int>(moves.size()) <= moveTarget ? kMoveTargetBonus : 0);
}

}  // namespace vt::catalogue
