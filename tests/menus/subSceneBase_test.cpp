// The sub-screen base and the three menu widgets on their own: the base's fades and their
// callbacks, its end; the boxed menu's rows with "SKIP"; the tile title's packing; the header
// bar's labelled and empty cells.

#include "menus/_subSceneBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/constants.h"
#include "graphics/_subMenuItem.h"
#include "menuWorld.h"
#include "menus/_subMenu.h"
#include "menus/_subMenuHeader.h"
#include "menus/_subMenuHeaderBar.h"

namespace vt {
namespace {

// Builds the sub-screen base and the menu widgets directly in a small menu world and checks what
// they put on the stage. Each test gets its own world, so stage children and clock time do not
// carry over between tests. Time passes only when a test advances the engine, which lets a fade be
// looked at just before and just after its end. Expected positions are worked out from the tile
// height T, so they follow the layout and are not fixed pixel numbers.
class SubScreenWidgetsTest : public ::testing::Test {
 protected:
  test::MenuWorld w;
  // Members are initialised in declaration order, so this has to stay below w, whose layout it
  // reads.
  const double T = w.layout.LOCAL_TILE_H;
};

TEST_F(SubScreenWidgetsTest, AFadeOutRunsItsAfterStepBeforeItsNextStepWhenItEnds) {
  struct Case {
    const char* what;
    bool after;
    bool next;
    std::vector<std::string> ran;
  };
  const Case cases[] = {
      {"neither: it only fades", false, false, {}},
      {"after alone", true, false, {"after"}},
      {"next alone", false, true, {"next"}},
      {"both: after, then next", true, true, {"after", "next"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SubSceneBase base(w.menu);
    Group& group = *base.getGroup();
    EXPECT_EQ(group.alpha, 0) << "hidden until its first fade-in";
    base.fadeinbase();
    w.engine.advance(constants::SCENE_FADE_TIME);
    EXPECT_EQ(group.alpha, 1);

    std::vector<std::string> ran;
    // The order of the arguments is the reverse of the order of running: next is passed first but
    // runs last. The std::function wrapper is needed because a capturing lambda and nullptr have
    // no common type for the conditional.
    base.fadeoutbase(c.next ? std::function<void()>([&] { ran.push_back("next"); }) : nullptr,
                     c.after ? std::function<void()>([&] { ran.push_back("after"); }) : nullptr);
    // Stops 10 short of the end, and the step of 20 below then passes it by 10. A callback tied to
    // the start of the fade would show up here already.
    w.engine.advance(constants::SCENE_FADE_TIME - 10);
    EXPECT_TRUE(ran.empty()) << "nothing before the fade ends";
    EXPECT_GT(group.alpha, 0);
    w.engine.advance(20);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_EQ(ran, c.ran);
  }
}

TEST_F(SubScreenWidgetsTest, DestroyRemovesTheGroupOnceAndLeavesNothingToFadeOrTurnOff) {
  // Counted before the base exists, so the checks below hold whatever the world itself has put on
  // the stage.
  const std::size_t onStage = w.engine.stage().numChildren();
  SubSceneBase base(w.menu);
  EXPECT_EQ(w.engine.stage().numChildren(), onStage + 1) << "the group lies on the stage";
  base.fadeinbase();
  bool ran = false;
  base.fadeoutbase([&] { ran = true; });
  base.destroy();
  EXPECT_EQ(base.getGroup(), nullptr);
  EXPECT_EQ(w.engine.stage().numChildren(), onStage);
  base.destroy();  // a second call does nothing
  base.off();      // nor does off after destroy
  base.fadeinbase();
  base.fadeoutbase([&] { ran = true; });
  w.engine.advance(500);
  // Both fade-outs set the same flag, so this covers the one interrupted by destroy as well as the
  // one asked for when the group was already gone.
  EXPECT_FALSE(ran) << "a fade cut off by destroy never calls back";
  EXPECT_EQ(w.engine.stage().numChildren(), onStage);
}

TEST_F(SubScreenWidgetsTest, TheMenuBoxHasARowPerLabelAndSkipRowsStayEmpty) {
  const double step = constants::MAINMENU_ITEM_HEIGHT * T;
  const double top = 40;
  struct Case {
    std::vector<std::string> labels;
    std::vector<std::pair<std::string, int>> buttons;  // label, row
  };
  // Rows count from 1 by the label's place in the list, and SKIP uses up its number without
  // drawing a button. LOGIN is third in its list, so it stands at top + 3 * step although it is
  // the first button in the group.
  const Case cases[] = {
      {{"A1", "B2", "C3", "D4", "E5"}, {{"A1", 1}, {"B2", 2}, {"C3", 3}, {"D4", 4}, {"E5", 5}}},
      {{"SKIP", "SKIP", "LOGIN", "LOGOUT", "MENU"}, {{"LOGIN", 3}, {"LOGOUT", 4}, {"MENU", 5}}},
  };
  for (const Case& c : cases) {
    int taps = 0;
    // One action for each label, the SKIP ones included, so both lists have the same length and an
    // action keeps the index of its label.
    std::vector<std::function<void()>> actions(c.labels.size(), [&] { ++taps; });
    std::unique_ptr<Group> menu = subMenu(w.ui, 200, top, c.labels, actions);
    // Child 0 is the box and the buttons follow from child 1. A cast to a reference throws on the
    // wrong type, so it also checks what was drawn.
    const auto& box = dynamic_cast<const Rect&>(menu->child(0));
    EXPECT_NEAR(box.height, 6 * step, 1e-9) << "one step more than the five rows";
    EXPECT_DOUBLE_EQ(box.width, 200);
    EXPECT_DOUBLE_EQ(box.y, top);
    ASSERT_EQ(menu->numChildren(), 1 + c.buttons.size());
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
      auto& button = dynamic_cast<Group&>(menu->child(i + 1));
      EXPECT_EQ(button.name, c.buttons[i].first);
      EXPECT_NEAR(menuItemBox(button).y, top + c.buttons[i].second * step, 1e-9)
          << c.buttons[i].first;
    }
  }
}

TEST_F(SubScreenWidgetsTest, TheTileTitlePacksWordsIntoRowsShorterThanTen) {
  struct Case {
    const char* text;
    std::vector<std::string> rows;
    std::size_t tilesInFirstRow;
  };
  // ROCK AND takes 4 + 1 + 3 = 8 tiles, the space counting as one, and ROLL would make it 13, so a
  // new row starts. A single word is not broken, so the twelve letters of BUTTERCUPPED stay in one
  // row past the limit.
  const Case cases[] = {
      {"ROCK AND ROLL", {"ROCK AND", "ROLL"}, 8},
      {"BUTTERCUPPED", {"BUTTERCUPPED"}, 12},
      {"RED TO BLUE", {"RED TO", "BLUE"}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const double scale = 0.8;
    const SubMenuHeader header = subMenuHeader(w.ui, c.text, scale, 30.0);
    EXPECT_EQ(header.words, c.rows);
    ASSERT_EQ(header.group->numChildren(), c.rows.size());
    EXPECT_EQ(dynamic_cast<const Group&>(header.group->child(0)).numChildren(), c.tilesInFirstRow);
    // The returned y is the lower edge of the last row: two rows at scale 0.8 from 30 end at 30 +
    // 1.6 T, and the middle of the first is at 30 + 0.4 T.
    EXPECT_NEAR(header.y, 30 + static_cast<double>(c.rows.size()) * T * scale, 1e-9);
    EXPECT_NEAR(header.midFirstLine, 30 + 0.5 * T * scale, 1e-9);
  }
  EXPECT_NEAR(subMenuHeader(w.ui, "AB").midFirstLine, 0.65 * T + 0.4 * T, 1e-9)
      << "0.65 tile heights from the top unless told";
}

TEST_F(SubScreenWidgetsTest, TheHeaderBarDrawsFourCellsAndOnlyLabelledOnesAnswer) {
  int ran = 0;
  // The third cell has a label but a null action. It has to come out like an empty one, with a box
  // only.
  const std::array<std::optional<HeaderCell>, 4> cells = {
      HeaderCell{"UP", [&] { ++ran; }}, std::nullopt, HeaderCell{"LOST", nullptr}, std::nullopt};
  SubMenuHeaderBar bar = subMenuHeaderBar(w.ui, 300, 50, cells);
  Group& group = w.engine.stage().insert(std::move(bar.group));
  EXPECT_NEAR(bar.y, 50 + 0.8 * T, 1e-9);
  ASSERT_EQ(group.numChildren(), 4u) << "every cell is drawn, labelled or not";
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    auto& cell = dynamic_cast<Group&>(group.child(k));
    const auto& box = dynamic_cast<const Rect&>(cell.child(0));
    // The bar of 300 is split into four steps of 75, starting from 10: the first box is at 47.5
    // and the last at 272.5. A width of 73 leaves a gap of 2 between neighbours.
    EXPECT_NEAR(box.x, 10 + (static_cast<double>(k) + 0.5) * 75, 1e-9);
    EXPECT_NEAR(box.y, 50 + 0.4 * T, 1e-9);
    EXPECT_DOUBLE_EQ(box.width, 73);
    EXPECT_EQ(cell.numChildren(), k == 0 ? 2u : 1u) << "a label only with an action";
    // The cells are tapped one at a time with time passing after each, so an action that answers
    // late is still counted.
    w.world.tap(box.x, box.y);
    w.engine.advance(300);
  }
  EXPECT_EQ(ran, 1) << "only the labelled cell answers";
}

}  // namespace
}  // namespace vt
