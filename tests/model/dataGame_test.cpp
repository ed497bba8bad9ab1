// The game record and its game file.

#include <gtest/gtest.h>

#include "gameFiles.h"
#include "support/expectFatal.h"

namespace vt {
namespace {

using namespace constants;
using test::BoardText;

class GameFile : public ::testing::Test {
 protected:
  test::TempFolder resources;
  test::TempFolder documents;
  DebugLog log{[] { return 0.0; }};
  Files files{resources.path(), documents.path(), log};
};

TEST_F(GameFile, WritingAndLoadingGivesBackTheWholeRecord) {
  DataGame game;
  game.getGrid() = test::boardFrom(
      {"r.A....", ".g.....", "..0....", "...#...", "...._..", "x....%.", "......b"});
  game.getGrid().set(4, 1, TT_WHITE, TS_TW, std::nullopt);
  game.setLetters({'Q', 'U', '#', 'Z'});
  game.setScore(123);
  game.setMoves(7);
  game.setComplete(true);
  game.writeToFile(files, "CG_test.txt");

  DataGame loaded;
  ASSERT_TRUE(loaded.loadFromDocFile(files, "CG_test.txt"));
  EXPECT_EQ(loaded, game);
  EXPECT_EQ(loaded.getGrid().getLetter(3, 3), Letter(NULL_LETTER[0]));
  EXPECT_EQ(loaded.getGrid().getLetter(1, 2), std::nullopt);
}

TEST_F(GameFile, AnEmptySquareIsWrittenWithoutALetterKey) {
  DataGame game;
  game.getGrid().setLetter(1, 2, 'A');
  const nlohmann::json json = game.toJson();
  EXPECT_FALSE(json["sg"]["sgrid"][0][0].contains("letter"));
  EXPECT_EQ(json["sg"]["sgrid"][0][1]["letter"], "A");
  EXPECT_EQ(json["sg"]["sgrid"][0][1]["type"], TT_WHITE);
}

TEST_F(GameFile, OnlyCompleteTrueMarksTheGameComplete) {
  const std::pair<const char*, bool> cases[] = {
      {"true", true}, {"false", false}, {nullptr, false}, {"\"yes\"", false}};
  for (const auto& [value, complete] : cases) {
    nlohmann::json json = test::gameJson("G", 5, test::kEmptyBoard);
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
  shortRow["sg"]["sgrid"][6].erase(6);
  nlohmann::json sixRows = test::gameJson("G", 5, test::kEmptyBoard);
  sixRows["sg"]["sgrid"].erase(6);
  nlohmann::json longLetter = test::gameJson("G", 5, test::kEmptyBoard);
  longLetter["sg"]["sgrid"][1][2]["letter"] = "AB";
  nlohmann::json textScore = test::gameJson("G", 5, test::kEmptyBoard);
  textScore["score"] = "five";
  // Whole numbers beyond the int range are refused, not wrapped (to 100 and to 1).
  nlohmann::json hugeScore = test::gameJson("G", 5, test::kEmptyBoard);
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
  VT_EXPECT_FATAL(game.writeToFile(files, ""), "No filename");
}

}  // namespace
}  // namespace vt
