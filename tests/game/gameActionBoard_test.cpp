// The action bar: where its boxes stand, which of the two right-hand boxes answers a tap after
// each visibility call, PLAY's silence, and the centre button replaced by changeButton. Taps go
// through the engine's input on the virtual clock.

#include "game/gameActionBoard.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/gameWorld.h"
#include "graphics/_subMenuItem.h"
#include "model/boardText.h"

namespace vt {
namespace {

// Builds the action bar in a test world with four actions that each append a name to one shared
// list, ran, so a test reads from that list which box answered a tap. The tap helpers take their
// points from the same layout values as the position checks and then advance the virtual clock,
// since an action runs some time after its tap. The parameterised cases apply visibility calls to
// a fresh bar and then tap the one place both right-hand boxes occupy. Click counts, read beside
// ran, tell the silent PLAY button from the noisy ones.
struct BarWorld : test::GameWorld {
  std::vector<std::string> ran;
  GameActionBoard bar{ui,
                      screen,
                      [this] { ran.push_back("play"); },
                      [this] { ran.push_back("exit"); },
                      [this] { ran.push_back("recall"); },
                      [this] { ran.push_back("shuffle"); }};

  // A finger tap at a content point, then long enough for the action and the re-arm.
  void tapAt(double x, double y) {
    world.tap(x, y);
    engine.advance(400);
  }
  // LOCAL_RECALL_X is the right edge of the right-hand boxes, so half a tile back from it is the
  // middle of the icon. With a tile of 40 and an edge at 300, the icon spans 270 to 290 and the
  // tap lands at 280.
  void tapRight() { tapAt(layout.LOCAL_RECALL_X - layout.LOCAL_TILE_W / 2, centreY()); }
  void tapCentre() { tapAt(layout.LOCAL_PLAY_X_CENTER, centreY()); }
  double centreY() const { return layout.LOCAL_PLAY_Y_CENTER; }
};

TEST(GameActionBoard, BoxesAndIconsStandWhereTheLayoutPutsThem) {
  BarWorld w;
  const Scaling& l = w.layout;
  const Box exitBox = *w.bar.lbox()->contentBounds();
  const double height = menuItemBox(*w.bar.playBtn()).height;
  EXPECT_NEAR(exitBox.x, l.LOCAL_EXIT_X, 1e-9);
  EXPECT_NEAR(exitBox.width, l.LOCAL_TILE_W, 1e-9);
  EXPECT_NEAR(exitBox.height, height, 1e-9);
  EXPECT_NEAR(exitBox.y + exitBox.height / 2, l.LOCAL_PLAY_Y_CENTER, 1e-9);
  EXPECT_EQ(w.bar.lbox()->cornerRadius, 12);

  const Box exitIcon = *w.bar.exitButton()->contentBounds();
  // The icon takes the middle third of its box: for a box from 10 to 70, the icon runs from 30 to
  // 50.
  EXPECT_NEAR(exitIcon.x, l.LOCAL_EXIT_X + l.LOCAL_TILE_W / 3, 1e-9);
  EXPECT_NEAR(exitIcon.width, l.LOCAL_TILE_W / 3, 1e-9);
  EXPECT_NEAR(exitIcon.y + exitIcon.height / 2, l.LOCAL_PLAY_Y_CENTER, 1e-9);

  for (Rect* box : {w.bar.rbox(), w.bar.sbox()}) {
    const Box b = *box->contentBounds();
    EXPECT_NEAR(b.x + b.width, l.LOCAL_RECALL_X, 1e-9);
    EXPECT_NEAR(b.height, height, 1e-9);
  }
  for (Image* icon : {w.bar.recallButton(), w.bar.shuffleButton()}) {
    const Box b = *icon->contentBounds();
    EXPECT_NEAR(b.x + b.width, l.LOCAL_RECALL_X - l.LOCAL_TILE_W / 4, 1e-9);
    EXPECT_NEAR(b.width, l.LOCAL_TILE_W / 2, 1e-9);
  }
  EXPECT_TRUE(w.shows(*w.bar.exitButton(), "GB_BACK_ONLY"));
  EXPECT_TRUE(w.shows(*w.bar.recallButton(), "GB_RETURN_ONLY"));
  EXPECT_TRUE(w.shows(*w.bar.shuffleButton(), "GB_MIX_ONLY"));
}

// Which right-hand box answers a tap after a run of visibility calls.
struct RightCase {
  const char* what;
  // Member function pointers, run in list order on a fresh bar; an empty list tests the state the
  // constructor leaves.
  std::vector<void (GameActionBoard::*)()> calls;
  // Holds at most one name here, and an empty list means the tap must go unanswered.
  std::vector<std::string> ran;
  bool recallShown;
  bool shuffleShown;
  friend void PrintTo(const RightCase& c, std::ostream* os) { *os << c.what; }
};

class RightHandPlace : public ::testing::TestWithParam<RightCase> {};

TEST_P(RightHandPlace, OnlyTheShownBoxAnswers) {
  const RightCase& c = GetParam();
  BarWorld w;
  for (auto call : c.calls) (w.bar.*call)();
  EXPECT_EQ(w.bar.rbox()->alpha, c.recallShown ? 1 : 0);
  EXPECT_EQ(w.bar.recallButton()->alpha, c.recallShown ? 1 : 0);
  EXPECT_EQ(w.bar.sbox()->alpha, c.shuffleShown ? 1 : 0);
  EXPECT_EQ(w.bar.shuffleButton()->alpha, c.shuffleShown ? 1 : 0);
  // A tap on the icon reaches its box.
  w.tapRight();
  EXPECT_EQ(w.ran, c.ran);
  // Both boxes share one place, so a hidden box that still answered would add a name above or a
  // second click here.
  EXPECT_EQ(w.clicks(), c.ran.empty() ? 0 : 1);
}

using B = GameActionBoard;
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    GameActionBoard, RightHandPlace,
    ::testing::Values(
        RightCase{"right after the bar is built", {}, {"shuffle"}, false, true},
        RightCase{"after showRecall", {&B::showRecall}, {"recall"}, true, false},
        RightCase{"after showRecall twice", {&B::showRecall, &B::showRecall}, {"recall"}, true,
                  false},
        RightCase{"after showRecall then showShuffle", {&B::showRecall, &B::showShuffle},
                  {"shuffle"}, false, true},
        RightCase{"after recallInvisible", {&B::recallInvisible}, {}, false, false},
        RightCase{"after showRecall then recallInvisible", {&B::showRecall, &B::recallInvisible},
                  {}, false, false},
        RightCase{"after recallInvisible then showRecall", {&B::recallInvisible, &B::showRecall},
                  {"recall"}, true, false}),
    [](const auto& info) { return test::caseName(info.param.what); });
// clang-format on

TEST(GameActionBoard, PlayIsSilentAndRunsItsAction100MsAfterTheTap) {
  BarWorld w;
  // Taps directly because tapAt would advance 400 ms and step over the moment under test. The
  // checks fall at 90 and 110 ms, either side of the 100 ms delay.
  w.world.tap(w.layout.LOCAL_PLAY_X_CENTER, w.centreY());
  w.engine.advance(90);
  EXPECT_TRUE(w.ran.empty());
  w.engine.advance(20);
  EXPECT_EQ(w.ran, std::vector<std::string>{"play"});
  EXPECT_EQ(w.clicks(), 0);
}

TEST(GameActionBoard, ExitBoxAndItsIconClickAndRunTheExitAction) {
  BarWorld w;
  // On the icon, then (after the re-arm) on the box beside it.
  w.tapAt(w.layout.LOCAL_EXIT_X + w.layout.LOCAL_TILE_W / 2, w.centreY());
  w.tapAt(w.layout.LOCAL_EXIT_X + 3, w.centreY());
  EXPECT_EQ(w.ran, (std::vector<std::string>{"exit", "exit"}));
  EXPECT_EQ(w.clicks(), 2);
}

TEST(GameActionBoard, ChangeButtonPutsANewNoisyButtonInPlayPlace) {
  BarWorld w;
  // Taken before the change, because playBtn() gives the new button afterwards. The reference
  // turns empty once the old button is destroyed, which shows that it was not merely hidden.
  const Ref<Group> oldButton = w.bar.playBtn()->refAs<Group>();
  const double boxHeight = w.bar.lbox()->height;
  // The position among the group's children, which the new button must take over rather than being
  // appended at the end.
  const std::size_t at = *w.bar.group()->indexOf(*w.bar.playBtn());
  w.bar.changeButton("DONE", [&w] { w.ran.push_back("done"); });
  EXPECT_FALSE(oldButton);
  ASSERT_NE(w.bar.playBtn(), nullptr);
  EXPECT_EQ(*w.bar.group()->indexOf(*w.bar.playBtn()), at);
  const Box box = *menuItemBox(*w.bar.playBtn()).contentBounds();
  EXPECT_NEAR(box.x + box.width / 2, w.layout.LOCAL_PLAY_X_CENTER, 1e-9);
  EXPECT_NEAR(box.y + box.height / 2, w.layout.LOCAL_PLAY_Y_CENTER, 1e-9);
  // The side boxes matched the height of the first PLAY button, and replacing that button must not
  // resize them.
  EXPECT_EQ(w.bar.lbox()->height, boxHeight);

  w.tapCentre();
  EXPECT_EQ(w.ran, std::vector<std::string>{"done"});
  EXPECT_EQ(w.clicks(), 1);
}

TEST(GameActionBoard, RemoveTakesTheBarOffTheScreen) {
  BarWorld w;
  w.bar.remove();
  EXPECT_EQ(w.bar.group(), nullptr);
  EXPECT_EQ(w.screen.numChildren(), 0u);
  // Calls after the bar is gone do nothing.
  w.bar.showRecall();
  // This action records nothing, so a name in ran could only come from the four actions the bar
  // was built with.
  w.bar.changeButton("DONE", [] {});
  w.tapCentre();
  EXPECT_TRUE(w.ran.empty());
}

}  // namespace
}  // namespace vt
