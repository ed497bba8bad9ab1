// The scene "game" on the headless engine with real drags and PLAY taps: a legal move end to
// end, refused moves, PLAY during the last move's animations, leaving during them, saved games
// that cannot be read, and one shipped game played from its board file to its last move.

#include "game/gameScene.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <tuple>

#include "game/gameActionBoard.h"
#include "game/gameRack.h"
#include "game/gameSceneWorld.h"
#include "game/gameScoreBoard.h"
#include "graphics/popupDialog.h"

namespace vt {
namespace {

using test::GameScreenOptions;
using test::GameScreenWorld;

// Every text object under a group, depth first.
void collectTexts(const DisplayObject& object, std::vector<std::string>& out) {
  if (const auto* text = dynamic_cast<const BitmapText*>(&object)) out.push_back(text->text());
  if (const auto* group = dynamic_cast<const Group*>(&object)) {
    for (std::size_t i = 0; i < group->numChildren(); ++i) collectTexts(group->child(i), out);
  }
}

DisplayObject* findNamed(Group& group, const std::string& name) {
  for (std::size_t i = 0; i < group.numChildren(); ++i) {
    if (group.child(i).name == name) return &group.child(i);
  }
  return nullptr;
}

// A tap at the centre of an object's box on the screen.
void tapCentre(GameScreenWorld& w, const DisplayObject& object) {
  const auto box = object.contentBounds();
  ASSERT_TRUE(box.has_value());
  w.tap({box->x + box->width / 2, box->y + box->height / 2});
}

TEST(GameScene, FreshBoardFromItsFileWithTheNameAsTitleAndNothingInProgress) {
  GameScreenWorld w;
  const DataGame& record = w.scene().record();
  EXPECT_EQ(record.getName(), "Yellow Tiles");
  EXPECT_EQ(record.getMoves(), 0);
  EXPECT_EQ(record.getScore(), 0);
  EXPECT_EQ(record.getGrid(), w.summary().getGrid());
  EXPECT_EQ(w.display().scoreBoard().msg().backgroundText(), "Yellow Tiles");
  // A fresh board flashes its special squares (the end square here).
  EXPECT_GT(w.engine.transitions().count(), 0u);
  EXPECT_FALSE(
      w.progress.getGameDetails("01J_TUTORIAL_1", "10GROUP_FIRST_STEPS", "02Yellow").isCurrentGame);
}

TEST(GameScene, ALegalMoveIsScoredAnimatedSavedAndMarkedInProgress) {
  GameScreenWorld w;
  w.wait(4000);  // the fresh board's flashes are over
  const int buttons = w.plays("button");
  w.playMove("46E");  // CAT + E = CATE
  const DataGame& record = w.scene().record();
  // The PLAY button's click and the legal move's sound.
  EXPECT_EQ(w.plays("button"), buttons + 2);
  EXPECT_EQ(record.getMoves(), 1);
  EXPECT_EQ(w.display().scoreBoard().getMoves(), 1);
  EXPECT_GT(record.getScore(), 0);
  EXPECT_EQ(record.getGrid().getLetter(4, 6), Letter('E'));
  // The E left the queue; the rack shows the next eight in queue order.
  EXPECT_EQ(record.getLetters(), (std::vector<char>{'R', 'H', 'O', 'S', 'P', 'L', 'Y'}));
  EXPECT_TRUE(w.display().getPlacedTiles().empty());
  // The band still shows the old score; the word's count-up raises it after its four tiles.
  EXPECT_EQ(w.display().getScoreDisplayOnly(), 0);
  EXPECT_EQ(w.scene().liveBubbles(), 1u);
  w.wait(4 * 350 + 50);
  EXPECT_EQ(w.display().getScoreDisplayOnly(), record.getScore());
  EXPECT_GE(w.plays("yellowrotate"), 4);
  EXPECT_EQ(w.scene().bubbleMotions(), 1u);
  w.wait(3500);
  EXPECT_EQ(w.scene().liveBubbles(), 0u);
  EXPECT_EQ(w.scene().bubbleMotions(), 0u);
  EXPECT_EQ(w.plays("bubble"), 1);
  EXPECT_EQ(w.scene().store().size(), 0u);

  const GameProgress& progress =
      w.progress.getGameDetails("01J_TUTORIAL_1", "10GROUP_FIRST_STEPS", "02Yellow");
  EXPECT_TRUE(progress.isCurrentGame);
  DataGame saved;
  saved.loadFromDocFile(w.files, w.display().dataFile());
  EXPECT_EQ(saved, record);
}

TEST(GameScene, RefusedMovesLeaveTheTilesAndShowTheRulesText) {
  const struct {
    const char* game;
    const char* move;
    const char* text;  // the rule's text, or its start
  } cases[] = {
      {"01Start", "43P",
       "Word must be played across red start squares, or attached to yellow tiles already on the "
       "board."},
      {"02Yellow", "34E 46S", "Play must be in one direction."},
      {"02Yellow", "46Y", "The following words are not valid: "},
  };
  for (const auto& c : cases) {
    GameScreenWorld w({.game = c.game});
    w.wait(4000);
    const int errors = w.plays("err");
    w.playMove(c.move);
    EXPECT_EQ(w.plays("err"), errors + 1) << c.move;
    ASSERT_EQ(w.engine.scenes().overlay(), std::optional<std::string>(kPopupDialog)) << c.move;
    std::vector<std::string> texts;
    collectTexts(*w.engine.scenes().view(kPopupDialog), texts);
    std::string expected = c.text;
    for (char& ch : expected) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const bool shown = std::any_of(texts.begin(), texts.end(),
                                   [&](const std::string& t) { return t.rfind(expected, 0) == 0; });
    EXPECT_TRUE(shown) << c.move << ": " << ::testing::PrintToString(texts);
    // Nothing counted, and the tiles lie where the player laid them.
    std::istringstream in(c.move);
    std::string tile;
    std::vector<PlacedTile> laid;
    while (in >> tile) laid.push_back({tile.at(2), tile.at(0) - '0', tile.at(1) - '0'});
    std::vector<PlacedTile> placed = w.display().getPlacedTiles();
    auto byRowCol = [](const PlacedTile& a, const PlacedTile& b) {
      return std::tie(a.gridR, a.gridC) < std::tie(b.gridR, b.gridC);
    };
    std::sort(placed.begin(), placed.end(), byRowCol);
    std::sort(laid.begin(), laid.end(), byRowCol);
    EXPECT_EQ(placed, laid) << c.move;
    EXPECT_EQ(w.scene().record().getMoves(), 0);
    EXPECT_EQ(w.scene().record().getScore(), 0);
    EXPECT_EQ(w.scene().record().getGrid(), w.summary().getGrid());
    // OK closes the dialog; the recall box then brings the tiles home with its sound.
    tapCentre(w, *findNamed(*w.engine.scenes().view(kPopupDialog), "OK"));
    w.wait(400);
    EXPECT_FALSE(w.engine.scenes().overlay()) << c.move;
    const int buttons = w.plays("button");
    tapCentre(w, *w.display().actionBoard().rbox());
    w.wait(150);
    EXPECT_TRUE(w.display().getPlacedTiles().empty()) << c.move;
    EXPECT_EQ(w.plays("button"), buttons + 2) << c.move;  // the box's click and the recall
  }
}

TEST(GameScene, PlayWithNoTileOnTheBoardOnlySoundsTheError) {
  GameScreenWorld w;
  const int errors = w.plays("err");
  w.tapPlay();
  EXPECT_EQ(w.plays("err"), errors + 1);
  EXPECT_FALSE(w.engine.scenes().overlay());
  EXPECT_EQ(w.scene().record().getMoves(), 0);
}

TEST(GameScene, PlayDuringTheLastMovesAnimationsBringsThemToRestAtOnce) {
  GameScreenWorld w;
  w.wait(4000);
  const int spinsBefore = w.plays("yellowrotate");
  w.playMove("46E");  // CATE: four spins at 0, 350, 700 and 1050 ms, then its count-up
  w.wait(500);        // two have begun; no count-up yet, the bubble not started
  EXPECT_EQ(w.plays("yellowrotate") - spinsBefore, 2);
  const int firstScore = w.scene().record().getScore();
  EXPECT_EQ(w.display().getScoreDisplayOnly(), 0);
  ASSERT_EQ(w.scene().liveBubbles(), 1u);
  w.layMove("54S");  // AS down from the A
  w.tap(w.playButton());
  w.wait(100);  // the play action runs now
  // The first move's pending count-up was applied at once and its bubble, not yet started,
  // removed with its motion; the ticker holds no points of the first move.
  EXPECT_EQ(w.display().getScoreDisplayOnly(), firstScore);
  for (const auto& record : w.display().scoreBoard().msg().records()) {
    EXPECT_EQ(record.str.find('+'), std::string::npos) << record.str;
  }
  EXPECT_EQ(w.scene().liveBubbles(), 1u);  // the second move's own
  w.wait(10000);
  // The first move's two spins that had not begun never ran: only AS's two came after.
  EXPECT_EQ(w.plays("yellowrotate") - spinsBefore, 4);
  EXPECT_EQ(w.display().getScoreDisplayOnly(), w.scene().record().getScore());
  EXPECT_GT(w.scene().record().getScore(), firstScore);
  EXPECT_EQ(w.scene().record().getMoves(), 2);
  EXPECT_EQ(w.scene().liveBubbles(), 0u);
  EXPECT_EQ(w.scene().bubbleMotions(), 0u);
  EXPECT_EQ(w.scene().store().size(), 0u);
  // Every picture came to rest upright at full size.
  for (int c = 3; c <= 6; ++c) {
    const DisplayTile t = w.display().getDisplayTile(4, c);
    ASSERT_TRUE(t.picture) << c;
    EXPECT_DOUBLE_EQ(t.picture->xScale, 1) << c;
    EXPECT_DOUBLE_EQ(std::fmod(t.picture->rotation, 360), 0) << c;
  }
}

TEST(GameScene, ASoftCutOffFadesAShownBubbleWithin35Ms) {
  GameScreenWorld w;
  w.wait(4000);
  w.playMove("46E");
  w.wait(1400 + 800);  // the bubble shows and spirals
  ASSERT_EQ(w.scene().bubbleMotions(), 1u);
  w.scene().play();  // PLAY with nothing laid: the cut-off, then the error sound
  EXPECT_EQ(w.scene().liveBubbles(), 1u);
  w.wait(40);
  EXPECT_EQ(w.scene().liveBubbles(), 0u);
  EXPECT_EQ(w.scene().bubbleMotions(), 0u);
}

TEST(GameScene, LeavingDuringAnimationsLeavesNothingRunning) {
  for (const bool byBackKey : {false, true}) {
    GameScreenWorld w;
    // The exit box's own click ends at once; the move's sounds last a second each.
    w.host.headless->audio.setDuration("nav_sounds/button.mp3", 50);
    w.wait(4000);
    const std::size_t idleTimers = w.engine.timers().pendingCount();
    w.playMove("46E");
    w.wait(1500);  // spins done, count-up done, the bubble growing with its sound due
    ASSERT_EQ(w.scene().liveBubbles(), 1u);
    if (byBackKey) {
      w.backKey();
      w.wait(210);
    } else {
      w.tap({w.layout.LOCAL_EXIT_X + w.layout.LOCAL_TILE_W / 2, w.layout.LOCAL_PLAY_Y_CENTER});
      w.wait(110);
    }
    ASSERT_FALSE(w.display().bound());
    w.wait(60);
    EXPECT_EQ(w.scene().store().size(), 0u);
    EXPECT_EQ(w.scene().liveBubbles(), 0u);
    EXPECT_EQ(w.scene().bubbleMotions(), 0u);
    EXPECT_EQ(w.soundsPlaying(), 0u);
    EXPECT_FALSE(w.display().bound());
    // The game's back key went with it: the listener from before the game is back (none).
    EXPECT_FALSE(w.globals.storeBackKeyFunc && *w.globals.storeBackKeyFunc);
    w.wait(600);  // the scene change and the band's title coming back are over
    EXPECT_EQ(w.engine.scenes().current(), std::optional<std::string>("menu"));
    EXPECT_EQ(w.engine.transitions().count(), 0u);
    // Not even the band's ticker, which ticked before the move, is left running.
    EXPECT_EQ(idleTimers, 1u);
    EXPECT_EQ(w.engine.timers().pendingCount(), 0u);
    EXPECT_EQ(w.plays("bubble"), 0);
  }
}

TEST(GameScene, ASavedGameContinuesWithoutAFlash) {
  GameScreenWorld w;
  w.wait(4000);
  w.playMove("46E");
  w.wait(6000);
  const DataGame played = w.scene().record();
  w.scene().exit();
  w.wait(300);
  w.enter();
  EXPECT_EQ(w.scene().record(), played);
  // No flash of the special squares: nothing is fading on the screen.
  EXPECT_EQ(w.engine.transitions().count(), 0u);
  EXPECT_EQ(w.display().scoreBoard().getScore(), played.getScore());
  EXPECT_EQ(w.display().scoreBoard().getMoves(), 1);
}

TEST(GameScene, ASavedGameThatCannotBeReadIsKeptAsideAndTheGameStartsAfresh) {
  const char* broken[] = {"not json at all", "{\"name\": 5}", ""};
  for (const std::string text : broken) {
    GameScreenWorld w({.start = false});
    const std::string file =
        w.progress.getGameDetails("01J_TUTORIAL_1", "10GROUP_FIRST_STEPS", "02Yellow")
            .currentGameFile;
    ASSERT_FALSE(file.empty());
    std::ofstream(w.documents.path() / file) << text;
    w.progress.inGame("01J_TUTORIAL_1", "10GROUP_FIRST_STEPS", "02Yellow", true);
    w.enter();
    EXPECT_EQ(w.scene().record().getGrid(), w.summary().getGrid()) << text;
    EXPECT_EQ(w.scene().record().getMoves(), 0);
    EXPECT_FALSE(w.progress.getGameDetails("01J_TUTORIAL_1", "10GROUP_FIRST_STEPS", "02Yellow")
                     .isCurrentGame);
    EXPECT_EQ(w.documents.read(file + ".damaged-1"), text);
    ASSERT_EQ(w.notices.size(), 1u) << text;
    EXPECT_TRUE(w.notices[0].starts_with(file + " is damaged (")) << w.notices[0];
    EXPECT_TRUE(w.notices[0].ends_with(
        ": dropped, the game starts afresh; the damaged file is kept as " + file + ".damaged-1"))
        << w.notices[0];
  }
}

TEST(GameScene, AMoveOnASavedGameAtTheMostMovesAndScoreLeavesBothThere) {
  GameScreenWorld w({.start = false});
  const std::string file =
      w.progress.getGameDetails("01J_TUTORIAL_1", "10GROUP_FIRST_STEPS", "02Yellow")
          .currentGameFile;
  DataGame saved = w.summary().game;
  saved.setMoves(MOST_MOVES);
  saved.setScore(MOST_SCORE);
  saved.writeToFile(w.files, file);
  w.progress.inGame("01J_TUTORIAL_1", "10GROUP_FIRST_STEPS", "02Yellow", true);
  w.enter();
  w.playMove("46E");
  w.wait(6000);
  EXPECT_EQ(w.scene().record().getMoves(), MOST_MOVES);
  EXPECT_EQ(w.scene().record().getScore(), MOST_SCORE);
  EXPECT_EQ(w.display().scoreBoard().getMoves(), MOST_MOVES);
  EXPECT_EQ(w.display().scoreBoard().getScore(), MOST_SCORE);
  DataGame written;
  written.loadFromDocFile(w.files, file);
  EXPECT_EQ(written.getMoves(), MOST_MOVES);
  EXPECT_EQ(written.getScore(), MOST_SCORE);
}

TEST(GameScene, ASavedFileIsIgnoredWhileTheGameIsNotInProgress) {
  GameScreenWorld w;
  w.wait(4000);
  w.playMove("46E");
  w.wait(6000);
  w.scene().exit();
  w.wait(300);
  w.progress.inGame("01J_TUTORIAL_1", "10GROUP_FIRST_STEPS", "02Yellow", false);
  w.enter();
  EXPECT_EQ(w.scene().record().getMoves(), 0);
  EXPECT_EQ(w.scene().record().getGrid(), w.summary().getGrid());
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// A shipped game from its board file to its last move, by real drags and PLAY taps, with the
// catalogue's longest example play. The completion is a stand-in that only shows the completed
// state: the move-target bonus is the committed move's, in the record.
TEST(GameScene, AShippedGamePlayedToItsLastMoveEndsOnItsExamplesBoardAndScore) {
  int completions = 0;
  double lastDelay = 0;
  CompletionHook hook = [&](const CompletedMove& done) {
    ++completions;
    lastDelay = done.delay;
    done.setComplete();
  };
  test::GameScreenWorld w({.journey = "05J_FOREST_DEEP",
                           .level = "40GROUP_HEARTWOOD",
                           .game = "03Trees",
                           .hook = hook});
  const auto example = w.longestExample();
  ASSERT_GE(example.moves.size(), 10u);
  w.wait(4000);
  int moves = 0;
  for (const std::string& move : example.moves) {
    w.playMove(move);
    ++moves;
    ASSERT_EQ(w.scene().record().getMoves(), moves) << move << " was refused";
    ASSERT_FALSE(w.engine.scenes().overlay()) << move;
    w.wait(moves % 2 == 0 ? 8000 : 700);  // every other move is played during the animations
  }
  EXPECT_EQ(completions, 1);
  EXPECT_GT(lastDelay, 0);
  w.wait(8000);
  const DataGame& record = w.scene().record();
  EXPECT_TRUE(record.getComplete());
  EXPECT_EQ(record.getScore(), example.score);
  const auto& names = w.content.catalogue.getJourneyLevelGameExamples(
      "05J_FOREST_DEEP", "40GROUP_HEARTWOOD", "03Trees");
  const bool matches = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
    const ExampleData& e = w.content.catalogue.getJourneyLevelGameExampleData(
        "05J_FOREST_DEEP", "40GROUP_HEARTWOOD", "03Trees", name);
    return e.score == example.score && e.hash == record.getGrid().getHash();
  });
  EXPECT_TRUE(matches) << record.getGrid().getHash();
  // The completing move was saved and marked in progress like any other; the rack is fixed
  // and PLAY is gone.
  DataGame saved;
  saved.loadFromDocFile(w.files, w.display().dataFile());
  EXPECT_EQ(saved, record);
  EXPECT_TRUE(
      w.progress.getGameDetails("05J_FOREST_DEEP", "40GROUP_HEARTWOOD", "03Trees").isCurrentGame);
  EXPECT_EQ(w.display().getScoreDisplayOnly(),
            record.getScore() - (moves <= w.summary().moveTarget ? 50 : 0));
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

TEST(GameScene, ASceneLeftWithoutItsExitCanBeEnteredAgain) {
  test::GameScreenWorld w;
  w.wait(4000);
  w.playMove("46E");
  w.engine.scenes().go("menu");  // as an app link does, not through the exit
  w.wait(500);
  w.enter();
  EXPECT_TRUE(w.display().bound());
  EXPECT_EQ(w.scene().record().getMoves(), 1);
  EXPECT_EQ(w.scene().liveBubbles(), 0u);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

WordRecord word(std::string str, std::vector<std::pair<int, int>> squares, bool main = false) {
  WordRecord w{std::move(str), {}, main, 1};
  for (auto [r, c] : squares) w.tiles.push_back({r, c, constants::TT_WHITE, 0, 'A', true});
  return w;
}

TEST(GameScene, WordsAnimateAttachWordFirstThenTheMainWordThenTheRest) {
  const WordRecord across = word("ACROSS", {{4, 1}, {4, 2}}, true);
  const WordRecord down = word("DOWN", {{3, 2}, {4, 2}});
  const WordRecord other = word("OTHER", {{5, 5}, {5, 6}});
  const WordRecord touching = word("TOUCH", {{2, 2}, {3, 3}});
  using Pos = std::optional<std::pair<int, int>>;
  const struct {
    const char* rule;
    std::vector<WordRecord> words;
    Pos attach;
    std::vector<std::string> order;
  } cases[] = {
      {"no attach point: the main word, then list order",
       {down, across, other},
       std::nullopt,
       {"ACROSS", "DOWN", "OTHER"}},
      {"the attach word before the main word",
       {across, other, touching},
       Pos{{3, 3}},
       {"TOUCH", "ACROSS", "OTHER"}},
      {"an attach word that is also main runs once, first",
       {down, across, other},
       Pos{{4, 1}},
       {"ACROSS", "DOWN", "OTHER"}},
      {"no main word: list order after the attach word",
       {other, down, touching},
       Pos{{3, 2}},
       {"DOWN", "OTHER", "TOUCH"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> order;
    for (const auto& w : wordAnimationOrder(c.words, c.attach)) order.push_back(w.str);
    EXPECT_EQ(order, c.order) << c.rule;
  }
}

TEST(GameScene, GreenSquaresOfAWordJumpAndEveryOtherSquareSpins) {
  test::GameScreenWorld w(
      {.journey = "05J_FOREST_DEEP", .level = "40GROUP_HEARTWOOD", .game = "03Trees"});
  w.wait(4000);
  w.playMove("22H 32E");  // HE down from the start square
  w.wait(6000);
  const int jumps = w.plays("greenjump");
  const int spins = w.plays("yellowrotate");
  w.playMove("42S 44I 45N");  // HES down and SHIN across the green H at 4,3
  w.wait(8000);
  EXPECT_EQ(w.plays("greenjump") - jumps, 1);
  EXPECT_EQ(w.plays("yellowrotate") - spins, 3 + 3);  // HES, and S, I, N of SHIN
  // A square that spun twice (the S) turned back upright.
  const DisplayTile s = w.display().getDisplayTile(4, 2);
  ASSERT_TRUE(s.picture);
  EXPECT_DOUBLE_EQ(std::fmod(s.picture->rotation, 360), 0);
  EXPECT_DOUBLE_EQ(s.picture->xScale, 1);
}

TEST(GameScene, ACompletedSavedGameShowsDoneAndAFixedRack) {
  CompletionHook hook = [](const CompletedMove& done) { done.setComplete(); };
  test::GameScreenWorld w({.hook = hook});
  w.wait(4000);
  w.playMove("42S 46H 47E");  // SCATHE reaches the end square
  EXPECT_TRUE(w.scene().record().getComplete());
  w.wait(6000);
  w.scene().exit();
  w.wait(300);
  w.enter();
  EXPECT_TRUE(w.scene().record().getComplete());
  EXPECT_TRUE(w.display().rack().fixed());
  std::vector<std::string> texts;
  collectTexts(*w.display().actionBoard().playBtn(), texts);
  EXPECT_EQ(texts, std::vector<std::string>{"DONE"});
  // DONE exits.
  w.tapPlay();
  w.wait(300);
  EXPECT_EQ(w.engine.scenes().current(), std::optional<std::string>("menu"));
}

TEST(GameScene, OnATallOrWideScreenTheBlueCoverReachesOverTheLetterBoxBands) {
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1280, 600}}) {
    test::GameScreenWorld w({.start = false});
    w.host.headless->events.resize(width, height);
    w.engine.advance(1);
    w.enter();
    const ContentMapping& screen = w.engine.mapping();
    const Point topLeft = screen.toContent({0, 0});
    const Point bottomRight =
        screen.toContent({static_cast<double>(width), static_cast<double>(height)});
    Group* view = w.engine.scenes().view(kGameScene);
    ASSERT_NE(view, nullptr);
    bool covered = false;
    for (std::size_t i = 0; i < view->numChildren(); ++i) {
      const auto* rect = dynamic_cast<const Rect*>(&view->child(i));
      if (rect == nullptr || !(rect->fill == rgba(constants::COLORS.BACK_BLUE))) continue;
      const auto box = rect->contentBounds();
      ASSERT_TRUE(box.has_value());
      covered = covered ||
                (box->x <= topLeft.x && box->y <= topLeft.y &&
                 box->x + box->width >= bottomRight.x && box->y + box->height >= bottomRight.y);
    }
    EXPECT_TRUE(covered) << width << " x " << height;
  }
}

}  // namespace
}  // namespace vt
