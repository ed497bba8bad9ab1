#include "engine/bitmap_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/fatal.h"

namespace vt {
namespace {

// A small tile-font-like charset: 49 x 49 glyph boxes, "I" and "." trimmed inside theirs.
constexpr const char* kChars = "ABILOTVQ.,'";

std::shared_ptr<const ImageSheet> glyphSheet() {
  SheetOptions options;
  options.sheetContentWidth = 600;
  options.sheetContentHeight = 60;
  for (int i = 0; kChars[i] != '\0'; ++i) {
    SheetFrame frame{2 + 51 * i, 2, 49, 49, {}};
    if (kChars[i] == 'I') frame = {2 + 51 * i, 2, 21, 49, FrameTrim{14, 0, 49, 49}};
    if (kChars[i] == '.') frame = {2 + 51 * i, 2, 14, 14, FrameTrim{14, 35, 49, 49}};
    options.frames.push_back(frame);
  }
  return std::make_shared<const ImageSheet>(options, Picture{7, 1200, 120});
}

CharsetMetrics tileMetrics(double scale) {
  CharsetMetrics m;
  m.characters = kChars;
  m.spaceWidth = 30;
  m.advances = {{'A', 42}, {'L', 42}, {'O', 56}, {'Q', 56}, {'T', 42},
                {'V', 42}, {'I', 28}, {'.', 21}, {',', 21}, {'\'', 14}};
  m.verticalOffsets = {{'.', 21}, {',', 21}, {'\'', -21}};
  addPairOffsets(m, 'L', "OVQ", -3.5);
  addPairOffsets(m, 'A', "T", 3.5);
  m.scale = scale;
  return m;
}

Charset tileCharset(double scale = 1) {
  return Charset(glyphSheet(), tileMetrics(scale));
}

std::vector<double> lineWidths(const TextLayout& layout) {
  std::vector<double> widths;
  for (const TextLine& line : layout.lines) widths.push_back(line.width);
  return widths;
}

TEST(TextMeasure, AdvancesBlanksAndPairOffsetsMakeTheWidth) {
  struct Case {
    const char* text;
    double width;
  };
  const Case cases[] = {
      {"A", 42},     // its own advance
      {"B", 49},     // no advance given: its box width
      {"AB", 91},    //
      {"A B", 121},  // a blank is the space width
      {"LO", 94.5},  // L before O closes up
      {"OL", 98},    // but not the other way round
      {"L O", 128},  // nor across a blank
      {"AT", 87.5},  // A before T opens up
      {"A\xC3\xA9"
       "B",
       91},         // characters outside the charset are skipped
      {"I\r", 28},  // a carriage return takes no room
      {" A", 72},   // leading blanks count
      {"A  ", 42},  // trailing blanks do not
      {"", 0},
  };
  const Charset charset = tileCharset();
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(layoutText(charset, c.text, {}).width, c.width) << '"' << c.text << '"';
  }
}

TEST(TextMeasure, ScaleMultipliesEveryWidthOffsetAndTheLineHeight) {
  for (const double scale : {1.0, 0.35, 0.25, 0.15}) {
    const Charset charset = tileCharset(scale);
    const TextLayout layout = layoutText(charset, "LO A.'", {});
    EXPECT_NEAR(layout.width, (42 - 3.5 + 56 + 30 + 42 + 21 + 14) * scale, 1e-9);
    EXPECT_NEAR(layout.height, 49 * scale, 1e-9);
    const auto& glyphs = layout.lines.at(0).glyphs;
    ASSERT_EQ(glyphs.size(), 5u);
    // O after the closed-up L: its 49-unit ink centred across its 56-unit advance.
    EXPECT_NEAR(glyphs[1].box.x, (38.5 + 3.5) * scale, 1e-9);
    EXPECT_NEAR(glyphs[3].box.y, 21 * scale, 1e-9);   // the full stop sits low
    EXPECT_NEAR(glyphs[4].box.y, -21 * scale, 1e-9);  // the apostrophe high
    EXPECT_NEAR(glyphs[3].box.width, 49 * scale, 1e-9);
  }
}

TEST(TextWrap, BreaksAtBlanksBeforeTheWrapWidthAndCountsLines) {
  struct Case {
    const char* text;
    double wrapWidth;
    std::vector<double> widths;
  };
  const Case cases[] = {
      {"AAA AAA AAA", 0, {438}},              // no wrapping
      {"AAA AAA AAA", 200, {126, 126, 126}},  // each word alone
      {"AAA AAA AAA", 282, {282, 126}},       // exactly the wrap width fits
      {"AAA AAA AAA", 281.9, {126, 126, 126}},
      {"AAA     AAA", 200, {126, 126}},     // blanks at the break are dropped
      {"AAAAAAAAAA", 200, {168, 168, 84}},  // a word wider than a line is broken
      {"A\nB", 0, {42, 49}},                // a new line always breaks
      {"A\n", 0, {42, 0}},
      {"AAA AAA\nAAA", 300, {282, 126}},
  };
  const Charset charset = tileCharset();
  for (const Case& c : cases) {
    const TextLayout layout = layoutText(charset, c.text, {.wrapWidth = c.wrapWidth});
    EXPECT_EQ(lineWidths(layout), c.widths) << '"' << c.text << "\" at " << c.wrapWidth;
    EXPECT_EQ(layout.lineCount(), c.widths.size());
  }
}

TEST(TextWrap, WrapWidthIsInContentUnitsAndLineSpacingIsScaled) {
  const Charset charset = tileCharset(0.5);
  // 141 content units on one line: too wide for 100.
  const TextLayout layout = layoutText(charset, "AAA AAA", {.wrapWidth = 100, .lineSpacing = 20});
  ASSERT_EQ(layout.lineCount(), 2u);
  EXPECT_DOUBLE_EQ(layout.height, (49 * 2 + 20) * 0.5);
  EXPECT_DOUBLE_EQ(layout.lines[1].glyphs[0].box.y, (49 + 20) * 0.5);
  EXPECT_EQ(layoutText(charset, "AAA AAA", {.wrapWidth = 141}).lineCount(), 1u);
}

TEST(TextFlow, LinesSitLeftCentredOrRightInsideTheWidestLine) {
  const Charset charset = tileCharset();
  const std::string text = "AAA AAA\nA";
  EXPECT_DOUBLE_EQ(layoutText(charset, text, {.flow = TextFlow::Left}).lines[1].x, 0);
  EXPECT_DOUBLE_EQ(layoutText(charset, text, {.flow = TextFlow::Center}).lines[1].x, 120);
  const TextLayout right = layoutText(charset, text, {.flow = TextFlow::Right});
  EXPECT_DOUBLE_EQ(right.lines[1].x, 240);
  EXPECT_DOUBLE_EQ(right.lines[1].glyphs[0].box.x, 240 - 3.5);  // A's ink centred in 42
  EXPECT_DOUBLE_EQ(right.width, 282);
}

TEST(Charset, RejectsRepeatedCharactersAndTooFewFrames) {
  CharsetMetrics twice = tileMetrics(1);
  twice.characters = "AA";
  EXPECT_THROW(Charset(glyphSheet(), twice), FatalError);
  CharsetMetrics many = tileMetrics(1);
  many.characters = std::string(kChars) + "Z";
  EXPECT_THROW(Charset(glyphSheet(), many), FatalError);
  EXPECT_THROW(Charset(glyphSheet(), tileMetrics(0)), FatalError);
}

TEST(BitmapTextObject, DrawsEachGlyphFromItsFrameAtTheOriginTheAnchorsGive) {
  auto charset = std::make_shared<const Charset>(tileCharset(0.5));
  Group root;
  BitmapText& text = root.add<BitmapText>(charset, "AI.");
  text.anchorX = 0;
  text.anchorY = 0;
  text.x = 10;
  text.y = 20;
  text.tint = {1, 0.5, 0, 1};
  text.alpha = 0.5;
  DrawList list;
  DrawContext ctx{list, std::nullopt};
  root.drawTree(ctx, Affine{}, 1);
  ASSERT_EQ(list.size(), 3u);
  const DrawItem& a = list.items()[0];
  EXPECT_EQ(a.kind, DrawKind::Texture);
  EXPECT_EQ(a.texture, 7u);
  EXPECT_EQ(a.source, (Box{4, 4, 98, 98}));  // frame 1 on the double-size picture
  // Each glyph's ink (its frame's rectangle) is centred across its advance: A's 49 units in 42.
  EXPECT_EQ(contentQuad(a).corners[0], (Point{10 - 1.75, 20}));
  EXPECT_EQ(a.fill, (Rgba{1, 0.5, 0, 0.5}));
  // "I" is trimmed to 21 units at 14 into its box: its ink starts 3.5 into its advance of 28,
  // wherever its rectangle lies in the box; the full stop's 14 units 3.5 into its 21.
  EXPECT_EQ(list.items()[1].box, (Box{(42 + 3.5) / 2, 0, 10.5, 24.5}));
  EXPECT_EQ(list.items()[2].box, (Box{(42 + 28 + 3.5) / 2, 10.5 + 17.5, 7, 7}));

  // Centre origin: the block's middle at x, y.
  text.anchorX = 0.5;
  text.anchorY = 0.5;
  EXPECT_EQ(text.contentBounds(), (Box{10 - 45.5 / 2, 20 - 12.25, 45.5, 24.5}));
}

TEST(BitmapTextObject, SetTextAndOptionsRemeasure) {
  auto charset = std::make_shared<const Charset>(tileCharset());
  BitmapText text(charset, "AAA");
  EXPECT_DOUBLE_EQ(text.width(), 126);
  text.setText("AAA AAA");
  EXPECT_DOUBLE_EQ(text.width(), 282);
  EXPECT_EQ(text.lineCount(), 1u);
  text.setOptions({.flow = TextFlow::Center, .wrapWidth = 200, .lineSpacing = 10});
  EXPECT_EQ(text.lineCount(), 2u);
  EXPECT_DOUBLE_EQ(text.width(), 126);
  EXPECT_DOUBLE_EQ(text.height(), 108);
  text.setText("");
  EXPECT_EQ(text.lineCount(), 0u);
  EXPECT_EQ(text.bounds(), (Box{0, 0, 0, 0}));
}

TEST(Charset, TheShippedTileFontGivesEveryCharacterA49UnitBoxWithItsTrimInside) {
  const std::string path = std::string(VT_SOURCE_RESOURCES) + "/fonts/yellow_tiles.json";
  std::ifstream in(path);
  std::stringstream json;
  json << in.rdbuf();
  const SheetDescriptor descriptor = SheetDescriptor::parse(json.str(), path);
  CharsetMetrics metrics;
  metrics.characters =
      "#$%()+-0123456789@[]abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ?:;,.'\"";
  metrics.scale = 0.35;
  const Charset charset(
      std::make_shared<const ImageSheet>(descriptor.getSheet(), Picture{1, 506, 243}), metrics);
  EXPECT_EQ(charset.lineHeight(), 49);
  for (const char c : metrics.characters) {
    const Glyph* g = charset.glyph(c);
    ASSERT_NE(g, nullptr) << c;
    EXPECT_EQ(g->boxWidth, 49) << c;
    EXPECT_EQ(g->boxHeight, 49) << c;
  }
  const PictureRegion& dollar = charset.region(*charset.glyph('$'));
  EXPECT_EQ(dollar.placed, (Box{7, 0, 35, 49}));
  EXPECT_EQ(dollar.source, (Box{104, 104, 35, 49}));
  EXPECT_NEAR(layoutText(charset, "#$", {}).width, 98 * 0.35, 1e-9);
}

}  // namespace
}  // namespace vt
