// The move proposals must hold every move the game's rules accept: a legal move the proposals miss
// would hide solutions from the solver. Small boards are checked against every possible move.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "catalogueSource.h"
#include "moveGenerator.h"
#include "rulesJudge.h"

namespace vt::catalogue {
namespace {

namespace fs = std::filesystem;

const char* kWords =
    "AT\nTA\nAN\nNA\nCAT\nACT\nTAN\nANT\nCAN\nNAT\nCANT\nSCAN\nSCAT\nCAST\nCATS\nSAT\n";

// Every placement of the rack's letters on free squares of one row or one column, in order along
// the line (the order does not matter to the rules), gaps and all.
std::vector<Move> everyMove(const Board& board, const std::vector<char>& rack) {
  std::vector<Move> out;
  std::vector<int> frees;
  for (int i = 0; i < kSize * kSize; ++i) {
    if (isFree(board.squares[i])) frees.push_back(i);
  }
  std::vector<bool> usedRack(rack.size(), false);
  Move move;
  // Squares in row-major order, so a move's squares are listed along its line.
  const auto sameLine = [](const Move& m, int sq) {
    if (m.empty()) return true;
    const int row = sq / kSize + 1;
    const int col = sq % kSize + 1;
    const bool across =
        std::all_of(m.begin(), m.end(), [&](const Placement& p) { return p.row == row; });
    const bool down =
        std::all_of(m.begin(), m.end(), [&](const Placement& p) { return p.col == col; });
    return across || down;
  };
  std::function<void(std::size_t)> extend = [&](std::size_t from) {
    for (std::size_t f = from; f < frees.size(); ++f) {
      if (!sameLine(move, frees[f])) continue;
      for (std::size_t r = 0; r < rack.size(); ++r) {
        if (usedRack[r]) continue;
        usedRack[r] = true;
        move.push_back({frees[f] / kSize + 1, frees[f] % kSize + 1, rack[r]});
        out.push_back(move);
        extend(f + 1);
        move.pop_back();
        usedRack[r] = false;
      }
    }
  };
  extend(0);
  return out;
}

class ProposalsCoverRules : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder / "dict");
    std::ofstream(folder / "dict/quorvel.txt") << kWords;
    judge = makeRulesJudge(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder = fs::temp_directory_path() / ("vt_proposals_" + std::to_string(::getpid()));
  std::unique_ptr<MoveJudge> judge;
  WordTrie words{{"AT", "TA", "AN", "NA", "CAT", "ACT", "TAN", "ANT", "CAN", "NAT", "CANT", "SCAN",
                  "SCAT", "CAST", "CATS", "SAT"}};
  MoveGenerator generator{words};
};

// A source always has an end square: one out of reach is added in the corner when none is given.
Board boardOf(std::vector<std::string> rows) {
  if (std::none_of(rows.begin(), rows.end(),
                   [](const std::string& r) { return r.find('$') != r.npos; })) {
    rows.back().back() = '$';
  }
  std::string text = "NAME:b\nLEVEL:90\nQUEUE:A\nBOARD\n";
  for (const auto& r : rows) text += r + "\n";
  return parseGameSource("b", text).board;
}

TEST_F(ProposalsCoverRules, EveryLegalMoveIsProposed) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::vector<char> rack;
    int movesSoFar;
  };
  const Case cases[] = {
      {"a red start square",
       {"!..####", "...####", "...####", "#######", "#######", "#######", "#######"},
       {'C', 'A', 'T', 'N'},
       0},
      {"yellow tiles",
       {"...####", ".A.####", "..T####", "#######", "#######", "#######", "#######"},
       {'C', 'A', 'S', 'N'},
       1},
      {"through a green tile",
       {"....###", ".a.####", ".T..###", "#######", "#######", "#######", "#######"},
       {'C', 'T', 'N', 'S'},
       1},
      {"green beside yellow",
       {".n.T###", "...####", "!...$##", "#######", "#######", "#######", "#######"},
       {'A', 'C', 'T', 'S'},
       2},
      {"bonuses and an end square",
       {"#:.+###", "#!A$###", "#.;*###", "#######", "#######", "#######", "#######"},
       {'C', 'T', 'N', 'S'},
       1},
  };
  for (const Case& c : cases) {
    const Board board = boardOf(c.rows);
    const std::vector<Move> proposed = generator.candidates(board, c.rack);
    int legal = 0;
    for (const Move& m : everyMove(board, c.rack)) {
      if (!judge->judge(board, m, c.movesSoFar).legal) continue;
      ++legal;
      Move sorted = m;
      const bool found = std::any_of(proposed.begin(), proposed.end(), [&](const Move& p) {
        if (p.size() != sorted.size()) return false;
        return std::is_permutation(p.begin(), p.end(), sorted.begin());
      });
      EXPECT_TRUE(found) << c.what << ": the legal move " << moveText(m) << " was not proposed";
    }
    EXPECT_GT(legal, 0) << c.what << ": no legal move at all, so nothing was checked";
  }
}

}  // namespace
}  // namespace vt::catalogue
