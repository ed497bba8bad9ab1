// The game record and its game file.

#include <gtest/gtest.h>

#include "gameFiles.h"
#include "support/expectFatal.h"

namespace vt {
namespace {

using namespace constants;
using test::BoardText;

// Runs game records through real files in two temporary folders, one for resources and one for
// documents. Tests of reading write JSON text into the resources folder and load it from there.
// The round trip uses the documents folder, where writeToFile puts the record.
class GameFile : public ::testing::Test {
 protected:
  test::TempFolder resources;
  test::TempFolder documents;
  DebugLog log{[] { return 0.0; }};
  // Takes both folder paths and the log, so it has to be declared after them.
  Files files{resources.path(), documents.path(), log};
};

TEST_F(GameFile, WritingAndLoadingGivesBackTheWholeRecord) {
  DataGame game;
  game.getGrid() = test::boardFrom(
      {"r.A....", ".g.....", "..0....", "...#...", "...._..", "x....%.", "......b"});
  // Board text can only draw squares of type TS_NONE, so one special square is set by hand.
  // Without it the round trip would not show whether that part of a square is saved.
  game.getGrid().set(4, 1, TT_WHITE, TS_TW, std::nullopt);
  game.setLetters({'Q', 'U', '#', 'Z'});
  game.setScore(123);
  game.setMoves(7);
  game.setComplete(true);
  game.writeToFile(files, "CG_test.txt");

  DataGame loaded;
  ASSERT_TRUE(loaded.loadFromDocFile(files, "CG_test.txt"));
  EXPECT_EQ(loaded, game);
  // A letter with code 0 is a present letter and must not come back as an empty square. It is the
  // 0 at row 3, column 3 of the board text, while row 1, column 2 is a dot and has no letter.
  EXPECT_EQ(loaded.getGrid().getLetter(3, 3), Letter(NULL_LETTER[0]));
  EXPECT_EQ(loaded.getGrid().getLetter(1, 2), std::nullopt);
}

TEST_F(GameFile, AnEmptySquareIsWrittenWithoutALetterKey) {
  DataGame game;
  game.getGrid().setLetter(1, 2, 'A');
  const nlohmann::json json = game.toJson();
  EXPECT_FALSE(json["sg"]["sgrid"][0][0].contains("letter"));
  // JSON indices count from 0 and board squares from 1, so square 1,2 is found at [0][1].
  EXPECT_EQ(json["sg"]["sgrid"][0][1]["letter"], "A");
  EXPECT_EQ(json["sg"]["sgrid"][0][1]["type"], TT_WHITE);
}

TEST_F(GameFile, OnlyCompleteTrueMarksTheGameComplete) {
  // A null pointer stands for a record without the key. The string "yes" is no error either:
  // anything but the JSON value true leaves the game incomplete.
  const std::pair<const char*, bool> cases[] = {
      {"true", true}, {"false", false}, {nullptr, false}, {"\"yes\"", false}};
  for (const auto& [value, complete] : cases) {
    nlohmann::json json = test::gameJson("G", 5, test::kEmptyBoard);
    // The key is taken out first, so the null case really loads a record without it.
    json.erase("complete");
    if (value) json["complete"] = nlohmann::json::parse(value);
    resources.write("g.json", json.dump());
    DataGame game;
    ASSERT_TRUE(game.loadFromResFile(files, "g.json"));
    EXPECT_EQ(game.getComplete(), complete) << (value ? value : "missing");
    EXPECT_EQ(game.getName(), "G");
    EXPECT_EQ(game.getScore(), 5);
    EXPECT_EQ(game.getLetters(), (std::vector<char>{'A', 'B', '#'}));
  }
}

TEST_F(GameFile, BadFilesAreFatalWithTheirMessage) {
  nlohmann::json noBoard = test::gameJson("G", 5, test::kEmptyBoard);
  noBoard.erase("sg");
  nlohmann::json shortRow = test::gameJson("G", 5, test::kEmptyBoard);
  // Takes away the seventh square of the last row only, so the first six rows are still right and
  // the check has to reach the end of the board.
  shortRow["sg"]["sgrid"][6].erase(6);
  nlohmann::json sixRows = test::gameJson("G", 5, test::kEmptyBoard);
  sixRows["sg"]["sgrid"].erase(6);
  nlohmann::json longLetter = test::gameJson("G", 5, test::kEmptyBoard);
  // Indices [1][2] are square 2,3, which is how the message names it.
  longLetter["sg"]["sgrid"][1][2]["letter"] = "AB";
  nlohmann::json textScore = test::gameJson("G", 5, test::kEmptyBoard);
  textScore["score"] = "five";
  // Whole numbers beyond the int range are refused, not wrapped (to 100 and to 1).
  nlohmann::json hugeScore = test::gameJson("G", 5, test::kEmptyBoard);
  // 4294967396 is 2^32 + 100 and would pass as a score of 100 if cut to 32 bits. In the same way
  // -4294967295 would become 1 move, and 4294967297 a square type of 1.
  hugeScore["score"] = 4294967396LL;
  nlohmann::json hugeMoves = test::gameJson("G", 5, test::kEmptyBoard);
  hugeMoves["moves"] = -4294967295LL;
  nlohmann::json hugeType = test::gameJson("G", 5, test::kEmptyBoard);
  hugeType["sg"]["sgrid"][0][0]["type"] = 4294967297LL;

  // Moves and score are counts no game passes: from 0 to their bounds.
  auto withCount = [](const char* key, long long value) {
    nlohmann::json json = test::gameJson("G", 5, test::kEmptyBoard);
    json[key] = value;
    return json.dump();
  };
  const std::string outside = " is outside 0 to ";
  const std::string scoreBound = std::to_string(MOST_SCORE);
  const std::string movesBound = std::to_string(MOST_MOVES);

  // There are two kinds of refusal for a count. A whole number that fits an int but lies outside
  // the bounds is quoted with its range, while one too large for an int, or a text, gets the short
  // message without a value. The text with a NUL is built with its length, 11, because a plain C
  // string would end at the NUL. Its message shows a blank for the NUL and another for the line
  // break.
  const std::pair<std::string, std::string> cases[] = {
      {withCount("score", 2147483647),
       "Bad score in game file g.json: 2147483647" + outside + scoreBound},
      {withCount("score", MOST_SCORE + 1LL),
       "Bad score in game file g.json: " + std::to_string(MOST_SCORE + 1LL) + outside + scoreBound},
      {withCount("score", -1), "Bad score in game file g.json: -1" + outside + scoreBound},
      {withCount("moves", 2147483647),
       "Bad moves in game file g.json: 2147483647" + outside + movesBound},
      {withCount("moves", MOST_MOVES + 1LL),
       "Bad moves in game file g.json: " + std::to_string(MOST_MOVES + 1LL) + outside + movesBound},
      {withCount("moves", -1), "Bad moves in game file g.json: -1" + outside + movesBound},
      {"{not json", "Error in json.decode({not json): g.json is not JSON"},
      // Quoted on one line and whole, past a NUL.
      {std::string("{\0\nnot json", 11), "Error in json.decode({  not json): g.json is not JSON"},
      {noBoard.dump(), "No board (sg) in game file g.json"},
      {shortRow.dump(), "Board is not 7 rows of 7 squares in game file g.json"},
      {sixRows.dump(), "Board is not 7 rows of 7 squares in game file g.json"},
      {longLetter.dump(), "Bad letter at 2,3 in game file g.json"},
      {textScore.dump(), "Bad score in game file g.json"},
      {hugeScore.dump(), "Bad score in game file g.json"},
      {hugeMoves.dump(), "Bad moves in game file g.json"},
      {hugeType.dump(), "Bad square 1,1 type in game file g.json"},
  };
  for (const auto& [text, message] : cases) {
    // Each case overwrites the same file, so the messages can all name g.json.
    resources.write("g.json", text);
    DataGame game;
    VT_EXPECT_FATAL(game.loadFromResFile(files, "g.json"), message);
  }
  DataGame game;
  // The bounds themselves are read.
  nlohmann::json atBounds = test::gameJson("G", MOST_SCORE, test::kEmptyBoard);
  atBounds["moves"] = MOST_MOVES;
  resources.write("g.json", atBounds.dump());
  ASSERT_TRUE(game.loadFromResFile(files, "g.json"));
  EXPECT_EQ(game.getScore(), MOST_SCORE);
  EXPECT_EQ(game.getMoves(), MOST_MOVES);
  VT_EXPECT_FATAL(game.loadFromResFile(files, "data/GRIDS/none_sol"),
                  "No grid at: data/GRIDS/none_sol");
  VT_EXPECT_FATAL(game.loadFromDocFile(files, "CG_none.txt"), "No grid at: CG_none.txt");
  // An empty name is refused before it can be used as a path.
  VT_EXPECT_FATAL(game.writeToFile(files, ""), "No filename");
}

// The plain reader takes what the game writes, spaced or not, and loads it as the full path
// does, the score aside; any other form is left to the full path, with the record untouched.
TEST(PlainGameText, LoadsWrittenRecordsAndLeavesOtherFormsToTheFullParser) {
  DataGame written;
  written.getGrid() = test::boardFrom(
      {"r.A....", ".g.....", "..B....", "...#...", "...._..", "x....%.", "......b"});
  written.setLetters({'Q', 'U', 'Z'});
  written.setMoves(7);
  written.setComplete(true);
  written.setScore(55);
  nlohmann::json main = written.toJson();
  // These numbers are not part of the game record and come back through PlainNumbers. No solutions
  // entry is added, so that one has to come back as absent and not as 0.
  main.update({{"level", 12}, {"hiScore", 90}, {"quickest", 3}});
  // The first text has no blanks at all and the second is indented over many lines. Both must read
  // the same.
  for (const std::string& text : {main.dump(), main.dump(2)}) {
    DataGame plain;
    DataGame::PlainNumbers numbers;
    ASSERT_TRUE(plain.loadPlainText(text, numbers)) << text;
    DataGame full;
    nlohmann::json withoutScore = main;
    // The plain reader hands over the score in numbers and does not set it in the record. The full
    // path therefore loads a copy without the score, or the two records could not be equal.
    withoutScore.erase("score");
    full.loadFromJson(withoutScore, "full");
    EXPECT_EQ(plain, full);
    EXPECT_TRUE(numbers.named);
    EXPECT_EQ(numbers.score, 55);
    EXPECT_EQ(numbers.level, 12);
    EXPECT_EQ(numbers.hiScore, 90);
    EXPECT_EQ(numbers.quickest, 3);
    EXPECT_EQ(numbers.solutions, std::nullopt);
  }

  const std::string text = main.dump();
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string changed = text;
    // If the pattern is not found, find gives npos and replace throws. A pattern that no longer
    // fits the written text thus stops the test and does not pass as an unchanged text.
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  const std::string grid = R"("sgrid":[)";
  // Cuts out the first board row with its brackets. Squares hold no arrays, so the first closing
  // bracket after the grid key ends that row. Putting the row in once more gives a board of eight
  // rows.
  const std::string row =
      text.substr(text.find(grid) + grid.size(),
                  text.find(']', text.find(grid)) + 1 - text.find(grid) - grid.size());
  // Some of these are valid JSON that the full path may accept, such as an escaped letter in the
  // name, and others are broken, such as 07 or a cut-off end. The plain reader need not tell them
  // apart: it answers false for both.
  for (const std::string& other : {
           replaced(R"("moves":7)", R"("moves":7.0)"),
           replaced(R"("moves":7)", R"("moves":07)"),
           replaced(R"("moves":7)", R"("moves":50)"),
           replaced(R"("level":12)", R"("level":"12")"),
           replaced(R"("level":12)", R"("level":1234567890)"),
           replaced(R"("level":12)", R"("level":12,"level":13)"),
           replaced(R"("level":12)", R"("extra":12)"),
           replaced(R"("name":")", R"("name":"\u0041)"),
           replaced(R"("complete":true)", R"("complete":1)"),
           replaced(R"(["Q")", R"(["QQ")"),
           replaced(R"("type":)", R"("kind":)"),
           replaced(grid, grid + row + ","),
           text + "x",
           text.substr(0, text.size() - 1),
       }) {
    DataGame plain;
    DataGame::PlainNumbers numbers;
    EXPECT_FALSE(plain.loadPlainText(other, numbers)) << other;
    // The trailing x is met only after a whole good record has been read, so nothing may be put
    // into the game before the full text is accepted.
    EXPECT_EQ(plain, DataGame());
  }
}

}  // namespace
}  // namespace vt
