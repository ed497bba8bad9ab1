/*
 * Checks frame placement, the scaled JSON descriptor and the tile font's frames against numbers
 * worked out by hand. The packer and descriptor tests start from one small sheet and alter their
 * own copy of it. Placements come back in frame order, so an index into them matches the frame
 * pushed at that index.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "descriptor.h"
#include "packer.h"
#include "tile_font.h"

namespace vt::art {
namespace {

FrameSpec frame(std::string name, Size size) {
  FrameSpec f;
  f.name = std::move(name);
  f.size = size;
  return f;
}

// The pinned "b" spans 58 to 106 across, which leaves room for "a" at 2 to 50. With a sheet of 108
// x 56, no further 48-pixel frame fits.
SheetSpec smallSheet() {
  SheetSpec s{"test", {108, 56}, {}, {1, 1.5, 2, 3, 4}};
  s.frames.push_back(frame("a", {48, 48}));
  s.frames.push_back(frame("b", {48, 48}));
  s.frames.back().pin = Point{58, 2};
  s.frames.push_back(frame("b copy", {48, 48}));
  s.frames.back().sameAs = std::string("b");
  return s;
}

TEST(Packer, KeepsPinnedFramesSharesRectanglesAndLeavesTheGap) {
  const SheetSpec s = smallSheet();
  const auto placed = packSheet(s);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[1].at.x, 58);
  EXPECT_EQ(placed[1].at.y, 2);
  EXPECT_EQ(placed[0].at.x, 2) << "inside the 2-pixel border";
  EXPECT_EQ(placed[0].at.y, 2);
  EXPECT_EQ(placed[2].at.x, placed[1].at.x);
  EXPECT_EQ(placed[2].at.y, placed[1].at.y);
}

TEST(Packer, FailsLoudlyWhenTheFramesCannotFit) {
  SheetSpec s = smallSheet();
  s.frames.push_back(frame("c", {48, 48}));
  EXPECT_THROW(packSheet(s), std::runtime_error);
  SheetSpec tight{"tight", {100, 52}, {}, {1}};
  tight.frames = {frame("a", {48, 48}), frame("b", {48, 48})};
  EXPECT_THROW(packSheet(tight), std::runtime_error) << "two tiles need 2 + 48 + 2 + 48 + 2";
  tight.content.width = 102;
  EXPECT_NO_THROW(packSheet(tight));
}

// The expected size is size4 * factor / 4, rounded: 107 at 2 gives 53.5 and so 54, while 107 at
// 1.5 gives 40.125 and so 40.
TEST(Descriptor, SourceSizesComeFromTheFourXSizeWithHalvesTakenUpward) {
  struct Case {
    int size4;
    double factor;
    int expected;
  };
  const Case cases[] = {{107, 1, 27},  {107, 1.5, 40}, {107, 2, 54},  {107, 3, 80}, {89, 2, 45},
                        {490, 1, 123}, {655, 3, 491},  {382, 3, 287}, {238, 4, 238}};
  for (const Case& c : cases) {
    EXPECT_EQ(sourceSizeAt(c.size4, c.factor), c.expected) << c.size4 << " at " << c.factor;
  }
}

TEST(Descriptor, ScalesEveryValueAndTrimsOnlyTrimmedFrames) {
  SheetSpec s = smallSheet();
  s.frames[0].source4 = Size{107, 89};
  s.frames[0].sourceOffset = Point{2, 0};
  const auto placed = packSheet(s);
  const auto d = nlohmann::json::parse(descriptorJson(s, placed, 1.5));
  // Sheet values are 1x units times 1.5, so 108 becomes 162. The source size is in 4x units
  // instead: 107 * 1.5 / 4 is 40.125, hence 40 below.
  EXPECT_EQ(d["sheet"]["sheetContentWidth"], 162);
  EXPECT_EQ(d["sheet"]["sheetContentHeight"], 84);
  const auto& a = d["sheet"]["frames"][0];
  EXPECT_EQ(a["x"], 3);
  EXPECT_EQ(a["width"], 72);
  EXPECT_EQ(a["sourceX"], 3);
  EXPECT_EQ(a["sourceWidth"], 40);
  EXPECT_EQ(a["sourceHeight"], 33);
  EXPECT_FALSE(d["sheet"]["frames"][1].contains("sourceX"));
  // The index counts from 1, so the third frame is 3 here but [2] in the frames array.
  EXPECT_EQ(d["frameIndex"]["b copy"], 3);
  EXPECT_EQ(d["sheet"]["frames"][2], d["sheet"]["frames"][1]);
  EXPECT_EQ(scaleSuffix(1), "");
  EXPECT_EQ(scaleSuffix(1.5), "@1_5x");
  EXPECT_EQ(scaleSuffix(4), "@4_0x");
  EXPECT_THROW(scaleSuffix(2.5), std::runtime_error);
}

TEST(TileFontLayout, GlyphsFillTheirCellOrCarryTheirPlaceInIt) {
  const SheetSpec font = tileFont();
  ASSERT_EQ(font.frames.size(), tileFontCharacters().size());
  for (const FrameSpec& f : font.frames) {
    if (f.size.width == 49 && f.size.height == 49) {
      EXPECT_FALSE(f.source4.has_value()) << f.name;
      continue;
    }
    ASSERT_TRUE(f.source4.has_value()) << f.name;
    // 196 is the 49-pixel cell in 4x units; the offset and size below are in 1x units and so
    // compare with 49.
    EXPECT_EQ(f.source4->width, 196) << f.name;
    EXPECT_LE(f.sourceOffset->x + f.size.width, 49) << f.name;
    EXPECT_LE(f.sourceOffset->y + f.size.height, 49) << f.name;
  }
  EXPECT_NO_THROW(packSheet(font));
}

}  // namespace
}  // namespace vt::art
