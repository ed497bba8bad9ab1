// Words of a move, their check against the word list, scoring and completion.

#include <gtest/gtest.h>

#include <set>

#include "boardText.h"
#include "model/playLogic.h"

namespace vt {

using namespace constants;
namespace {

using test::boardFrom;
using test::BoardText;

// Plays moves on small boards drawn as text and checks the words they form, the scores and what
// ends up in the game record. A PlayLogic goes through its steps in order: positionLegal,
// wordLegal, wordScoring and then commit, each building on what the one before it kept, so the
// tests assert every step before taking the next. CountingWords stands in for the word list and
// also records each text it is asked for, which lets a test check the look-ups themselves.
struct CountingWords {
  std::set<std::string> valid;
  std::vector<std::string> asked;
};

// The returned check holds a reference, so the CountingWords must outlive the PlayLogic that uses
// it; the tests declare it first.
WordCheck checkerFor(CountingWords& words) {
  return [&words](const std::string& text) {
    words.asked.push_back(text);
    return words.valid.count(text) > 0;
  };
}

// The words are listed in the order the move finds them, which is also the order of the look-ups.
struct WordsCase {
  const char* name;
  BoardText board;
  std::vector<PlacedTile> tiles;
  std::vector<std::pair<std::string, bool>> words;  // text, main
};

void PrintTo(const WordsCase& c, std::ostream* os) {
  *os << c.name;
}

const WordsCase kWordCases[] = {
    {"a single tile that forms no word of two letters gives no words",
     {".......", ".......", ".......", "...r...", ".......", ".......", "......."},
     {{'A', 4, 4}},
     {}},
    {"a single tile extending a word down and another across gives both, neither main",
     {".......", ".......", "...A...", "..I....", ".......", ".......", "......."},
     {{'T', 4, 4}},
     {{"AT", false}, {"IT", false}}},
    {"a single tile whose down and across words spell the same text keeps the down word as main",
     {".......", ".......", "...A...", "..A....", ".......", ".......", "......."},
     {{'T', 4, 4}},
     {{"AT", true}}},
    {"a line whose cross words are single letters gives one word, the main word",
     {".......", ".......", ".......", "r...S..", ".......", ".......", "......."},
     {{'C', 4, 2}, {'A', 4, 3}, {'T', 4, 4}},
     {{"CATS", true}}},
    {"two cross words with the same text count once",
     {".......", ".......", ".T.....", "r......", "..A....", ".......", "......."},
     {{'A', 4, 2}, {'T', 4, 3}},
     {{"TA", false}, {"AT", true}}},
    {"down: a cross word that repeats after the line word becomes the main word",
     {".......", ".......", "....T..", "....T..", ".......", ".......", "r......"},
     {{'A', 3, 4}, {'A', 4, 4}},
     {{"AA", false}, {"AT", true}}},
    {"a word reads through letters already on the board",
     {".......", ".......", ".......", "rgO....", ".......", ".......", "......."},
     {{'D', 4, 4}, {'Z', 4, 1}},
     {{"ZGOD", true}}},
};

class WordsTable : public ::testing::TestWithParam<WordsCase> {};

// The word list holds every text in the table, so a row can fail only on the words found, not on
// their validity.
TEST_P(WordsTable, FindsTheMoveWords) {
  const WordsCase& c = GetParam();
  CountingWords dictionary{{"AT", "IT", "CATS", "TA", "AA", "ZGOD"}, {}};
  PlayLogic logic(boardFrom(c.board), c.tiles, checkerFor(dictionary));
  ASSERT_TRUE(logic.positionLegal(0).legal);
  const RuleResult result = logic.wordLegal();
  ASSERT_TRUE(result.legal) << result.text;
  EXPECT_TRUE(result.events.empty());
  std::vector<std::pair<std::string, bool>> got;
  for (const WordRecord& word : result.words) got.emplace_back(word.str, word.main);
  EXPECT_EQ(got, c.words);
  // The logic keeps the words it returned, for the scoring step to use.
  EXPECT_EQ(logic.words(), result.words);
  // Each kept text is looked up once.
  std::vector<std::string> texts;
  // Comparing with the kept words shows that repeats are dropped before the look-up and not after
  // it.
  for (const auto& [text, main] : c.words) texts.push_back(text);
  EXPECT_EQ(dictionary.asked, texts);
}

INSTANTIATE_TEST_SUITE_P(Rules, WordsTable, ::testing::ValuesIn(kWordCases), test::ByName());

TEST(WordRules, WordSquaresCarryTheirSquareAndWhetherThisMoveCoveredThem) {
  DataGrid board =
      boardFrom({".......", ".......", ".......", "r.O....", ".......", ".......", "......."});
  // The bonus goes on before the move is made, so the D square must report it along with the
  // letter that now covers it. The O was there already, so its flag is false and its tile type
  // differs from the two new ones.
  board.set(4, 2, TT_WHITE, TS_DL, std::nullopt);
  CountingWords dictionary{{"DOG"}, {}};
  PlayLogic logic(board, {{'D', 4, 2}, {'G', 4, 4}}, checkerFor(dictionary));
  ASSERT_TRUE(logic.positionLegal(2).legal);
  const RuleResult result = logic.wordLegal();
  ASSERT_EQ(result.words.size(), 1u);
  const std::vector<WordSquare> squares = {{4, 2, TT_WHITE, TS_DL, 'D', true},
                                           {4, 3, TT_YELLOW, TS_NONE, 'O', false},
                                           {4, 4, TT_WHITE, TS_NONE, 'G', true}};
  EXPECT_EQ(result.words[0].tiles, squares);
}

// The tiles read BXD across row 4, and the letters above B and D add AB and CD down. X has nothing
// above or below it and adds no word.
TEST(WordRules, InvalidWordsAreListedInOrderAndNothingIsStored) {
  const BoardText board = {".......", ".......", ".A.C...", "r......",
                           ".......", ".......", "......."};
  const std::pair<std::set<std::string>, std::string> cases[] = {
      {{}, "The following words are not valid: AB, BXD, CD."},
      {{"BXD", "CD"}, "The following words are not valid: AB."},
  };
  // In the second case two of the three words are valid, yet the one bad word refuses the whole
  // move and not even the valid ones are kept.
  for (const auto& [valid, message] : cases) {
    CountingWords dictionary{valid, {}};
    PlayLogic logic(boardFrom(board), {{'B', 4, 2}, {'D', 4, 4}, {'X', 4, 3}},
                    checkerFor(dictionary));
    ASSERT_TRUE(logic.positionLegal(0).legal);
    const RuleResult result = logic.wordLegal();
    EXPECT_FALSE(result.legal);
    EXPECT_EQ(result.text, message);
    EXPECT_TRUE(result.words.empty());
    EXPECT_TRUE(logic.words().empty());
  }
}

// A row that needs only one bonus, or none, sets the others to TS_NONE, which leaves a plain white
// square.
struct ScoringCase {
  const char* name;
  int bonusRow, bonusCol, bonus;  // a bonus square under the word
  int bonus2Row, bonus2Col, bonus2;
  bool coveredBefore;  // the first bonus square already held its letter
  int expected;
};

void PrintTo(const ScoringCase& c, std::ostream* os) {
  *os << c.name;
}

// The word is C A T placed on row 4, columns 2 to 4, against the S already at 4,5 (plain sum
// C 4 + A 1 + T 1 + S 1 = 7).
const ScoringCase kScoringCases[] = {
    {"no bonus scores the letter sum", 4, 2, TS_NONE, 4, 3, TS_NONE, false, 7},
    {"double letter doubles that letter", 4, 2, TS_DL, 4, 3, TS_NONE, false, 11},
    {"triple letter covered this move triples that letter", 4, 2, TS_TL, 4, 3, TS_NONE, false, 15},
    {"triple letter covered in an earlier move scores the plain value", 4, 2, TS_TL, 4, 3, TS_NONE,
     true, 7},
    {"two double words compound to four times", 4, 2, TS_DW, 4, 4, TS_DW, false, 28},
    {"a double and a triple word make six times", 4, 3, TS_DW, 4, 4, TS_TW, false, 42},
    {"a triple word under an earlier tile does not count", 4, 2, TS_TW, 4, 3, TS_NONE, true, 7},
    {"letter bonus then word bonus", 4, 2, TS_TL, 4, 4, TS_DW, false, 30},
};

class ScoringTable : public ::testing::TestWithParam<ScoringCase> {};

// Letter bonuses are added up first and word bonuses multiply the sum. Triple C gives 12 + 1 + 1 +
// 1 = 15, and a double word on T makes it 30; a double and a triple word give 7 x 2 x 3 = 42.
TEST_P(ScoringTable, ScoresTheWord) {
  const ScoringCase& c = GetParam();
  DataGrid board;
  board.setLetter(4, 5, 'S');
  board.set(c.bonusRow, c.bonusCol, TT_WHITE, c.bonus, std::nullopt);
  board.set(c.bonus2Row, c.bonus2Col, TT_WHITE, c.bonus2, std::nullopt);
  std::vector<PlacedTile> tiles = {{'C', 4, 2}, {'A', 4, 3}, {'T', 4, 4}};
  if (c.coveredBefore) {
    // The earlier letter is always C, so a row with coveredBefore has to put its first bonus at
    // 4,2, where C belongs in the word. The matching tile then leaves the move; comparing columns
    // is enough because all tiles lie on row 4.
    board.setLetter(c.bonusRow, c.bonusCol, 'C');
    std::erase_if(tiles, [&](const PlacedTile& t) { return t.gridC == c.bonusCol; });
  }
  // Accepts only CATS, so the S on the board has to be part of the word for the move to pass.
  PlayLogic logic(board, tiles, [](const std::string& w) { return w == "CATS"; });
  ASSERT_TRUE(logic.positionLegal(1).legal);
  ASSERT_TRUE(logic.wordLegal().legal);
  const PlayRecord play = logic.wordScoring();
  ASSERT_EQ(play.words.size(), 1u);
  EXPECT_EQ(play.words[0].score, c.expected);
  EXPECT_EQ(play.totalScore, c.expected);
  EXPECT_EQ(logic.play(), play);
}

INSTANTIATE_TEST_SUITE_P(Rules, ScoringTable, ::testing::ValuesIn(kScoringCases), test::ByName());

TEST(WordRules, ThePlayTotalIsTheSumOfEveryWord) {
  // Q on a triple letter makes QI across (27 + 1) and QA down (27 + 1).
  DataGrid board =
      boardFrom({".......", ".......", ".......", "...I...", "..A....", ".......", "......."});
  // One bonus square counts in both words that cross on it, so the Q is tripled twice: 28 + 28 =
  // 56.
  board.set(4, 3, TT_WHITE, TS_TL, std::nullopt);
  PlayLogic logic(board, {{'Q', 4, 3}}, [](const std::string&) { return true; });
  ASSERT_TRUE(logic.positionLegal(1).legal);
  ASSERT_TRUE(logic.wordLegal().legal);
  const PlayRecord play = logic.wordScoring();
  ASSERT_EQ(play.words.size(), 2u);
  // The down word comes before the across word of the same tile.
  EXPECT_EQ(play.words[0].str, "QA");
  EXPECT_EQ(play.words[1].str, "QI");
  EXPECT_EQ(play.totalScore, 56);
}

// The check refuses every text, but a lone tile forms no word of two letters, so there is nothing
// to refuse and the move stays legal with a score of 0.
TEST(WordRules, NoWordsScoreNothing) {
  PlayLogic logic(
      boardFrom({".......", ".......", ".......", "...r...", ".......", ".......", "......."}),
      {{'A', 4, 4}}, [](const std::string&) { return false; });
  ASSERT_TRUE(logic.positionLegal(0).legal);
  const RuleResult words = logic.wordLegal();
  EXPECT_TRUE(words.legal);
  EXPECT_TRUE(words.words.empty());
  EXPECT_EQ(logic.wordScoring().totalScore, 0);
}

// On the first board the E lands on the b at 4,3. On the second the b lies on row 7, out of the
// move's reach. Completion is asked for after positionLegal alone, without the word check.
TEST(WordRules, AMoveCoveringAnEndSquareCompletesTheGame) {
  const std::pair<BoardText, bool> cases[] = {
      {{".......", ".......", ".......", "r.b....", ".......", ".......", "......."}, true},
      {{".......", ".......", ".......", "r......", ".......", ".......", "...b..."}, false},
  };
  for (const auto& [board, complete] : cases) {
    PlayLogic logic(boardFrom(board), {{'A', 4, 1}, {'T', 4, 2}, {'E', 4, 3}},
                    [](const std::string&) { return true; });
    ASSERT_TRUE(logic.positionLegal(3).legal);
    EXPECT_EQ(logic.checkComplete(), complete);
  }
}

// Committing is the one place a move changes the record: its letters leave the queue and enter
// the board, the move is counted, its points and any completion bonus are added.
TEST(WordRules, ACommittedMoveIsInTheRecord) {
  const BoardText open = {".......", ".......", ".......", "r......",
                          ".......", ".......", "......."};
  const BoardText toEnd = {".......", ".......", ".......", "r.b....",
                           ".......", ".......", "......."};
  // CAT scores 6, so 10 becomes 16. Reaching the end on move 3 with a target of 3 adds 50 and
  // gives 66; on move 4 nothing is added. In the last row the points reach MOST_SCORE - 4 and the
  // bonus stops at MOST_SCORE, while the move count stays at MOST_MOVES and so still meets the
  // target.
  const struct {
    const char* what;
    BoardText board;
    int moves, score, moveTarget;
    CommittedMove want;
  } rows[] = {
      {"a move short of the end is counted and scored",
       open,
       2,
       10,
       9,
       {10, 16, 16, 3, false, false}},
      {"completing at the move target earns the bonus",
       toEnd,
       2,
       10,
       3,
       {10, 16, 66, 3, true, true}},
      {"completing one move over it earns none", toEnd, 3, 10, 3, {10, 16, 16, 4, true, false}},
      {"the counts stop at their bounds",
       toEnd,
       MOST_MOVES,
       MOST_SCORE - 10,
       MOST_MOVES,
       {MOST_SCORE - 10, MOST_SCORE - 4, MOST_SCORE, MOST_MOVES, true, true}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    DataGame game;
    game.setGrid(boardFrom(row.board));
    game.setLetters({'C', 'X', 'A', 'T', 'C'});
    game.setMoves(row.moves);
    game.setScore(row.score);
    PlayLogic logic(game.getGrid(), {{'C', 4, 1}, {'A', 4, 2}, {'T', 4, 3}},
                    [](const std::string&) { return true; });
    ASSERT_TRUE(logic.positionLegal(row.moves).legal);
    ASSERT_TRUE(logic.wordLegal().legal);
    ASSERT_EQ(logic.wordScoring().totalScore, 6);  // CAT
    EXPECT_EQ(logic.commit(game, row.moveTarget), row.want);
    // The queue holds two Cs and the move uses one. The first is taken, and the rest keep their
    // order.
    EXPECT_EQ(game.getLetters(), (std::vector<char>{'X', 'C'}));
    EXPECT_EQ(game.getGrid().getLetter(4, 1), Letter('C'));
    EXPECT_EQ(game.getGrid().getLetter(4, 3), Letter('T'));
    EXPECT_EQ(game.getMoves(), row.want.moves);
    EXPECT_EQ(game.getScore(), row.want.score);
    EXPECT_EQ(game.getComplete(), row.want.complete);
  }
}

}  // namespace
}  // namespace vt
