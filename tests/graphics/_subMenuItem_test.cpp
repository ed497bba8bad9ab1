// The framed button: its box for each option, its colours, and taps on its text.

#include "graphics/_subMenuItem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/bitmap_text.h"
#include "graphics/makeClickFunc.h"
#include "graphicsWorld.h"

namespace vt {
namespace {

// The text is the button's second child, after the box; the cast throws if that order changes.
const BitmapText& label(Group& button) {
  return dynamic_cast<const BitmapText&>(button.child(1));
}

TEST(FramedButton, BoxSizeFollowsTheOptions) {
  test::GraphicsWorld w;
  const double large = 49 * 0.35;
  const double medium = 49 * 0.25;
  struct Row {
    const char* what;
    std::optional<MenuItemOptions> options;
    double height;
    // A negative width stands for that factor on the text's width + 20, as a large exterior
    // without a fixed width gives 1.5 times the usual box.
    double width;  // 0: the text's width + 20
  };
  // Heights come from the text size: large is 17.15, so the plain box is 37.15 high and the large
  // exterior 34.3; medium is 12.25, giving 22.25 and 24.5. An unknown size counts as large, and a
  // fixed width of 100 still grows to 150 with the large exterior.
  const Row rows[] = {
      {"none", std::nullopt, large + 20, 0},
      {"medium", MenuItemOptions{.SIZE = "MEDIUM"}, medium + 10, 0},
      {"other size", MenuItemOptions{.SIZE = "SMALL"}, large + 20, 0},
      {"width", MenuItemOptions{.WIDTH = 100}, large + 20, 100},
      {"width, large exterior", MenuItemOptions{.WIDTH = 100, .EXTERIOR = "LARGE"}, 2 * large, 150},
      {"medium, large exterior", MenuItemOptions{.SIZE = "MEDIUM", .EXTERIOR = "LARGE"}, 2 * medium,
       -1.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto button = subMenuItem(
        w.ui, "Options", [] {}, 120, 300, row.options);
    ASSERT_EQ(button->numChildren(), 2u);
    const Rect& box = menuItemBox(*button);
    const double textWidth = label(*button).width();
    // The text's width is measured from the label itself, so these rows hold whatever the font's
    // widths are.
    const double width = row.width > 0 ? row.width : (textWidth + 20) * (row.width < 0 ? 1.5 : 1);
    EXPECT_NEAR(box.width, width, 1e-9);
    EXPECT_NEAR(box.height, row.height, 1e-9);
    EXPECT_DOUBLE_EQ(box.x, 120);
    EXPECT_DOUBLE_EQ(box.y, 300);
    EXPECT_EQ(label(*button).text(), "OPTIONS");
    // A box narrower than its text leaves the text sticking out; the group holds both.
    EXPECT_NEAR(button->contentBounds()->width, std::max(box.width, textWidth), 1e-9);
  }
}

TEST(FramedButton, IsARoundedMenuHeadBoxOutlinedInDarkBlueUnderItsText) {
  test::GraphicsWorld w;
  auto button = subMenuItem(
      w.ui, "OK", [] {}, 160, 200);
  const Rect& box = menuItemBox(*button);
  EXPECT_DOUBLE_EQ(box.cornerRadius, 12);
  EXPECT_EQ(box.fill, menuHeadColour());
  EXPECT_EQ(box.stroke, rgba(constants::COLORS.DARK_BLUE));
  EXPECT_DOUBLE_EQ(box.strokeWidth, 2);
  // The label is centred on the x given to the button, so its text grows equally to both sides.
  EXPECT_DOUBLE_EQ(label(*button).x, 160);
  EXPECT_DOUBLE_EQ(label(*button).anchorX, 0.5);
}

TEST(FramedButton, ATapOnItsTextActsThroughTheTapHandler) {
  test::GraphicsWorld w;
  int loud = 0;
  int quiet = 0;
  w.engine.stage().insert(subMenuItem(
      w.ui, "Loud", [&] { ++loud; }, 160, 100));
  w.engine.stage().insert(subMenuItem(
      w.ui, "Quiet", [&] { ++quiet; }, 160, 300, MenuItemOptions{.SILENT = true}));
  w.world.tap(160, 100);
  // No time passes between the two taps, so the second is dropped and the action runs once.
  w.world.tap(160, 100);
  // The other button still answers at the same moment, so the dropped tap above does not block it;
  // being silent, it adds nothing to the click count.
  w.world.tap(160, 300);
  w.engine.advance(100);
  EXPECT_EQ(loud, 1);
  EXPECT_EQ(quiet, 1);
  EXPECT_EQ(w.clicks(), 1);
}

}  // namespace
}  // namespace vt
