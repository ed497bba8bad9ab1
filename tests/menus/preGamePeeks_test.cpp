// The pre-game screen's example buttons under the peek rule, spending a peek, and the players'
// statistics arriving in its statistics row, on the headless engine with the virtual clock.

#include "menus/preGamePeeks.h"

#include <gtest/gtest.h>

#include <cctype>

#include "menuWorld.h"
#include "menus/popupDialogGA.h"
#include "menus/subSceneSingleGame.h"

namespace vt {
namespace {

// Stands in for the example viewer: records what it was opened with.
struct ViewerStandIn : Scene {
  explicit ViewerStandIn(Globals& globals) : globals(globals) {}
  Globals& globals;
  std::vector<std::string> opened;
  std::vector<std::string> peeksAtOpen;  // EYES_COUNT as stored when the viewer opened
  std::function<void()> okFunc;
  void show(SceneEvent& event) override {
    if (event.phase != ScenePhase::Did) return;
    const auto& params = std::any_cast<const ExampleSolutionParams&>(event.params);
    opened.push_back(params.es);
    peeksAtOpen.push_back(globals.settings->sRead("EYES_COUNT").toText());
    okFunc = params.okFunc;
  }
};

class PreGamePeeksTest : public ::testing::Test {
 protected:
  PreGamePeeksTest() {
    w.engine.scenes().add(kExampleSolution, [this] {
      auto scene = std::make_unique<ViewerStandIn>(w.globals);
      viewer = scene.get();
      return scene;
    });
    w.globals.fbdata->sWrite("LOGGED_IN", "DECLINED");
    w.openMenu();
  }
  void open(const std::string& journey, const std::string& level, const std::string& game) {
    w.openGame(journey, level, game);
  }
  void daisy() { open(test::kMeadow, test::kDaisy, "01Daisy"); }
  // Taps an example button and waits for the screen's fade-out and the overlay.
  void example(const std::string& score) {
    w.tap("solution " + score, "SINGLEGAME");
    w.engine.advance(400);
  }
  void press(const std::string& button, double wait = 350) {
    w.tap(button);
    w.engine.advance(wait);
  }
  // The overlay's texts as the tile font shows them, in capitals.
  bool says(std::string text) const {
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return w.overlayText().find(text) != std::string::npos;
  }
  std::optional<std::string> overlay() const { return w.engine.scenes().overlay(); }
  std::string peeks() { return w.globals.settings->sRead("EYES_COUNT").toText(); }
  std::string path(const std::string& file) const {
    return w.catalogue.getJourneyLevelGameExampleData(test::kMeadow, test::kDaisy, "01Daisy", file)
        .path;
  }
  // What the event log does with a statistics reply: fills the registry and runs the callback
  // 10 ms later.
  void reply(nlohmann::json data) {
    w.globals.serverGameData = std::move(data);
    if (std::function<void()> callback = w.globals.gaManCallback) w.scheduler.after(10, callback);
    w.engine.advance(20);
  }
  static nlohmann::json stats(const std::string& start, const std::string& total,
                              const std::string& gs, const std::string& game = "01Daisy") {
    return {{"cStart", start},     {"cComp", total},           {"cCompGS", gs},
            {"cCompTotal", total}, {"journey", test::kMeadow}, {"level", test::kDaisy},
            {"game", game}};
  }
  Group& row() {
    auto& screen = dynamic_cast<SubSceneSingleGame&>(w.front().subScreen("SINGLEGAME"));
    return dynamic_cast<Group&>(*test::MenuWorld::findIn(*screen.content(), "statistics row"));
  }
  std::vector<std::string> rowTexts() { return test::MenuWorld::texts(row()); }

  test::MenuWorld w;
  ViewerStandIn* viewer = nullptr;
};

// Daisy's examples: 10 and 32, then the gold-star 60, 66, 68 and 76.
TEST_F(PreGamePeeksTest, ExampleButtonsFollowThePeekRule) {
  struct Case {
    const char* what;
    int hiscore;
    const char* peeks;  // EYES_COUNT as stored
    const char* openDoor;
    const char* tap;
    const char* expect;  // "viewer", or a text of the dialog
  };
  const Case cases[] = {
      {"first above the best costs a peek", 0, "8", "NO", "5",
       "Use up a peek to look at solution? You have 8 left."},
      {"above the peek target", 0, "8", "NO", "11",
       "Your score is too low to peek at this solution, try solution 5."},
      {"gold star above the best, with peeks", 0, "8", "NO", "15",
       "This solution cannot be peeked at."},
      {"no peeks", 0, "0", "NO", "5",
       "You have no peeks left. Invite more facebook friends to get more peeks."},
      {"negative count is none", 0, "-3", "NO", "5", "You have no peeks left."},
      {"fractional count is none", 0, "2.5", "NO", "5", "You have no peeks left."},
      {"count that is no number is none", 0, "lots", "NO", "5", "You have no peeks left."},
      {"below the best is free", 14, "8", "NO", "5", "viewer"},
      {"equal to the best is free", 14, "8", "NO", "14", "viewer"},
      {"gold star just above the best", 14, "8", "NO", "15", "This solution cannot be peeked at."},
      {"every example at or below the best", 80, "0", "NO", "59", "viewer"},
      {"open door", 0, "0", "YES", "59", "viewer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.progress.setGameDetails(test::kMeadow, test::kDaisy, "01Daisy", c.hiscore, "COMP");
    w.globals.settings->sWrite("EYES_COUNT", std::string(c.peeks));
    w.globals.settings->sWrite("OPEN_DOOR", std::string(c.openDoor));
    daisy();
    example(c.tap);
    const std::string expect = c.expect;
    if (expect == "viewer") {
      ASSERT_EQ(overlay(), kExampleSolution);
      ASSERT_FALSE(viewer->opened.empty());
      EXPECT_EQ(viewer->opened.back(), path(c.tap == std::string("5")    ? "sol_5"
                                            : c.tap == std::string("14") ? "sol_14"
                                                                         : "sol_59_best"));
      viewer->okFunc();
    } else {
      ASSERT_EQ(overlay(), kPopupDialog);
      EXPECT_TRUE(says(expect)) << w.overlayText();
      w.world.backKey();  // OK, or NO
    }
    w.engine.advance(400);
    EXPECT_EQ(overlay(), std::nullopt);
    EXPECT_EQ(w.group("SINGLEGAME").alpha, 1);
    EXPECT_EQ(peeks(), c.peeks);  // looking or being refused spends nothing
  }
}

TEST_F(PreGamePeeksTest, ATutorialGameShowsEveryExampleFree) {
  w.globals.settings->sWrite("EYES_COUNT", 0);
  open(test::kTutorial, test::kFirstSteps, "01Start");
  example("59");  // a gold-star example far above a best of 0
  EXPECT_EQ(overlay(), kExampleSolution);
  EXPECT_EQ(peeks(), "0");
}

TEST_F(PreGamePeeksTest, YesSpendsOnePeekBeforeTheViewerOpensAndOnlyOnce) {
  w.globals.settings->sWrite("EYES_COUNT", 2);
  daisy();
  example("5");
  ASSERT_EQ(overlay(), kPopupDialog);
  // YES, a second YES and the back key, all while the question is open.
  w.tap("YES");
  w.tap("YES");
  w.world.backKey();
  w.engine.advance(600);
  EXPECT_EQ(peeks(), "1");
  ASSERT_EQ(overlay(), kExampleSolution);
  ASSERT_EQ(viewer->opened.size(), 1u);
  EXPECT_EQ(viewer->opened[0], path("sol_5"));
  EXPECT_EQ(viewer->peeksAtOpen[0], "1");
  EXPECT_EQ(w.group("SINGLEGAME").alpha, 0);
  viewer->okFunc();
  w.engine.advance(400);
  EXPECT_EQ(overlay(), std::nullopt);
  EXPECT_EQ(w.group("SINGLEGAME").alpha, 1);

  // The last peek: the count goes to 0 and the viewer still opens.
  example("5");
  EXPECT_TRUE(says("You have 1 left."));
  press("YES", 600);
  EXPECT_EQ(peeks(), "0");
  EXPECT_EQ(overlay(), kExampleSolution);
  viewer->okFunc();
  w.engine.advance(400);
  example("5");
  EXPECT_TRUE(says("You have no peeks left."));
}

TEST_F(PreGamePeeksTest, NoAndTheBackKeyLeaveThePeeksAsTheyWere) {
  daisy();
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey);
    example("5");
    ASSERT_EQ(overlay(), kPopupDialog);
    if (byKey) {
      w.world.backKey();
      w.engine.advance(600);
    } else {
      press("NO", 600);
    }
    EXPECT_EQ(overlay(), std::nullopt);
    EXPECT_EQ(peeks(), "8");
    EXPECT_TRUE(viewer == nullptr || viewer->opened.empty());
    EXPECT_EQ(w.group("SINGLEGAME").alpha, 1);
  }
}

TEST_F(PreGamePeeksTest, StatisticsRepliesFillTheRowOnlyWhenTheyMakeSense) {
  struct Case {
    const char* what;
    nlohmann::json data;
    const char* shown;  // the percentage, or nothing
  };
  const Case cases[] = {
      {"29 of 100 in whole numbers", stats("100", "29", "7"), "29%"},
      {"everybody completed", stats("3", "3", "3"), "100%"},
      {"nobody completed", stats("5", "0", "0"), "0%"},
      {"for another game", stats("100", "29", "7", "02Buttercup"), nullptr},
      {"no starts", stats("0", "0", "0"), nullptr},
      {"more gold stars than completions", stats("100", "5", "6"), nullptr},
      {"more completions than starts", stats("10", "11", "1"), nullptr},
      {"not a number", stats("100", "2x9", "7"), nullptr},
      {"negative", stats("100", "-1", "0"), nullptr},
      {"a count missing",
       [] {
         nlohmann::json j = stats("100", "29", "7");
         j.erase("cCompGS");
         return j;
       }(),
       nullptr},
      {"not an object", nlohmann::json::array({1, 2}), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    daisy();
    ASSERT_TRUE(w.globals.gaManCallback);
    reply(c.data);
    EXPECT_FALSE(w.globals.gaManCallback);  // it ran once and is gone
    if (c.shown != nullptr) {
      EXPECT_EQ(rowTexts(), std::vector<std::string>{c.shown});
      EXPECT_NE(test::MenuWorld::findIn(row(), "statistics icon"), nullptr);
      EXPECT_NE(test::MenuWorld::findIn(row(), "statistics area"), nullptr);
    } else {
      EXPECT_TRUE(rowTexts().empty());
      EXPECT_EQ(test::MenuWorld::findIn(row(), "statistics area"), nullptr);
      EXPECT_EQ(row().numChildren(), 2u);  // the placeholder square and icon
    }
    w.front().switchTo("GAMES");
    w.engine.advance(250);
  }
}

TEST_F(PreGamePeeksTest, TheStatisticsRowOpensTheDialogWithItsThreeTexts) {
  daisy();
  reply(stats("100", "29", "7"));
  w.tap("statistics area", "SINGLEGAME");
  w.engine.advance(400);
  ASSERT_EQ(overlay(), kPopupDialogGA);
  for (const char* line : {"Out of the 100 Players who attempted this game;",
                           "29 completed it (29%)", "7 with Gold Star (7%)"}) {
    EXPECT_TRUE(says(line)) << line << " in " << w.overlayText();
  }
  press("OK", 600);
  EXPECT_EQ(overlay(), std::nullopt);
  EXPECT_EQ(w.group("SINGLEGAME").alpha, 1);
}

TEST_F(PreGamePeeksTest, LateRepliesChangeNothing) {
  // The player has gone on to the list of games when the reply comes.
  daisy();
  std::function<void()> first = w.globals.gaManCallback;
  w.front().switchTo("GAMES");
  w.engine.advance(250);
  reply(stats("100", "29", "7"));
  EXPECT_EQ(w.front().getCurrentKey(), "GAMES");

  // NEXT-like rebuild for another game: the first build's reply, run late, neither fills the new
  // row nor takes the new build's callback away.
  daisy();
  w.globals.serverGameData = stats("100", "29", "7");
  open(test::kMeadow, test::kDaisy, "02Buttercup");
  ASSERT_TRUE(w.globals.gaManCallback);
  first();
  EXPECT_TRUE(rowTexts().empty());
  EXPECT_TRUE(w.globals.gaManCallback);
  reply(stats("100", "29", "7"));  // names Daisy, while Buttercup shows
  EXPECT_TRUE(rowTexts().empty());
  open(test::kMeadow, test::kDaisy, "02Buttercup");
  reply(stats("40", "10", "1", "02Buttercup"));
  EXPECT_EQ(rowTexts(), std::vector<std::string>{"25%"});

  // A menu scene that is gone: the callback finds no front screen.
  open(test::kMeadow, test::kDaisy, "01Daisy");
  std::function<void()> orphan = w.globals.gaManCallback;
  w.engine.scenes().add("elsewhere", [] { return std::make_unique<Scene>(); });
  w.engine.scenes().go("elsewhere");
  w.engine.scenes().remove(kMenuScene);
  w.engine.advance(1);
  w.globals.serverGameData = stats("100", "29", "7");
  orphan();
  EXPECT_EQ(w.globals.fscreen, nullptr);
}

}  // namespace
}  // namespace vt
