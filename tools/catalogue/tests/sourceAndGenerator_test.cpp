// The board-source reader and the move proposals of the catalogue tool.

#include <gtest/gtest.h>

#include <algorithm>

#include "base/fatal.h"
#include "catalogueSource.h"
#include "moveGenerator.h"
#include "wordTrie.h"

namespace vt::catalogue {
namespace {

// Before BOARD a leading "#" makes a comment line; after it "#" is a black square. The start
// square's own symbol carries no bonus, so BONUS:41:DW puts a double word on row 4, column 1.
const char* kSmallGame =
    "# a comment\n"
    "NAME:Little Bridge\n"
    "LEVEL:90\n"
    "QUEUE:CAT SAT\n"
    "HINT:Go across.\n"
    "BONUS:41:DW\n"
    "BOARD\n"
    "# # # # # # #\n"
    "# # # # # # #\n"
    "# # # a . # #\n"
    "! . : R ; * $\n"
    "# # # + . # #\n"
    "# # # # # # #\n"
    "# # # # # # #\n";

TEST(GameSource, ReadsNameDifficultyQueueParamsAndEverySquareKind) {
  const GameSource g = parseGameSource("01Bridge", kSmallGame);
  EXPECT_EQ(g.name, "Little Bridge");
  EXPECT_EQ(g.difficulty, 90);
  // The blank in "CAT SAT" is dropped, which leaves six letters.
  EXPECT_EQ(g.queue, (std::vector<char>{'C', 'A', 'T', 'S', 'A', 'T'}));
  ASSERT_NE(g.param("HINT"), nullptr);
  EXPECT_EQ(*g.param("HINT"), "Go across.");
  EXPECT_EQ(g.param("GS"), nullptr);

  struct Case {
    int row, col, type, bonus;
    char letter;
  };
  // The case of a board letter picks the tile's colour: "a" at row 3, column 4 is green and "R" at
  // row 4, column 4 is yellow. Both are stored in upper case.
  const Case cases[] = {
      {1, 1, kBlack, kNoBonus, '\0'}, {3, 4, kGreen, kNoBonus, 'A'}, {3, 5, kWhite, kNoBonus, '\0'},
      {4, 1, kRed, kDW, '\0'},        {4, 3, kWhite, kDL, '\0'},     {4, 4, kYellow, kNoBonus, 'R'},
      {4, 5, kWhite, kTL, '\0'},      {4, 6, kWhite, kTW, '\0'},     {4, 7, kBlue, kNoBonus, '\0'},
      {5, 4, kWhite, kDW, '\0'},
  };
  for (const Case& c : cases) {
    const Square& s = g.board.at(c.row, c.col);
    EXPECT_EQ(s.type, c.type) << c.row << c.col;
    EXPECT_EQ(s.bonus, c.bonus) << c.row << c.col;
    EXPECT_EQ(s.letter, c.letter) << c.row << c.col;
  }
}

TEST(GameSource, FaultsAreFatalWithTheGameNamed) {
  // A faultless board, so that a case built on it fails only for its header. "BOARD" with its line
  // end is 6 characters and the first row 14, so substr(20) below starts at the second row and
  // lets a case put in a first row of its own.
  const std::string board =
      "BOARD\n! . $ # # # #\n# # # # # # #\n# # # # # # #\n# # # # # # #\n# # # # # # #\n"
      "# # # # # # #\n# # # # # # #\n";
  struct Case {
    std::string text;
    std::string message;
  };
  // The lone row of six squares is both too short and too few, and the row count is what gets
  // reported. The width is reported once the other six rows follow it.
  const Case cases[] = {
      {"LEVEL:90\nQUEUE:AB\n" + board, "g: no NAME"},
      {"NAME:n\nGS:TUT\nQUEUE:AB\n" + board, "g: a tutorial game needs its LEVEL"},
      {"NAME:n\nLEVEL:90\n" + board, "g: no QUEUE"},
      {"NAME:n\nLEVEL:90\nQUEUE:AB\n", "g: no BOARD"},
      {"NAME:n\nLEVEL:ninety\nQUEUE:AB\n" + board, "g: 'ninety' is not a number"},
      {"NAME:n\nLEVEL:90\nQUEUE:Ab\n" + board, "g: bad queue letter 'b'"},
      {"NAME:n\nLEVEL:90\nQUEUE:AB\nCOLOUR:red\n" + board, "g: unknown key 'COLOUR'"},
      {"NAME:n\nLEVEL:90\nQUEUE:AB\nBOARD\n! . $ # # #\n", "g: the board needs 7 rows"},
      {"NAME:n\nLEVEL:90\nQUEUE:AB\nBOARD\n! . $ # # #\n" + board.substr(20),
       "g: board row 1 needs 7 squares"},
      {"NAME:n\nLEVEL:90\nQUEUE:AB\nBOARD\n. . $ # # # #\n" + board.substr(20),
       "g: the board has no red start square and no yellow tile"},
  };
  for (const Case& c : cases) {
    try {
      parseGameSource("g", c.text);
      // Reached only when the parse returns normally. It records the failure without throwing, so
      // the remaining cases still run.
      ADD_FAILURE() << "no failure for " << c.message;
    } catch (const FatalError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// Moves are compared tile by tile in order, so a wanted move must list its tiles as the generator
// does, along the line from left to right or top to bottom. The same tiles in another order would
// not be found.
bool proposes(const std::vector<Move>& moves, const Move& wanted) {
  return std::find(moves.begin(), moves.end(), wanted) != moves.end();
}

class Proposals : public ::testing::Test {
 protected:
  // Declared before the generator because members are initialised in order and the generator is
  // built from it.
  WordTrie words{{"CAT", "CATS", "AT", "TA", "SAT", "AS"}};
  MoveGenerator generator{words};
  Board board;  // all white, no letters
};

TEST_F(Proposals, ARedSquareStartsAWordOnAnEmptyBoard) {
  board.at(4, 2).type = kRed;
  const auto moves = generator.candidates(board, {'C', 'A', 'T'});
  EXPECT_TRUE(proposes(moves, {{4, 2, 'C'}, {4, 3, 'A'}, {4, 4, 'T'}}));
  EXPECT_TRUE(proposes(moves, {{2, 2, 'C'}, {3, 2, 'A'}, {4, 2, 'T'}}));
  EXPECT_TRUE(proposes(moves, {{4, 2, 'A'}}));  // a lone tile on the start square
  // Nothing away from the start square.
  for (const Move& m : moves) {
    // One tile on row 4, column 2 is enough; the others may lie on either side of it, as in the
    // downward CAT that ends there.
    const bool onStart = std::any_of(m.begin(), m.end(),
                                     [](const Placement& p) { return p.row == 4 && p.col == 2; });
    EXPECT_TRUE(onStart) << moveText(m);
  }
}

TEST_F(Proposals, RunsThroughAndBesideLettersOnlyWithValidCrossWords) {
  board.at(4, 3).type = kYellow;
  board.at(4, 3).letter = 'A';
  const auto moves = generator.candidates(board, {'C', 'T', 'S'});
  EXPECT_TRUE(proposes(moves, {{4, 2, 'C'}, {4, 4, 'T'}}));               // C[A]T
  EXPECT_TRUE(proposes(moves, {{4, 2, 'C'}, {4, 4, 'T'}, {4, 5, 'S'}}));  // C[A]TS
  EXPECT_TRUE(proposes(moves, {{4, 4, 'T'}}));                            // [A]T
  EXPECT_TRUE(proposes(moves, {{5, 3, 'S'}}));                            // A over S: AS
  EXPECT_TRUE(proposes(moves, {{5, 3, 'T'}}));                            // AT down
  EXPECT_FALSE(proposes(moves, {{5, 3, 'C'}}));                           // AC is no word
  // T under the A makes the valid AT downwards, so it is the word along row 5 that rules this move
  // out.
  EXPECT_FALSE(proposes(moves, {{5, 2, 'C'}, {5, 3, 'T'}}));              // CT is no word
}

TEST_F(Proposals, NoMoveUsesMoreOfALetterThanTheRackHoldsOrABlackTile) {
  board.at(4, 2).type = kRed;
  const auto moves = generator.candidates(board, {'C', 'A', 'T', '#'});
  for (const Move& m : moves) {
    std::string letters;
    for (const Placement& p : m) letters += p.letter;
    EXPECT_LE(std::count(letters.begin(), letters.end(), 'A'), 1) << moveText(m);
    EXPECT_EQ(letters.find('#'), std::string::npos);
  }
  EXPECT_FALSE(proposes(moves, {{4, 2, 'T'}, {4, 3, 'A'}, {4, 4, 'T'}}));
}

// A tile is written as row digit, column digit, letter: 42C is C on row 4, column 2. Row 8 is off
// the seven-row board, a lower-case letter is refused, and so is a move without tiles.
TEST(MoveText, RoundTripsAndRejectsBadTiles) {
  const Move m{{4, 2, 'C'}, {4, 3, 'A'}};
  EXPECT_EQ(moveText(m), "42C 43A");
  EXPECT_EQ(parseMoveText("42C 43A"), m);
  EXPECT_THROW(parseMoveText("82C"), FatalError);
  EXPECT_THROW(parseMoveText("42c"), FatalError);
  EXPECT_THROW(parseMoveText(""), FatalError);
}

}  // namespace
}  // namespace vt::catalogue
