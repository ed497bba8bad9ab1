// The pre-game screen: its rows for a tutorial, a plain game, a game whose solutions were not
// counted, a hint, a saved game in progress, a completed saved game, a saved game whose file
// is gone or broken, and the last game of a level; starting, restarting, NEXT with the advert
// gate, and the entry points of the example buttons and the statistics row.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "foundation/displayForms.h"
#include "foundation/textUtils.h"
#include "menuWorld.h"
#include "menus/subSceneSingleGame.h"
#include "model/dataGame.h"

namespace vt {
namespace {

using test::MenuWorld;

namespace fs = std::filesystem;

// The shipped resources with one game, Daisy Chain, as a search stopped at its budget writes it:
// its main file "_nocalc", without the count of solutions and the worst score. Everything but
// the catalogue is linked; the catalogue is copied. Made once.
const fs::path& resourcesWithAnUncountedGame() {
  // Declared before root, so it is built first and destroyed last, at the end of the program. The
  // folder thus stays for every test that uses the path.
  static test::TempFolder folder;
  // The lambda initialises a static, so it runs at the first call and later calls return the same
  // path.
  static const fs::path root = [] {
    const fs::path shipped = VT_SOURCE_RESOURCES;
    const fs::path out = folder.path() / "resources";
    fs::create_directories(out / "data");
    // "data" is left out because something inside it has to differ; a link to it would lead back
    // to the shipped folder.
    for (const auto& entry : fs::directory_iterator(shipped)) {
      if (entry.path().filename() != "data") {
        fs::create_directory_symlink(entry.path(), out / entry.path().filename());
      }
    }
    // The same split one level down: everything in "data" is linked except GRIDS, which is copied
    // next.
    for (const auto& entry : fs::directory_iterator(shipped / "data")) {
      if (entry.path().filename() == "GRIDS") continue;
      fs::create_directory_symlink(entry.path(), out / "data" / entry.path().filename());
    }
    // A real copy, because the steps below delete and rewrite files in it, and through a link they
    // would change the shipped resources.
    fs::copy(shipped / "data/GRIDS", out / "data/GRIDS", fs::copy_options::recursive);
    const fs::path game = out / "data/GRIDS" / test::kMeadow / test::kDaisy / "01Daisy";
    std::ifstream in(game / "01Daisy_sol");
    nlohmann::json main = nlohmann::json::parse(in);
    // Closed before the file is removed below, as some platforms refuse to delete an open file.
    in.close();
    main.erase("solutions");
    main.erase("loScore");
    fs::remove(game / "01Daisy_sol");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(game / "01Daisy_nocalc") << main.dump();
    std::ifstream indexIn(game / "index.txt");
    std::string index{std::istreambuf_iterator<char>(indexIn), std::istreambuf_iterator<char>()};
    indexIn.close();
    // 11 is the length of "01Daisy_sol". The index has to name the new file in place of the
    // removed one. If the old name were not in the index, find would give npos and replace would
    // throw std::out_of_range, so a changed catalogue shows up here at once.
    index.replace(index.find("01Daisy_sol"), 11, "01Daisy_nocalc");
    std::ofstream(game / "index.txt") << index;
    return out;
  }();
  return root;
}

// Opens the menu with the login question already declined; each test then goes to a game through
// open(). The screen is examined through the object names and texts of its content group.
class SingleGameTest : public ::testing::Test {
 protected:
  // Delegates to the constructor below, so that a derived fixture can run the same set-up on other
  // resources.
  SingleGameTest() : SingleGameTest(VT_SOURCE_RESOURCES) {}
  explicit SingleGameTest(const fs::path& resources)
      : w(std::make_shared<test::TempFolder>(), resources) {
    w.globals.fbdata->sWrite("LOGGED_IN", "DECLINED");
    w.openMenu();
  }
  void open(const std::string& journey, const std::string& level, const std::string& game) {
    w.openGame(journey, level, game);
  }
  Group& content() {
    // Looked up at each call rather than kept, so a test can open another game and still examine
    // the group now on screen. A sub-screen of another type makes the cast throw.
    return *dynamic_cast<SubSceneSingleGame&>(w.front().subScreen("SINGLEGAME")).content();
  }
  std::vector<std::string> texts() { return MenuWorld::texts(content()); }
  // Compares whole texts, not parts: "RESTART GAME" matches only a text that reads exactly so.
  bool has(const std::string& text) {
    const auto all = texts();
    return std::find(all.begin(), all.end(), text) != all.end();
  }
  // Writes a saved game in progress for the game and marks it.
  std::string saveGame(const std::string& j, const std::string& l, const std::string& g,
                       bool complete) {
    DataGame saved = w.catalogue.getJourneyLevelGameData(j, l, g).game;
    // The flag has to be set before the file is written, because the screen reads it back from
    // there to choose between CONTINUE and VIEW.
    saved.setComplete(complete);
    const std::string file = w.progress.getGameDetails(j, l, g).currentGameFile;
    saved.writeToFile(w.files, file);
    // File and mark belong together: the screen offers a saved game when the record says there is
    // one and the file can be read. Finished games are marked here as well.
    w.progress.inGame(j, l, g, true);
    return file;
  }
  // A double, so that "rows - 1" in the height formulas is ordinary arithmetic and cannot wrap as
  // an unsigned count would.
  double headerRows() {
    return static_cast<double>(
        dynamic_cast<Group&>(*MenuWorld::findIn(content(), "header")).numChildren());
  }
  // The letters of the tile title, row after row.
  std::size_t headerTiles() {
    // The header holds one group per row, and each row holds one child per letter, so the sum over
    // the rows is the number of letter tiles.
    auto& header = dynamic_cast<Group&>(*MenuWorld::findIn(content(), "header"));
    std::size_t n = 0;
    for (std::size_t i = 0; i < header.numChildren(); ++i)
      n += dynamic_cast<Group&>(header.child(i)).numChildren();
    return n;
  }
  std::vector<std::string> solutionButtons() {
    std::vector<std::string> labels;
    Group& c = content();
    for (std::size_t i = 0; i < c.numChildren(); ++i) {
      // "solution " has nine characters, so substr(9) leaves the label: "solution 14" gives "14".
      // The labels keep the order of the children.
      if (c.child(i).name.starts_with("solution ")) labels.push_back(c.child(i).name.substr(9));
    }
    return labels;
  }
  MenuWorld w;
};

TEST_F(SingleGameTest, TutorialHasSmallBoxNoStatisticsRowAndStillAsksForStatistics) {
  // Drops the events recorded while the menu opened, so the check at the end sees just those that
  // opening the game causes.
  w.events.take();
  open(test::kTutorial, test::kFirstSteps, "01Start");
  const double T = w.layout.LOCAL_TILE_H;
  auto& info = dynamic_cast<Rect&>(*MenuWorld::findIn(content(), "info box"));
  const auto rows = MenuWorld::findIn(content(), "header");
  ASSERT_NE(rows, nullptr);
  // One title row gives 4.3 tiles and each further row adds 0.8, so a title of two rows gives 5.1.
  // Using the real row count keeps the check valid if the title wraps differently.
  EXPECT_NEAR(info.height, 4.3 * T + 0.8 * T * (headerRows() - 1), 1e-9);
  EXPECT_EQ(MenuWorld::findIn(content(), "statistics row"), nullptr);
  EXPECT_TRUE(has("DIFFICULTY: TUTORIAL"));
  // In a tutorial the first example button is the hint, labelled "?".
  EXPECT_EQ(solutionButtons().front(), "?");
  const auto records = w.events.take();
  // Matched by its end, so whatever the record carries before the request name does not matter.
  EXPECT_NE(
      std::find_if(records.begin(), records.end(),
                   [](const std::string& r) {
                     return r.ends_with("gaReqGameData 01J_TUTORIAL_1 10GROUP_FIRST_STEPS 01Start");
                   }),
      records.end());
}

TEST_F(SingleGameTest, PlainGameShowsTargetsStatisticsAndExamples) {
  open(test::kMeadow, test::kDaisy, "01Daisy");
  const double T = w.layout.LOCAL_TILE_H;
  auto& info = dynamic_cast<Rect&>(*MenuWorld::findIn(content(), "info box"));
  // 1.1 tiles taller than a tutorial with the same title, which has no statistics row. A title of
  // two rows gives 6.2 tiles.
  EXPECT_NEAR(info.height, 5.4 * T + 0.8 * T * (headerRows() - 1), 1e-9);
  EXPECT_NE(MenuWorld::findIn(content(), "statistics row"), nullptr);
  EXPECT_NE(MenuWorld::findIn(content(), "BACK"), nullptr);
  EXPECT_NE(MenuWorld::findIn(content(), "NEXT"), nullptr);
  EXPECT_EQ(MenuWorld::findIn(content(), "BACK TO GAMES"), nullptr);
  EXPECT_NE(MenuWorld::findIn(content(), "PLAY"), nullptr);
  // The order is checked too, since the vector is compared element by element.
  EXPECT_EQ(solutionButtons(), (std::vector<std::string>{"5", "11", "14", "15", "16", "59"}));
  EXPECT_TRUE(has("YOUR SCORE: 0"));
  // Searched for in the whole world, not in the content group.
  EXPECT_NE(w.kit.world().find(kPlaySparkle), nullptr);
  // The buttons spread evenly over the box.
  std::vector<double> xs;
  for (std::size_t i = 0; i < content().numChildren(); ++i) {
    if (content().child(i).name.starts_with("solution ")) {
      // The position is that of the button's first child, not of its group.
      xs.push_back(dynamic_cast<Group&>(content().child(i)).child(0).x);
    }
  }
  // The first gap is the measure and the others are compared with it: six buttons have five gaps,
  // so i runs from 1 to 4. Writing i + 1 < size keeps the loop empty for a short list, where size
  // - 1 could wrap.
  for (std::size_t i = 1; i + 1 < xs.size(); ++i) {
    EXPECT_NEAR(xs[i + 1] - xs[i], xs[1] - xs[0], 1e-9);
  }
}

class UncountedGameTest : public SingleGameTest {
 protected:
  // Just the resources differ; login, menu and helpers are those of the base fixture.
  UncountedGameTest() : SingleGameTest(resourcesWithAnUncountedGame()) {}
};

TEST_F(UncountedGameTest, UncountedSolutionsShowQuestionMarksAndTheSupercomputer) {
  open(test::kMeadow, test::kDaisy, "01Daisy");
  EXPECT_TRUE(has("SOLUTIONS: ?"));
  EXPECT_TRUE(has("BEST POSSIBLE: ?"));
  // The same unknown count that puts the question marks in the rows also selects the text of this
  // dialog.
  w.tap("stats area", "SINGLEGAME");
  w.engine.advance(250);
  EXPECT_NE(w.overlayText().find("SUPERCOMPUTER COULD NOT CALCULATE"), std::string::npos);
}

TEST_F(SingleGameTest, TargetRowsExplainThemselves) {
  open(test::kTutorial, test::kFirstSteps, "01Start");  // move target 1
  w.tap("Y_MT row", "SINGLEGAME");
  w.engine.advance(250);
  const std::string text = w.overlayText();
  // With a target of 1 the text must say MOVE in the singular; the full stop in the searched text
  // rules out "MOVES".
  EXPECT_NE(text.find("COMPLETE THE GAME IN 1 MOVE."), std::string::npos) << text;
  // The dialog has to be closed before the next row is tapped. Alpha 1 shows that the screen is
  // back.
  w.tap("OK");
  w.engine.advance(250);
  EXPECT_EQ(w.group("SINGLEGAME").alpha, 1);
  w.tap("Y_GS row", "SINGLEGAME");
  w.engine.advance(250);
  EXPECT_NE(w.overlayText().find("FINAL SCORE OF"), std::string::npos);
}

TEST_F(SingleGameTest, HintButtonShowsTheHint) {
  open(test::kTutorial, test::kFirstSteps, "01Start");
  // The hint button is named like an example button, with "?" as its label, and opens a text
  // instead of an example.
  w.tap("solution ?", "SINGLEGAME");
  w.engine.advance(250);
  EXPECT_NE(w.overlayText().find("PLANE REACHES"), std::string::npos);
}

TEST_F(SingleGameTest, LastGameOfALevelOffersOnlyBackToGames) {
  // The last game of its level has no next one, so one button leading back to the list takes the
  // place of BACK and NEXT.
  open(test::kMeadow, test::kDaisy, "06Bluebell");
  EXPECT_NE(MenuWorld::findIn(content(), "BACK TO GAMES"), nullptr);
  EXPECT_EQ(MenuWorld::findIn(content(), "NEXT"), nullptr);
  w.tap("BACK TO GAMES", "SINGLEGAME");
  w.engine.advance(350);
  EXPECT_EQ(w.shown(), "GAMES");
}

// The same saved game in its two states, with the text expected on the first button for each.
struct SavedCase {
  const char* name;
  bool complete;
  const char* first;
};

TEST_F(SingleGameTest, SavedGameOffersContinueOrViewAndRestart) {
  const SavedCase cases[] = {{"in progress", false, "CONTINUE SAVED GAME"},
                             {"complete", true, "VIEW COMPLETED GAME"}};
  for (const SavedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The second round writes over the file of the first. Opening the game again must then change
    // the button, so the screen reads the saved game at each opening.
    saveGame(test::kMeadow, test::kDaisy, "02Buttercup", c.complete);
    open(test::kMeadow, test::kDaisy, "02Buttercup");
    EXPECT_TRUE(has(c.first));
    EXPECT_TRUE(has("RESTART GAME"));
    EXPECT_EQ(MenuWorld::findIn(content(), "PLAY"), nullptr);
  }
}

TEST_F(SingleGameTest, RestartDeletesTheSavedGameBeforeTheGameOpens) {
  const std::string file = saveGame(test::kMeadow, test::kDaisy, "02Buttercup", true);
  open(test::kMeadow, test::kDaisy, "02Buttercup");
  w.tap("RESTART GAME", "SINGLEGAME");
  // Split in two on purpose: after 110 ms the file and the mark must be gone, and the game scene
  // is looked for 200 ms later. If the scene opened first, it could load the game that was to be
  // dropped.
  w.engine.advance(110);
  EXPECT_FALSE(w.files.fileExists(file, Base::documents));
  EXPECT_FALSE(w.progress.getGameDetails(test::kMeadow, test::kDaisy, "02Buttercup").isCurrentGame);
  w.engine.advance(200);
  EXPECT_EQ(w.engine.scenes().current(), "game");
  ASSERT_NE(w.game, nullptr);
  // The scene receives the front screen as a pointer of exactly this type; any_cast throws on any
  // other, even a derived one.
  EXPECT_EQ(std::any_cast<FrontScreenInterface*>(w.game->params), w.globals.fscreen);
  EXPECT_EQ(w.group("SINGLEGAME").alpha, 0);
}

TEST_F(SingleGameTest, ContinueKeepsTheSavedGame) {
  const std::string file = saveGame(test::kMeadow, test::kDaisy, "02Buttercup", false);
  open(test::kMeadow, test::kDaisy, "02Buttercup");
  // The button is found by its object name, which is shorter than the text it shows.
  w.tap("CONTINUE", "SINGLEGAME");
  w.engine.advance(300);
  EXPECT_EQ(w.engine.scenes().current(), "game");
  EXPECT_TRUE(w.files.fileExists(file, Base::documents));
  EXPECT_TRUE(w.progress.getGameDetails(test::kMeadow, test::kDaisy, "02Buttercup").isCurrentGame);
}

// The three rounds use the same game and the same file name, so what one round leaves behind is
// there for the next.
TEST_F(SingleGameTest, SavedGameThatIsGoneOrBrokenOffersAFreshGameAndABrokenOneIsKept) {
  const struct {
    const char* spoil;
    std::string text;  // nothing: the file is deleted
    const char* kept;  // where the broken file goes
  } cases[] = {{"missing", "", nullptr},
               {"not json", "{broken", ".damaged-1"},
               {"not a game", "[1, 2, 3]", ".damaged-2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spoil);
    const std::string file = saveGame(test::kMeadow, test::kDaisy, "03Clover", false);
    // An empty text stands for the case without a file; the other two replace a good file with one
    // that cannot be used.
    if (c.text.empty()) {
      w.files.deleteFile(file);
    } else {
      w.documents->write(file, c.text);
    }
    open(test::kMeadow, test::kDaisy, "03Clover");
    // The record still said that a game was saved when the screen opened. Opening it has to notice
    // the unusable file, offer PLAY and clear the mark.
    EXPECT_NE(MenuWorld::findIn(content(), "PLAY"), nullptr);
    EXPECT_FALSE(has("CONTINUE SAVED GAME"));
    EXPECT_FALSE(w.progress.getGameDetails(test::kMeadow, test::kDaisy, "03Clover").isCurrentGame);
    if (c.kept != nullptr) {
      // The content is kept unchanged under a new name. "[1, 2, 3]" is valid JSON but not a game,
      // and gets ".damaged-2" because ".damaged-1" was taken in the round before.
      EXPECT_EQ(w.documents->read(file + c.kept), c.text);
    }
  }
  // PLAY starts afresh and leaves the kept file alone.
  w.tap("PLAY", "SINGLEGAME");
  w.engine.advance(300);
  EXPECT_EQ(w.engine.scenes().current(), "game");
  // Asked for again, because the name used in the loop was local to it.
  const std::string file =
      w.progress.getGameDetails(test::kMeadow, test::kDaisy, "03Clover").currentGameFile;
  EXPECT_EQ(w.documents->read(file + ".damaged-2"), "[1, 2, 3]");
}

TEST_F(SingleGameTest, TutorialTextStartsTheGameByOkOrBackKey) {
  for (const bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "back key" : "OK");
    // The first round ends in the game scene, so the menu has to be opened again before the
    // second.
    if (w.engine.scenes().current() != kMenuScene) w.openMenu();
    open(test::kTutorial, test::kFirstSteps, "01Start");
    w.tap("PLAY", "SINGLEGAME");
    w.engine.advance(250);
    // Stops the test if the text did not open, since OK or the back key would then act on
    // something else.
    ASSERT_NE(w.overlayText().find("DRAG LETTERS"), std::string::npos);
    if (byBackKey) {
      w.world.backKey();
    } else {
      w.tap("OK");
    }
    w.engine.advance(600);
    EXPECT_EQ(w.engine.scenes().current(), "game");
  }
}

TEST_F(SingleGameTest, NextStampsTheAdvertEvenWithoutAPlacementAndShowsTheNextGame) {
  w.globals.settings->sWrite("PLAY_ADS", "YES");
  open(test::kMeadow, test::kDaisy, "01Daisy");
  w.tap("NEXT", "SINGLEGAME");
  w.engine.advance(400);
  // The stamp is the world's own wall clock, which the test controls, so it can be compared
  // exactly.
  EXPECT_EQ(w.globals.settings->sRead("LAST_AD").number(), static_cast<double>(w.wallSeconds));
  EXPECT_EQ(w.globals.currentGame, "02Buttercup");
  EXPECT_EQ(w.shown(), "SINGLEGAME");
  EXPECT_EQ(w.group("SINGLEGAME").alpha, 1);
  // The expected number of letters is worked out from the catalogue name with the same display and
  // wrapping functions, so the test needs no fixed number. It shows that the title was redrawn for
  // the next game, and not just that the current game changed.
  const std::string name = gameDisplay(
      w.catalogue.getJourneyLevelGameData(test::kMeadow, test::kDaisy, "02Buttercup").displayName);
  std::size_t letters = 0;
  for (const std::string& line : toWordsSmart(name, 10)) letters += line.size();
  EXPECT_EQ(headerTiles(), letters);
}

}  // namespace
}  // namespace vt
