// The level catalogue: the walk of the tree, its lookups, the gold-star and difficulty rules and
// the content errors of the build, in the order they are checked.

#include <gtest/gtest.h>

#include "gameFiles.h"
#include "model/staticLevelGameData.h"
#include "support/expectFatal.h"

namespace vt {
namespace {

using test::GameFixture;
using test::JourneyFixture;
using test::LevelFixture;

// Writes small catalogues of journeys, levels and games into temporary folders, builds a
// StaticLevelGameData over them and checks either its lookups or the text of the FatalError that
// stops the build. The constructor reads the tree, so the files have to be on disk before it runs.
// Tests that need a stranger tree write the catalogue first, then change or remove files, and
// construct last. The table of content errors spoils an otherwise good game and compares the whole
// message, which also pins the order of the checks.
const std::string kJ = "01J_TUTORIAL_1";
const std::string kL = "10GROUP_NURSERY_TUTORIAL";

// The key is moved into the game first, so the display name has to be made from game.key; the
// moved-from parameter may be empty by then. The 100 becomes the game's hiScore, the last choice
// for its gold-star target.
GameFixture gameWith(std::string key, int difficulty = 90) {
  GameFixture game;
  game.key = std::move(key);
  game.main = test::mainJson("Game " + game.key, difficulty, 100);
  return game;
}

// Gives each test its own resource and document folders and a log whose lines it can read back.
class Catalogue : public ::testing::Test {
 protected:
  // Writes into the folder shared by the whole test, so a test that builds several trees makes a
  // fresh folder for each one instead of calling this again.
  StaticLevelGameData build(const std::vector<JourneyFixture>& tree) {
    test::writeCatalogue(resources, tree);
    return StaticLevelGameData(files, log);
  }
  // One journey, one level, one game.
  StaticLevelGameData buildOne(const GameFixture& game) {
    return build({{kJ, {{kL, {game}, ""}}, "", ""}});
  }
  // Returns the message so that a test can compare all of it. A build that succeeds gives
  // "(built)", which then fails the comparison readably, while an exception of another type is not
  // caught and reaches the test framework.
  std::string buildError(const GameFixture& game) {
    try {
      buildOne(game);
    } catch (const FatalError& error) {
      return error.what();
    }
    return "(built)";
  }

  // The order of these members matters: they are made from top to bottom and destroyed in reverse.
  // Files takes the two folders and the log, and the log's sink appends to lines, so each has to
  // come after what it uses.
  test::TempFolder resources;
  test::TempFolder documents;
  std::vector<std::string> lines;
  DebugLog log{[] { return 0.0; }, true,
               [this](std::string_view line) { lines.emplace_back(line); }};
  Files files{resources.path(), documents.path(), log};
};

// The level and journey texts are KEY:value lines, and a key that is not there leaves its field as
// nullopt, not as an empty string.
TEST_F(Catalogue, WalksJourneysLevelsAndGamesInListingOrder) {
  GameFixture tutorial = gameWith("2PTutorial");
  tutorial.examples = {{"sol_150_best", 150}, {"sol_120", 120}, {"sol_135_x", 135}};
  tutorial.params = "HINT:Try the corner\nMESSAGE:wellDone\nCSEQ:STARS\nCSEQDATA:3\nEX:TUT\n";
  const StaticLevelGameData catalogue = build({
      {kJ,
       {{kL, {tutorial, gameWith("3Second")}, "QUOTE:Begin\nINSTRUCTION:Drag tiles\n"},
        {"11GROUP_B-SIDE", {gameWith("1Third")}, ""}},
       "IMAGE:box.png\nTEXT:First steps\nIMGCOMP:c\nIMGGS:g\nCSEQ:FIREWORKS\n",
       ""},
      {"02J_WOODS", {{"1GROUP_A", {gameWith("w1")}, ""}}, "", ""},
  });

  EXPECT_EQ(catalogue.getJourneys(), (std::vector<std::string>{kJ, "02J_WOODS"}));
  EXPECT_EQ(catalogue.getJourneyLevels(kJ), (std::vector<std::string>{kL, "11GROUP_B-SIDE"}));
  EXPECT_EQ(catalogue.getJourneyLevelGames(kJ, kL),
            (std::vector<std::string>{"2PTutorial", "3Second"}));

  const JourneyData& journey = catalogue.getJourneyData(kJ);
  // Only the part up to the first underscore is dropped, so "01J_TUTORIAL_1" keeps its second
  // underscore and becomes "TUTORIAL_1".
  EXPECT_EQ(journey.displayName, "TUTORIAL_1");
  EXPECT_EQ(journey.image, "box.png");
  EXPECT_EQ(journey.text, "First steps");
  EXPECT_EQ(journey.imgcomp, "c");
  EXPECT_EQ(journey.imggs, "g");
  EXPECT_EQ(journey.cseq, "FIREWORKS");
  EXPECT_EQ(journey.cseqdata, std::nullopt);
  // Counted over all levels of the journey: two games in the first and one in the second.
  EXPECT_EQ(journey.gameCount, 3);
  EXPECT_EQ(catalogue.getJourneyData("02J_WOODS").image, std::nullopt);

  const LevelData& level = catalogue.getJourneyLevelData(kJ, kL);
  EXPECT_EQ(level.displayName, "NURSERY_TUTORIAL");
  EXPECT_EQ(level.quote, "Begin");
  EXPECT_EQ(level.instruction, "Drag tiles");
  EXPECT_EQ(catalogue.getJourneyLevelData(kJ, "11GROUP_B-SIDE").displayName, "B-SIDE");

  const GameSummaryData& game = catalogue.getJourneyLevelGameData(kJ, kL, "2PTutorial");
  EXPECT_EQ(game.displayName, "Game 2PTutorial");
  EXPECT_EQ(game.difficulty, 90);
  EXPECT_TRUE(game.computed);
  EXPECT_EQ(game.solutions, 3);
  EXPECT_EQ(game.hiscore, 100);
  EXPECT_EQ(game.loscore, 40);
  EXPECT_EQ(game.moveTarget, 4);
  // The path is relative to the resource folder and ends in the main file, not in the game's own
  // folder.
  EXPECT_EQ(game.gameFilePath, "data/GRIDS/" + kJ + "/" + kL + "/2PTutorial/game_sol");
  EXPECT_EQ(game.getGrid().get(1, 1), std::make_tuple(constants::TT_RED, 0, Letter{}));
  EXPECT_EQ(game.getLetters(), (std::vector<char>{'A', 'B', '#'}));
  EXPECT_EQ(game.hint, "Try the corner");
  EXPECT_EQ(game.message, "wellDone");
  EXPECT_EQ(game.cseq, "STARS");
  EXPECT_EQ(game.cseqdata, "3");
  EXPECT_EQ(game.ex, "TUT");
  // EX:TUT fills ex alone; it does not make the game's tutorial field.
  EXPECT_EQ(game.tutorial, std::nullopt);
}

// The examples are given as 150, 120, 135, so the ascending result can't be the order in which the
// fixture holds them.
TEST_F(Catalogue, ListsExamplesByAscendingScoreWithTheirFingerprints) {
  GameFixture game = gameWith("g");
  game.examples = {{"sol_150_best", 150}, {"sol_120", 120}, {"sol_135", 135}};
  const StaticLevelGameData catalogue = buildOne(game);
  EXPECT_EQ(catalogue.getJourneyLevelGameExamples(kJ, kL, "g"),
            (std::vector<std::string>{"sol_120", "sol_135", "sol_150_best"}));
  // writeGame puts "SOLVED" on row 1 of the first example, row 2 of the second, and so on.
  const ExampleData expected{150, true, "data/GRIDS/" + kJ + "/" + kL + "/g/sol_150_best",
                             "11S12O13L14V15E16D"};
  // A fingerprint is row, column and letter for each tile in turn: 11S is S on row 1, column 1,
  // and 16D is D on row 1, column 6. The best flag follows the "_best" in the file name.
  EXPECT_EQ(catalogue.getJourneyLevelGameExampleData(kJ, kL, "g", "sol_150_best"), expected);
  EXPECT_FALSE(catalogue.getJourneyLevelGameExampleData(kJ, kL, "g", "sol_120").best);
  const std::map<std::string, int> hashes = {
      {"11S12O13L14V15E16D", 150}, {"21S22O23L24V25E26D", 120}, {"31S32O33L34V35E36D", 135}};
  EXPECT_EQ(catalogue.getJourneyLevelGameExHashScores(kJ, kL, "g"), hashes);
}

TEST_F(Catalogue, OfTwoExamplesWithOneFingerprintTheHigherScoreWins) {
  GameFixture game = gameWith("g");
  // Both examples are rewritten over the same empty board.
  game.examples = {{"sol_90", 90}, {"sol_80", 80}};
  // The catalogue is written first to get a complete folder and listing, and then the two example
  // files are replaced. Each new file has to hold the score in its name, or the build would stop
  // on the mismatch before any fingerprints were compared.
  test::writeCatalogue(resources, {{kJ, {{kL, {game}, ""}}, "", ""}});
  const std::string folder = "data/GRIDS/" + kJ + "/" + kL + "/g/";
  resources.write(folder + "sol_80", test::gameJson("E", 80, test::kEmptyBoard).dump());
  resources.write(folder + "sol_90", test::gameJson("E", 90, test::kEmptyBoard).dump());
  const StaticLevelGameData catalogue(files, log);
  // An empty board gives the empty fingerprint, so both examples share one key and a single entry
  // is left, with 90 as the higher score.
  EXPECT_EQ(catalogue.getJourneyLevelGameExHashScores(kJ, kL, "g"),
            (std::map<std::string, int>{{"", 90}}));
}

// The last game of a level and a game the level doesn't have both give nullopt, so a caller can't
// tell them apart by the result. An empty level name is fatal instead.
TEST_F(Catalogue, NextGameFollowsTheLevelListing) {
  const StaticLevelGameData catalogue =
      build({{kJ, {{kL, {gameWith("a"), gameWith("b")}, ""}}, "", ""}});
  EXPECT_EQ(catalogue.getNextGame(kJ, kL, "a"), "b");
  EXPECT_EQ(catalogue.getNextGame(kJ, kL, "b"), std::nullopt);
  EXPECT_EQ(catalogue.getNextGame(kJ, kL, "zz"), std::nullopt);
  VT_EXPECT_FATAL(catalogue.getNextGame(kJ, "", "a"), "Missing Params");
}

// The lookups ending in Url answer an unknown key with an empty optional at whichever depth it
// fails, even when the journey, level and game are all unknown. The plain ones throw, and their
// message gives the path down to the key that failed.
TEST_F(Catalogue, UrlLookupsGiveNothingForUnknownKeysWherePlainOnesAreFatal) {
  const StaticLevelGameData catalogue = buildOne(gameWith("g"));
  EXPECT_TRUE(catalogue.getJourneyDataUrl(kJ).has_value());
  EXPECT_TRUE(catalogue.getJourneyLevelDataUrl(kJ, kL).has_value());
  EXPECT_EQ(catalogue.getJourneyLevelGameDataUrl(kJ, kL, "g")->displayName, "Game g");

  EXPECT_FALSE(catalogue.getJourneyDataUrl("99J_NONE").has_value());
  EXPECT_FALSE(catalogue.getJourneyLevelDataUrl(kJ, "9GROUP_NONE").has_value());
  EXPECT_FALSE(catalogue.getJourneyLevelDataUrl("99J_NONE", kL).has_value());
  EXPECT_FALSE(catalogue.getJourneyLevelGameDataUrl(kJ, kL, "none").has_value());
  EXPECT_FALSE(catalogue.getJourneyLevelGameDataUrl("99J_NONE", "x", "../../etc").has_value());

  VT_EXPECT_FATAL(catalogue.getJourneyData("99J_NONE"), "Journey not in catalogue: 99J_NONE");
  VT_EXPECT_FATAL(catalogue.getJourneyLevelData(kJ, "x"), "Level not in catalogue: " + kJ + "/x");
  VT_EXPECT_FATAL(catalogue.getJourneyLevelGameData(kJ, kL, "x"),
                  "Game not in catalogue: " + kJ + "/" + kL + "/x");
  VT_EXPECT_FATAL(catalogue.getJourneyLevelGameExampleData(kJ, kL, "g", "sol_1"),
                  "Example not in catalogue: " + kJ + "/" + kL + "/g/sol_1");
}

// The first source that applies decides, and later ones are not compared with it: GS: 95 wins over
// a best example of 120 although it is lower.
TEST_F(Catalogue, GoldStarTargetIsXtxtThenTheBestExampleThenHiScore) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> examples;
    std::string params;
    int target;
  };
  // In the third row both examples are best ones, so the higher, 120, is taken. In the fourth, 130
  // is ignored because its name lacks "_best", and the target falls back to the hiScore of 100.
  const Case cases[] = {
      {"x.txt TUT beats everything", {{"sol_120_best", 120}}, "GS:TUT\n", 1},
      {"x.txt number, blanks allowed", {{"sol_120_best", 120}}, "GS: 95\n", 95},
      {"the highest best example", {{"sol_110_best", 110}, {"sol_120_best", 120}}, "HINT:h\n", 120},
      {"hiScore without a best example", {{"sol_130", 130}}, "", 100},
      {"a best example of 0 does not count", {{"sol_0_best", 0}}, "", 100},
  };
  for (const Case& c : cases) {
    // A folder for each row keeps the example files of one case out of the next. Only the resource
    // folder has to be new; the documents and the log are shared.
    test::TempFolder fresh;
    Files freshFiles(fresh.path(), documents.path(), log);
    GameFixture game = gameWith("g");
    game.examples = c.examples;
    game.params = c.params;
    test::writeCatalogue(fresh, {{kJ, {{kL, {game}, ""}}, "", ""}});
    const StaticLevelGameData catalogue(freshFiles, log);
    EXPECT_EQ(catalogue.getJourneyLevelGameData(kJ, kL, "g").goldstarTarget, c.target) << c.what;
  }
}

TEST_F(Catalogue, DifficultyRangeSkipsGamesWithoutAPositiveDifficulty) {
  struct Case {
    std::vector<int> difficulties;
    int low, high;
    std::string text;
  };
  // A difficulty of 0 or below is left out of the range but its game is still counted: 90, 0, 130
  // gives 90-130 over 3 games. A 50 turns both ends into -1 wherever it stands in the list, and
  // the text then shows the count alone. With nothing but a 0, both ends stay 0 and no range is
  // shown.
  const Case cases[] = {
      {{90, 130, 110}, 90, 130, " (3 games, difficulty 90-130)"},
      {{90, 50, 130, 110}, -1, -1, " (4 games)"},
      {{90, 130, 110, 50}, -1, -1, " (4 games)"},
      {{90, 0, 130}, 90, 130, " (3 games, difficulty 90-130)"},
      {{120, -5, 100}, 100, 120, " (3 games, difficulty 100-120)"},
      {{0}, 0, 0, " (1 games)"},
  };
  for (const Case& c : cases) {
    test::TempFolder fresh;
    Files freshFiles(fresh.path(), documents.path(), log);
    std::vector<GameFixture> games;
    // The size is read before the push, so the keys run g0, g1, g2 and stay distinct within the
    // journey.
    for (int d : c.difficulties) games.push_back(gameWith("g" + std::to_string(games.size()), d));
    // Split the games over two levels: the range is the journey's.
    std::vector<GameFixture> second(games.begin() + static_cast<long>(games.size() / 2),
                                    games.end());
    // The second half has to be copied before this cut, which destroys it. Three games split into
    // one and two; a single game leaves the first level empty, so that row also builds a level
    // without games.
    games.resize(games.size() / 2);
    test::writeCatalogue(fresh, {{kJ, {{kL, games, ""}, {"2GROUP_B", second, ""}}, "", ""}});
    lines.clear();
    const StaticLevelGameData catalogue(freshFiles, log);
    const JourneyData& journey = catalogue.getJourneyData(kJ);
    EXPECT_EQ(journey.dLow, c.low);
    EXPECT_EQ(journey.dHigh, c.high);
    EXPECT_EQ(journeyGamesText(journey), c.text);
  }
}

TEST_F(Catalogue, AGameWithoutADifficultyIsLoggedAsAWarning) {
  // The channel has to be on before the build, since the warning is written while the catalogue is
  // being constructed.
  log.setChannel(Channel::staticload, true);
  GameFixture game = gameWith("g");
  // The entry is present but not a number, which only leaves the difficulty unknown. Without the
  // entry the build stops with "no difficulty level".
  game.main["level"] = "hard";
  const StaticLevelGameData catalogue = buildOne(game);
  EXPECT_EQ(catalogue.getJourneyLevelGameData(kJ, kL, "g").difficulty, std::nullopt);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("WARNING - no difficulty for game"), std::string::npos);
}

// The name of the main file decides this: game_nocalc leaves the solution count and both scores as
// nullopt, though the same main data gives a hiscore under game_sol. The gold-star target is still
// worked out.
TEST_F(Catalogue, AnUncomputedGameShowsItsSolutionFiguresAsUnknown) {
  GameFixture game = gameWith("g");
  game.mainFile = "game_nocalc";
  const StaticLevelGameData catalogue = buildOne(game);
  const GameSummaryData& summary = catalogue.getJourneyLevelGameData(kJ, kL, "g");
  EXPECT_FALSE(summary.computed);
  EXPECT_EQ(summary.solutions, std::nullopt);
  EXPECT_EQ(summary.hiscore, std::nullopt);
  EXPECT_EQ(summary.loscore, std::nullopt);
  EXPECT_EQ(summary.goldstarTarget, 100);
}

struct ContentCase {
  const char* name;
  std::function<void(GameFixture&)> spoil;
  std::string message;  // "<path>" stands for the game's path, "<res>" for its resource folder
};

// GoogleTest finds this by overload and shows the row's name in a failure instead of the raw bytes
// of the struct.
void PrintTo(const ContentCase& c, std::ostream* os) {
  *os << c.name;
}

// Rows that spoil two things at once pin the order of the checks, because the build reports only
// the first problem it meets. The rows that remove or spoil hiScore also show that it is required
// even when a best example is there to give the target.
const std::vector<ContentCase>& contentCases() {
  static const std::vector<ContentCase> cases = {
      {"no example file is reported first, before a missing main file",
       [](GameFixture& g) {
         g.examples.clear();
         g.mainFile = "readme";
       },
       "Error Game <path> did not have any example file"},
      {"seven examples are too many, whatever else is wrong",
       [](GameFixture& g) {
         g.examples.clear();
         // Each name carries the same number as its score, 1 to 7, so the examples are wrong only
         // in how many they are.
         for (int i = 1; i <= 7; ++i) g.examples.emplace_back("sol_" + std::to_string(i), i);
         g.mainFile = "readme";
       },
       "Error Game <path> has 7 example files"},
      {"no main file", [](GameFixture& g) { g.mainFile = "game.json"; },
       "Error Game <path> must have a _sol or _nocalc file"},
      {"an example without a score in its name",
       [](GameFixture& g) {
         g.examples = {{"sol_best", 10}};
       },
       "Example file <path>/sol_best does not contain the _DDD_ score in it"},
      {"an example file without a score",
       [](GameFixture& g) { g.spoilExamples = [](nlohmann::json& e) { e.erase("score"); }; },
       "No internal score found in <path>/sol_100_best"},
      {"an example file whose score is not a number",
       [](GameFixture& g) { g.spoilExamples = [](nlohmann::json& e) { e["score"] = "lots"; }; },
       "No internal score found in <path>/sol_100_best"},
      {"an example file is loaded as a game before its score is looked at",
       [](GameFixture& g) {
         // With both entries gone the message is about the board, which shows that the file is
         // loaded as a game before its score is read.
         g.spoilExamples = [](nlohmann::json& e) {
           e.erase("score");
           e.erase("sg");
         };
       },
       "No board (sg) in game file <res>/sol_100_best"},
      {"an example whose file holds another score",
       [](GameFixture& g) {
         g.examples = {{"sol_120_best", 118}};
       },
       "Score missmatch: filename(120) inside(118) for <path>/sol_120_best"},
      {"no game name", [](GameFixture& g) { g.main.erase("name"); },
       "Fail, no game name (<res>/game_sol)"},
      {"no difficulty level, checked before the move target",
       [](GameFixture& g) {
         g.main.erase("level");
         g.main.erase("quickest");
       },
       "Fail, no difficulty level (<res>/game_sol)"},
      {"no move target", [](GameFixture& g) { g.main.erase("quickest"); },
       "Fail, no move target (<res>/game_sol)"},
      {"no gold-star target", [](GameFixture& g) { g.main.erase("hiScore"); },
       "Fail, no GS target (<res>/game_sol)"},
      {"a gold-star target that is not a number",
       [](GameFixture& g) { g.main["hiScore"] = "lots"; },
       "Fail, GS target is not a number (<res>/game_sol)"},
      {"a move target that is not a number", [](GameFixture& g) { g.main["quickest"] = "few"; },
       "Fail, move target is not a number (<res>/game_sol)"},
      {"an x.txt GS that is not a number", [](GameFixture& g) { g.params = "GS:ten\n"; },
       "Fail, x.txt GS (ten) is not a number for <path>"},
      {"a main file whose path leaves the resource folder",
       [](GameFixture& g) { g.mainFile = "../g/game_sol"; },
       "No file (<res>/../g/game_sol): the path leaves the resource folder"},
  };
  return cases;
}

class CatalogueContentErrors : public Catalogue,
                               public ::testing::WithParamInterface<ContentCase> {};

TEST_P(CatalogueContentErrors, StopTheBuildWithTheirMessage) {
  const ContentCase& c = GetParam();
  GameFixture game = gameWith("g");
  c.spoil(game);
  const std::string path = kJ + "/" + kL + "/g";
  std::string message = c.message;
  // The first pair spells out its type so that the second can be a plain braced list. Each mark is
  // replaced once, so a message can hold each of them only once.
  for (const auto& [mark, value] :
       {std::pair<std::string, std::string>{"<path>", path}, {"<res>", "data/GRIDS/" + path}}) {
    if (const size_t at = message.find(mark); at != std::string::npos) {
      message.replace(at, mark.size(), value);
    }
  }
  EXPECT_EQ(buildError(game), message);
}

INSTANTIATE_TEST_SUITE_P(Build, CatalogueContentErrors, ::testing::ValuesIn(contentCases()),
                         test::ByName());

// The files are removed but the folder's listing still names them, and the listing is what the
// build follows.
TEST_F(Catalogue, ListedFilesThatAreMissingStopTheBuild) {
  GameFixture game = gameWith("g");
  test::writeCatalogue(resources, {{kJ, {{kL, {game}, ""}}, "", ""}});
  const std::string folder = "data/GRIDS/" + kJ + "/" + kL + "/g";
  std::filesystem::remove(resources.path() / folder / "game_sol");
  VT_EXPECT_FATAL(StaticLevelGameData(files, log), "No file (" + folder + "/game_sol)");
  // The main file is still gone here, yet the example is the one reported: examples are read
  // before the main file.
  std::filesystem::remove(resources.path() / folder / "sol_100_best");
  VT_EXPECT_FATAL(StaticLevelGameData(files, log), "No grid at: " + folder + "/sol_100_best");
}

// Only the listing is changed, and the extra main files are never created, so the build has to
// refuse the names before it opens them. The example stays listed because a game without one would
// be reported for that first.
TEST_F(Catalogue, BothKindsOfMainFileStopTheBuild) {
  GameFixture game = gameWith("g");
  test::writeCatalogue(resources, {{kJ, {{kL, {game}, ""}}, "", ""}});
  const std::string folder = "data/GRIDS/" + kJ + "/" + kL + "/g";
  resources.write(folder + "/index.txt", "FILE##game_sol\nFILE##game_nocalc\nFILE##sol_100_best\n");
  VT_EXPECT_FATAL(StaticLevelGameData(files, log),
                  "Error Game " + kJ + "/" + kL + "/g cannot have both a _sol or _nocalc file");
  // Two main files of the same kind get a message of their own, different from one _sol next to
  // one _nocalc.
  resources.write(folder + "/index.txt", "FILE##a_sol\nFILE##game_sol\nFILE##sol_100_best\n");
  VT_EXPECT_FATAL(StaticLevelGameData(files, log),
                  "Error Game " + kJ + "/" + kL + "/g has more than one _sol or _nocalc file");
}

// The saved name joins shortened keys: 01J_TU from the journey, 10NURSE from the level with its
// GROUP_ left out, and 2PTuto from the game. Games in one level therefore need keys that differ
// early on, and the message names the later game first.
TEST_F(Catalogue, TwoGamesWithOneSavedGameNameStopTheBuild) {
  // Both keep "2PTuto" of the game key, so their saved games would overwrite each other.
  VT_EXPECT_FATAL(
      build({{kJ, {{kL, {gameWith("2PTutorial"), gameWith("2PTutorialB")}, ""}}, "", ""}}),
      "Error Game " + kJ + "/" + kL +
          "/2PTutorialB has the saved-game name CG_01J_TU10NURSE2PTuto.txt of " + kJ + "/" + kL +
          "/2PTutorial");
}

}  // namespace
}  // namespace vt
