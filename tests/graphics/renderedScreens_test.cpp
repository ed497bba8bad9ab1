// The general dialog and the in-window alert drawn offscreen by the SDL backend and saved as PNG
// for review (in the system's temporary folder, vt_review/); a few pixels are checked so that a
// broken frame fails.

#include <gtest/gtest.h>

#include "graphics/alertDialog.h"
#include "graphics/popupDialog.h"
#include "support/renderedWorld.h"

namespace vt {
namespace {

struct Screen : Scene {
  void create(SceneEvent& event) override {
    // A busy screen under the dialog, so the half-dark backdrop shows.
    for (int i = 0; i < 8; ++i) {
      Rect& stripe = event.view.add<Rect>(320, 26);
      stripe.anchorY = 0;
      stripe.x = 160;
      stripe.y = i * 54;
      stripe.fill = {0.9, 0.8, 0.2, 1};
    }
  }
};

// The dialog's world: a busy screen under it.
struct RenderedWorld : test::RenderedWorld {
  RenderedWorld() {
    engine.scenes().add("screen", [] { return std::make_unique<Screen>(); });
    addPopupDialog(engine.scenes(), ui);
    engine.scenes().go("screen");
    engine.advance(1);
  }
};

using test::opaque;

TEST(RenderedDialog, HeaderWithYesAndNo) {
  RenderedWorld w;
  showPopupDialog(w.engine.scenes(), {.text = "Want to do us a favour and review this game?",
                                      .header = "PLEASE",
                                      .yesFunc = [] {},
                                      .noFunc = [] {}});
  w.engine.advance(1);
  // The panel's edge, left of the text: BACK_BLUE.
  EXPECT_EQ(w.renderAndSave("dialog_header_yes_no", 3, 213), opaque(constants::COLORS.BACK_BLUE));
}

TEST(RenderedDialog, PictureWithALongText) {
  RenderedWorld w;
  showPopupDialog(w.engine.scenes(),
                  {.text = "Every word you make must join the tiles already on the board, "
                           "read left to right or top to bottom, and be found in the word list. "
                           "Cover a blue end square to complete the game; reach the gold-star "
                           "target to earn the gold star. Words on double and triple squares "
                           "score more, and finishing within the move target adds fifty points.",
                   .image = "Y_question",
                   .okFunc = [] {}});
  w.engine.advance(1);
  EXPECT_EQ(w.renderAndSave("dialog_image_long_text", 3, 213), opaque(constants::COLORS.BACK_BLUE));
}

TEST(RenderedDialog, AlertOverAnOpenDialog) {
  RenderedWorld w;
  showPopupDialog(w.engine.scenes(), {.text = "Hello", .okFunc = [] {}});
  w.engine.advance(1);
  showAlert(w.ui, {.title = "Push Notifications",
                   .text = "Enable notifications and we will let you know when a new puzzle "
                           "becomes available.",
                   .buttons = {"OK", "NOT NOW"}});
  EXPECT_EQ(w.renderAndSave("alert_two_buttons", 3, 213), opaque(constants::COLORS.BACK_BLUE));
}

}  // namespace
}  // namespace vt
