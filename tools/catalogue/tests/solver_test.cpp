// The solver, played by the game's own move rules on boards small enough to solve by hand.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/fatal.h"
#include "catalogueSource.h"
#include "rulesJudge.h"
#include "solvedGame.h"
#include "solver.h"

namespace vt::catalogue {
namespace {

namespace fs = std::filesystem;

// A resource folder holding only a word list.
class WordFolder {
 public:
  explicit WordFolder(const std::string& words)
      : path_(fs::temp_directory_path() / ("vt_catalogue_" + std::to_string(::getpid()))) {
    fs::create_directories(path_ / "dict");
    std::ofstream(path_ / "dict/quorvel.txt") << words;
  }
  ~WordFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Red start, a double letter, blue end in the top row; everything else is no square.
//   CAT: C 4 + A 1 x 2 + T 1 = 7;  ACT: A 1 + C 4 x 2 + T 1 = 10.
GameSource tinyGame() {
  return parseGameSource("tiny",
                         "NAME:Tiny\nLEVEL:90\nQUEUE:CAT\nBOARD\n! : $ # # # #\n# # # # # # #\n"
                         "# # # # # # #\n# # # # # # #\n# # # # # # #\n# # # # # # #\n"
                         "# # # # # # #\n");
}

class Solver : public ::testing::Test {
 protected:
  WordFolder folder{"CAT\nACT\nAT\nTA\n"};
  std::unique_ptr<MoveJudge> judge = makeRulesJudge(folder.path());
  WordTrie words = WordTrie::fromFile(folder.path() / "dict/quorvel.txt");
  MoveGenerator generator{words};
  GameSource game = tinyGame();
};

TEST_F(Solver, FindsEveryFinishedBoardWithItsBestPlay) {
  // Playing C or A alone on the start square first reaches the same two boards, later and
  // without the bonus, so each board's best play is the one-move word.
  const SolveResult r = solve(game.board, game.queue, generator, *judge, {});
  EXPECT_TRUE(r.exhaustive);
  EXPECT_EQ(r.quickest, 1);
  EXPECT_EQ(r.solutions, 2);
  EXPECT_EQ(r.hiScore, 60);
  EXPECT_EQ(r.loScore, 57);
  ASSERT_EQ(r.plays.size(), 2u);
  EXPECT_EQ(moveText(r.plays[0].moves.at(0)), "11A 12C 13T");
  EXPECT_EQ(moveText(r.plays[1].moves.at(0)), "11C 12A 13T");
  EXPECT_EQ(r.quickestPlay.score, 60);
}

TEST_F(Solver, AStoppedSearchIsNotExhaustiveButKeepsTheQuickestPlay) {
  const SolveResult r = solve(game.board, game.queue, generator, *judge, {.positions = 2});
  EXPECT_FALSE(r.exhaustive);
  EXPECT_EQ(r.quickest, 1);
  ASSERT_FALSE(r.plays.empty());
  EXPECT_EQ(r.plays.front().moves, r.quickestPlay.moves);
}

TEST_F(Solver, ReplayScoresByTheRulesAndRejectsWhatTheGameWouldNot) {
  const auto moves = [](std::initializer_list<const char*> texts) {
    std::vector<Move> out;
    for (const char* t : texts) out.push_back(parseMoveText(t));
    return out;
  };
  struct Case {
    std::vector<Move> play;
    int moveTarget;
    int score;  // -1: the replay is fatal
  };
  const Case cases[] = {
      {moves({"11C 12A 13T"}), 1, 57},         // in the move target: bonus
      {moves({"11C 12A 13T"}), 0, 7},          // over it: none
      {moves({"11C", "12A 13T"}), 1, 7},       // the lone tile scores nothing
      {moves({"11C 12A 13T", "11A"}), 2, -1},  // completes before its last move
      {moves({"11C", "12A"}), 2, -1},          // CA is no word
      {moves({"11C"}), 1, -1},                 // never completes
      {moves({"11C 12A 13S"}), 1, -1},         // S is not on the rack
  };
  for (const Case& c : cases) {
    if (c.score < 0) {
      EXPECT_THROW(replayScore(game.board, game.queue, c.play, c.moveTarget, *judge), FatalError);
    } else {
      EXPECT_EQ(replayScore(game.board, game.queue, c.play, c.moveTarget, *judge), c.score);
    }
  }
}

SolveResult resultWithScores(int from, int to) {
  SolveResult r;
  for (int s = to; s >= from; --s) r.plays.push_back({{{{1, 1, 'A'}}}, s});
  r.hiScore = to;
  r.loScore = from;
  r.solutions = static_cast<std::int64_t>(r.plays.size());
  return r;
}

TEST(GoldStar, AGoodPlayNotAPerfectOne) {
  GameSource plain = tinyGame();
  GameSource tutorial = tinyGame();
  tutorial.params.emplace_back("GS", "TUT");
  GameSource fixed = tinyGame();
  fixed.params.emplace_back("GS", "120");
  struct Case {
    const GameSource* game;
    int from, to, gold;
  };
  const Case cases[] = {
      {&tutorial, 10, 109, 1}, {&fixed, 10, 109, 120},
      {&plain, 10, 109, 85},  // the top twentieth reach 105; four fifths of the way is 89
      {&plain, 10, 19, 15},   // the top play alone: 19; four fifths: 17, rounded to 15
      {&plain, 10, 12, 11},   // rounding would fall to the worst score
      {&plain, 40, 40, 40},   // one score for every solution
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chooseGoldStar(*c.game, resultWithScores(c.from, c.to)), c.gold)
        << c.from << "-" << c.to;
  }
}

TEST(GoldStar, MoreThanOneFinishedBoardReachesIt) {
  const GameSource plain = tinyGame();
  std::vector<int> lone{88};  // one board far above twenty others, as on a sparse game
  for (int s = 62; s >= 43; --s) lone.push_back(s);
  std::vector<int> many(100, 20);  // the best twentieth share the second best score
  many[0] = 150;
  for (int i = 1; i < 5; ++i) many[i] = 90;
  struct Case {
    std::vector<int> scores;  // highest first
    int gold;
  };
  const Case cases[] = {
      {lone, 60},              // at most the second best, 62, rounded down
      {{92, 35}, 35},          // only the best is above the worst: every finish earns it
      {{50, 49, 48}, 49},      // the second best is one above the worst
      {{50, 42, 40, 40}, 42},  // rounding would fall to the worst score
      {many, 90},
  };
  for (const Case& c : cases) {
    SolveResult r;
    for (int s : c.scores) r.plays.push_back({{{{1, 1, 'A'}}}, s});
    r.hiScore = c.scores.front();
    r.loScore = c.scores.back();
    r.solutions = static_cast<std::int64_t>(c.scores.size());
    const int gold = chooseGoldStar(plain, r);
    EXPECT_EQ(gold, c.gold) << c.scores.front() << " over " << c.scores.size() << " boards";
    EXPECT_GE(std::count_if(c.scores.begin(), c.scores.end(), [&](int s) { return s >= gold; }), 2)
        << c.scores.front() << " over " << c.scores.size() << " boards";
  }
}

TEST(Examples, SixAtMostAtDistinctRisingScoresFromWorstToBest) {
  SolveResult r = resultWithScores(10, 109);
  r.quickestPlay = {{{{1, 1, 'B'}}}, 77};
  const std::vector<Play> chosen = chooseExamples(r, 85);
  ASSERT_EQ(chosen.size(), 6u);
  for (std::size_t i = 1; i < chosen.size(); ++i) EXPECT_LT(chosen[i - 1].score, chosen[i].score);
  EXPECT_EQ(chosen.front().score, 10);
  EXPECT_EQ(chosen.back().score, 109);
  const auto has = [&](int s) {
    return std::any_of(chosen.begin(), chosen.end(), [&](const Play& p) { return p.score == s; });
  };
  EXPECT_TRUE(has(77));  // the quickest play
  EXPECT_TRUE(has(85));  // the cheapest gold star
  EXPECT_EQ(chooseExamples(resultWithScores(30, 30), 30).size(), 1u);
}

}  // namespace
}  // namespace vt::catalogue
