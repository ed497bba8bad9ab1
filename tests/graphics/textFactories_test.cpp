// The text factories over the shipped tile font: the charsets' metrics measured through the
// texts they make, each factory's origin, flow and wrapping, and the dialog text's switch to the
// medium font.

#include "graphics/textFactories.h"

#include <gtest/gtest.h>

#include "engine/headless/headless.h"
#include "engine/pictures.h"
#include "foundation/dbug.h"
#include "foundation/files.h"
#include "support/tempFolder.h"

namespace vt {
namespace {

// Measures the tile fonts through finished texts: the tests build this rig, make texts by factory
// call and compare their layout with glyph units times the factory's scale. Expected sizes are
// mostly written out as sums of advances, line heights of 49 and gaps, so a failure can be traced
// to the metric that moved. The rig reads the shipped resources but uses a headless picture
// backend. Its members must keep their order, because files, pictures, fonts and text are built
// from members above them.
struct Fonts {
  test::TempFolder documents;
  DebugLog log{[] { return 0.0; }, false};
  Files files{VT_SOURCE_RESOURCES, documents.path(), log};
  HeadlessPictures backend;
  Pictures pictures{backend, 1};
  Scaling layout;
  TileFonts fonts = makeTileFonts(files, pictures);
  TextFactories text{fonts, layout};
};

// Content units per glyph unit in the large font: an A of 42 units is 14.7 wide.
constexpr double kLarge = 0.35;

TEST(TileFontMetrics, AdvancesPairsSpaceAndScaleGiveTheLineWidth) {
  Fonts f;
  struct Row {
    const char* text;
    // Width before scaling, as advances plus pair adjustments; AT is 42 + 3.5 + 42 = 87.5, so
    // 30.625 large and 13.125 small.
    double glyphUnits;
  };
  const Row rows[] = {
      {"A", 42},
      {"M", 56},
      {"I", 28},
      {"1", 35},
      {"AT", 42 + 3.5 + 42},  // A before T opens up
      {"LO", 42 - 3.5 + 56},
      {"TA", 42 - 3.5 + 42},
      {"OB", 56 - 3.5 + 49},
      {"A A", 42 + 30 + 42},  // the space
      {"B", 49},              // B advances by its own box
      {"A,", 42 + 21},
      {"''", 14 + 14},
  };
  for (const Row& row : rows) {
    const auto large = f.text.largeMenuText(row.text, 160, 200);
    EXPECT_NEAR(large->width(), row.glyphUnits * kLarge, 1e-9) << row.text;
    const auto small = f.text.smallMenuText(row.text, 160, 200);
    EXPECT_NEAR(small->width(), row.glyphUnits * 0.15, 1e-9) << row.text;
  }
  EXPECT_NEAR(f.text.mediumText("A", 160, 0)->width(), 42 * 0.25, 1e-9);
  EXPECT_NEAR(f.text.InstructionText("A", 10, 0)->width(), 42 * 0.2, 1e-9);
}

TEST(TileFontMetrics, MarksSitOffTheLineAndLinesAre49GlyphUnitsHigh) {
  Fonts f;
  const auto marks = f.text.largeMenuText("A,'", 160, 200);
  const auto& glyphs = marks->layout().lines.at(0).glyphs;
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_NEAR(glyphs[0].box.y, 0, 1e-9);
  // y grows downwards: the comma sits 7.35 below the A's box and the apostrophe 7.35 above, yet
  // the line stays 49 glyph units high.
  EXPECT_NEAR(glyphs[1].box.y, 21 * kLarge, 1e-9);
  EXPECT_NEAR(glyphs[2].box.y, -21 * kLarge, 1e-9);
  EXPECT_NEAR(marks->height(), 49 * kLarge, 1e-9);
  // Two lines with the factory's spacing of 20; a carriage return takes no room.
  const auto two = f.text.largeMenuText("A\nB\r", 160, 200);
  EXPECT_EQ(two->lineCount(), 2u);
  EXPECT_NEAR(two->height(), (49 + 20 + 49) * kLarge, 1e-9);
  // This factory adds no gap between lines: 49 + 49, against 118 units above.
  EXPECT_NEAR(f.text.largeInstructionText("A\nB", 10, 0)->height(), 98 * kLarge, 1e-9);
}

TEST(TextFactories, EveryTextIsUpperCasedAtItsOrigin) {
  Fonts f;
  struct Row {
    std::unique_ptr<BitmapText> text;
    double anchorX;
    double anchorY;
    // Flow is how lines sit inside the text's own box, apart from where the anchor places that
    // box; smallMenuText centres the box by default but flows left.
    TextFlow flow;
  };
  Row rows[] = {
      {f.text.smallMenuText("a", 50, 60), 0.5, 0.5, TextFlow::Left},
      {f.text.smallMenuText("a", 50, 60, OriginX::LEFT, OriginY::TOP), 0, 0, TextFlow::Left},
      {f.text.smallMenuText("a", 50, 60, OriginX::RIGHT, OriginY::BOTTOM), 1, 1, TextFlow::Left},
      {f.text.InstructionText("a", 50, 60), 0, 0, TextFlow::Left},
      {f.text.largeMenuText("a", 50, 60), 0.5, 0.5, TextFlow::Center},
      {f.text.multiMenuText("a", 50, 60), 0.5, 0, TextFlow::Center},
      {f.text.largeInstructionText("a", 50, 60), 0, 0.5, TextFlow::Left},
      {f.text.mediumInstructionText("a", 50, 60), 0, 0.5, TextFlow::Left},
      {f.text.mediumText("a", 50, 60), 0.5, 0.5, TextFlow::Left},
      {f.text.largePopupText("a", 50, 60), 0.5, 0, TextFlow::Center},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.text->text(), "A");
    EXPECT_DOUBLE_EQ(row.text->x, 50);
    EXPECT_DOUBLE_EQ(row.text->y, 60);
    EXPECT_DOUBLE_EQ(row.text->anchorX, row.anchorX);
    EXPECT_DOUBLE_EQ(row.text->anchorY, row.anchorY);
    EXPECT_EQ(row.text->options().flow, row.flow);
  }
}

TEST(TextFactories, WrapWidthsFollowTheOriginOrTheArgument) {
  Fonts f;
  const std::string longText = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG AGAIN AND AGAIN";
  // Centred on the screen, mediumText gets a wrap width of 0: one line, wider than the screen.
  const auto centred = f.text.mediumText(longText, 160, 100);
  EXPECT_EQ(centred->lineCount(), 1u);
  EXPECT_GT(centred->width(), 320);
  const auto left = f.text.mediumText(longText, 60, 100);
  // Equal margins on both sides: 320 - 2 * 60 = 200. The same sum gives 0 at x = 160 above, which
  // means no wrapping, and 288 at x = 16 below.
  EXPECT_DOUBLE_EQ(left->options().wrapWidth, 200);
  EXPECT_GT(left->lineCount(), 1u);
  EXPECT_LE(left->width(), 200);
  EXPECT_DOUBLE_EQ(f.text.InstructionText(longText, 16, 0)->options().wrapWidth, 288);
  EXPECT_DOUBLE_EQ(f.text.largeMenuText(longText, 160, 0)->options().wrapWidth, 350);
  EXPECT_DOUBLE_EQ(f.text.multiMenuText(longText, 160, 0, 120)->options().wrapWidth, 120);
  EXPECT_DOUBLE_EQ(
      f.text.smallMenuText(longText, 0, 0, OriginX::LEFT, OriginY::TOP, 0)->options().wrapWidth, 0);
  EXPECT_DOUBLE_EQ(f.text.largePopupText(longText, 160, 0)->options().wrapWidth, 286);
}

TEST(TextFactories, PopupTextTurnsMediumPastSevenLinesOrWhenAsked) {
  Fonts f;
  const double largeLine = 49 * kLarge;
  const double mediumLine = 49 * 0.25;
  const auto seven = f.text.largePopupText("A\nB\nC\nD\nE\nF\nG", 160, 0);
  EXPECT_EQ(seven->lineCount(), 7u);
  EXPECT_NEAR(seven->height(), 7 * largeLine + 6 * 20 * kLarge, 1e-9);
  const auto eight = f.text.largePopupText("A\nB\nC\nD\nE\nF\nG\nH", 160, 0);
  EXPECT_EQ(eight->lineCount(), 8u);
  // In the medium font 8 * 12.25 + 7 * 5 = 133, so eight lines take less height than seven large
  // ones at 162.05; the gap shrinks with the scale.
  EXPECT_NEAR(eight->height(), 8 * mediumLine + 7 * 20 * 0.25, 1e-9);
  const auto asked = f.text.largePopupText("one line", 160, 0, {.med = true});
  EXPECT_NEAR(asked->height(), mediumLine, 1e-9);
  // A long message that wraps past seven lines in the large font.
  std::string words;
  // No newline in it, so only wrapping can push it past the limit.
  for (int i = 0; i < 40; ++i) words += "WORDS ";
  const auto wrapped = f.text.largePopupText(words, 160, 0);
  EXPECT_LE(wrapped->width(), 286);
  // The line count after wrapping is not fixed here, so the height of one glyph box, 12.25 against
  // 17.15 in the large font, tells which font was chosen.
  EXPECT_NEAR(wrapped->layout().lines.at(0).glyphs.at(0).box.height, 49 * 0.25, 1e-9);
}

}  // namespace
}  // namespace vt
