// The players' statistics dialog: its blocks inside a band that grows with them, OK and the back
// key closing it alike, no button and a dead back key without okFunc; and a review picture.

#include "menus/popupDialogGA.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/bitmap_text.h"
#include "foundation/backKey.h"
#include "graphics/_subMenuItem.h"
#include "graphics/graphicsWorld.h"
#include "graphics/popupDialog.h"
#include "support/renderedWorld.h"

namespace vt {
namespace {

// Opens the statistics dialog over an empty scene and checks its layout, its closing and its hold
// on the back key. Key events go through dispatchKey to whichever handler is set, and a shared log
// records whether the dialog's okFunc or the screen's own handler answered.
struct Screen : Scene {};

// A template, so that the headless fixture and the rendered world open the dialog by the same
// steps. The scenes are registered before they are shown by name.
template <class World>
void openOnAScreen(World& w, PopupGAParams params) {
  w.engine.scenes().add("screen", [] { return std::make_unique<Screen>(); });
  addPopupDialogGA(w.engine.scenes(), w.ui);
  w.engine.scenes().go("screen");
  w.engine.advance(1);
  showPopupDialogGA(w.engine.scenes(), std::move(params));
  w.engine.advance(1);
}

class DialogGATest : public ::testing::Test {
 protected:
  DialogGATest() {
    w.engine.input().addKeyListener([this](const KeyEvent& e) {
      return dispatchKey(w.globals, {e.keyName, e.phase == KeyPhase::Up ? "up" : "down"});
    });
    // The screen's handler is set before the dialog opens. Its log entry later tells whether the
    // dialog kept the key or gave it back.
    setBackKey(w.globals, [this](const KeyInput& key) {
      if (key.keyName == "back" && key.phase == "up") log.push_back("screen back");
      return true;
    });
  }
  // Looks at direct children of the dialog's view only, so the dialog must be open. block and band
  // dereference the result without a check and need a name that exists.
  DisplayObject* find(const std::string& name) {
    Group& v = *w.engine.scenes().view(kPopupDialogGA);
    for (std::size_t i = 0; i < v.numChildren(); ++i) {
      if (v.child(i).name == name) return &v.child(i);
    }
    return nullptr;
  }
  const BitmapText& block(const std::string& name) {
    return dynamic_cast<BitmapText&>(*find(name));
  }
  const Rect& band() { return dynamic_cast<Rect&>(*find("band")); }
  // The returned okFunc hides the overlay itself, with a 100 ms fade, after logging its name.
  std::function<void()> close(const std::string& what) {
    return [this, what] {
      log.push_back(what);
      w.engine.scenes().hideOverlay(SceneEffect::Fade, 100);
    };
  }

  test::GraphicsWorld w;
  std::vector<std::string> log;
  // Declared after w because its initialiser reads w.layout, and members are initialised in
  // declaration order.
  const double T = w.layout.LOCAL_TILE_H;
};

TEST_F(DialogGATest, BandHoldsTheFourBlocksAndOkBelowTheLast) {
  // 180 letters force the head text to wrap, so the height check covers a block of more than one
  // line.
  const std::string longHead(180, 'A');
  openOnAScreen(w, {.headText = "Out of the 12 Players who attempted this game; " + longHead,
                    .compText = "5 completed it (41%)",
                    .gsText = "2 with Gold Star (16%)",
                    .okFunc = close("ok")});
  double blocks = 0;
  for (const char* name : {"headText", "compText", "andOfThese", "gsText"})
    blocks += block(name).height();
  EXPECT_GT(block("headText").lineCount(), 1u);
  // The fixed parts add up to 6 T: 1.2 above, three gaps of 0.4 between the four blocks, then 1.2
  // and 2.4 below. The rest is the measured height of the blocks.
  EXPECT_NEAR(band().height, 1.2 * T + blocks + 3 * 0.4 * T + 1.2 * T + 2.4 * T, 1e-9);
  EXPECT_EQ(block("andOfThese").text(), "AND OF THESE;");
  const double lastBottom = block("gsText").y + block("gsText").height();
  const auto& ok = menuItemBox(dynamic_cast<Group&>(*find("OK")));
  // The button's y is its centre, while the blocks and the band are measured from their top edge,
  // hence the half heights.
  EXPECT_GT(ok.y - ok.height / 2, lastBottom);
  EXPECT_LT(ok.y + ok.height / 2, band().y + band().height);
}

TEST_F(DialogGATest, BackKeyClosesItLikeOk200msAfterTheReleaseAndGivesTheKeyBack) {
  openOnAScreen(w, {.headText = "h", .compText = "c", .gsText = "g", .okFunc = close("ok")});
  w.world.backKey();
  w.world.backKey();  // a second press before the answer runs changes nothing
  w.engine.advance(199);
  EXPECT_TRUE(log.empty());
  w.engine.advance(1);
  EXPECT_EQ(log, std::vector<std::string>{"ok"});
  // The 200 ms outlast the 100 ms fade, so the dialog is gone before the next press.
  w.engine.advance(200);
  w.world.backKey();
  EXPECT_EQ(log, (std::vector<std::string>{"ok", "screen back"}));
}

TEST_F(DialogGATest, WithoutOkFuncNoButtonAndTheBackKeyDoesNothing) {
  openOnAScreen(w, {.headText = "h", .compText = "c", .gsText = "g"});
  EXPECT_EQ(find("OK"), nullptr);
  w.world.backKey();
  w.engine.advance(500);
  // An empty log also rules out "screen back": the dialog swallows the key instead of passing it
  // to the screen below.
  EXPECT_TRUE(log.empty());
}

TEST(RenderedDialogGA, StatisticsOfAGame) {
  test::RenderedWorld w;
  openOnAScreen(w, {.headText = "Out of the 100 Players who attempted this game;",
                    .compText = "29 completed it (29%)",
                    .gsText = "7 with Gold Star (7%)",
                    .okFunc = [] {}});
  // One pixel is compared with the background colour; the saved picture is there for viewing.
  EXPECT_EQ(w.renderAndSave("dialog_players_stats", 3, 213),
            test::opaque(constants::COLORS.BACK_BLUE));
}

}  // namespace
}  // namespace vt
