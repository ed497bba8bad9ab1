/*
 * Checks the path from a sheet's JSON descriptor to a drawn image. SheetDescriptor yields frame
 * rectangles in 1x units and a table of names, Pictures picks the file variant for the content
 * scale, and ImageSheet maps a frame onto the pixels of the picture actually loaded. Image then
 * draws that region, keeping the empty border that was trimmed from the artwork. Frame numbers
 * start at 1 throughout.
 */
#include "engine/image_sheet.h"

#include <gtest/gtest.h>

#include "base/fatal.h"
#include "engine/content_area.h"
#include "engine/headless/headless.h"
#include "engine/image.h"
#include "engine/pictures.h"

namespace vt {
namespace {

// Two frames of a 100 x 60 sheet; the second is trimmed out of 30 x 40 artwork.
constexpr const char* kDescriptor = R"({
  "sheet": {
    "frames": [
      {"x": 2, "y": 2, "width": 48, "height": 48},
      {"x": 52, "y": 2, "width": 28, "height": 24,
       "sourceX": 2, "sourceY": 4, "sourceWidth": 30, "sourceHeight": 40}
    ],
    "sheetContentWidth": 100, "sheetContentHeight": 60
  },
  "frameIndex": {"G_A": 1, "GB_MIX_ONLY": 2, "Inst_2_1_gs ": 2}
})";

TEST(SheetDescriptor, ReadsFramesTrimsAndTheFrameIndex) {
  const SheetDescriptor d = SheetDescriptor::parse(kDescriptor, "test");
  ASSERT_EQ(d.getSheet().frames.size(), 2u);
  // A frame without the source fields has no trim at all, rather than a trim of zero offset.
  EXPECT_EQ(d.getSheet().frames[0], (SheetFrame{2, 2, 48, 48, std::nullopt}));
  EXPECT_EQ(d.getSheet().frames[1].trim, (FrameTrim{2, 4, 30, 40}));
  EXPECT_EQ(d.getSheet().sheetContentWidth, 100);
  EXPECT_EQ(d.getFrameIndex("GB_MIX_ONLY"), 2);
  // Names are exact: case and trailing blanks count.
  EXPECT_EQ(d.getFrameIndex("g_a"), std::nullopt);
  EXPECT_EQ(d.getFrameIndex("Inst_2_1_gs"), std::nullopt);
  EXPECT_EQ(d.getFrameIndex("Inst_2_1_gs "), 2);
}

TEST(SheetDescriptor, MalformedDescriptorsAreFatalWithTheirSource) {
  // In order: text that is not JSON, a missing sheet, a frame lacking fields, a negative position,
  // and a name that points to frame 1 of an empty list.
  const char* bad[] = {
      "not json",
      R"({"frameIndex": {}})",
      R"({"sheet": {"frames": [{"x": 1}], "sheetContentWidth": 1, "sheetContentHeight": 1}, "frameIndex": {}})",
      R"({"sheet": {"frames": [{"x": -1, "y": 0, "width": 1, "height": 1}], "sheetContentWidth": 1, "sheetContentHeight": 1}, "frameIndex": {}})",
      R"({"sheet": {"frames": [], "sheetContentWidth": 1, "sheetContentHeight": 1}, "frameIndex": {"A": 1}})",
  };
  for (const char* text : bad) {
    try {
      SheetDescriptor::parse(text, "image_sheets.broken");
      ADD_FAILURE() << text;
    } catch (const FatalError& e) {
      EXPECT_NE(std::string(e.what()).find("image_sheets.broken"), std::string::npos);
    }
  }
}

TEST(PictureVariant, ChosenByContentScaleAtEachThreshold) {
  // Each threshold belongs to the larger variant: 1.24 still takes the plain file and 1.25 takes
  // @1_5x.
  const std::pair<double, const char*> rows[] = {
      {1.0, ""},       {1.24, ""},     {1.25, "@1_5x"}, {1.74, "@1_5x"}, {1.75, "@2_0x"},
      {2.49, "@2_0x"}, {2.5, "@3_0x"}, {3.49, "@3_0x"}, {3.5, "@4_0x"},  {6.0, "@4_0x"},
  };
  for (const auto& [scale, suffix] : rows) EXPECT_EQ(pictureSuffix(scale), suffix) << scale;
  EXPECT_EQ(variantPath("image_sheets/on_screen.png", "@2_0x"), "image_sheets/on_screen@2_0x.png");
  // The dot in the folder name is not an extension, so the suffix goes at the end of the path.
  EXPECT_EQ(variantPath("a.b/c", "@1_5x"), "a.b/c@1_5x");
}

TEST(Pictures, LoadTheVariantWhenItExistsElseThePlainFile) {
  HeadlessPictures backend;
  backend.add("s/sheet.png", 100, 60);
  backend.add("s/sheet@2_0x.png", 200, 120);
  Pictures atTwo(backend, 2.0);
  EXPECT_EQ(atTwo.load("s/sheet.png")->width, 200);
  // With its own variant missing, scale 3 falls back to the plain picture and not to the @2_0x
  // one.
  Pictures atThree(backend, 3.0);  // no @3_0x file
  EXPECT_EQ(atThree.load("s/sheet.png")->width, 100);
  EXPECT_EQ(atThree.load("s/missing.png"), std::nullopt);
}

TEST(ImageSheet, MapsOneXRectanglesOntoAScaledPicture) {
  const SheetDescriptor d = SheetDescriptor::parse(kDescriptor, "test");
  const ImageSheet sheet(d.getSheet(), Picture{7, 200, 120});
  const PictureRegion region = *sheet.region(2);
  EXPECT_EQ(region.texture, 7u);
  // The picture is twice the sheet's content size, so x 52 becomes 104 and width 28 becomes 56.
  // The full size and the placed box stay in 1x units.
  EXPECT_EQ(region.source, (Box{104, 4, 56, 48}));
  EXPECT_EQ(region.fullWidth, 30);
  EXPECT_EQ(region.placed, (Box{2, 4, 28, 24}));
  EXPECT_EQ(sheet.region(0), std::nullopt);
  EXPECT_EQ(sheet.region(3), std::nullopt);
}

TEST(ImageSheet, AVariantWithARoundedSideIsMappedByItsOneFactor) {
  // An odd-sized sheet (the tile font's 506 x 243) at 1.5x is 759 x 365, the half pixel rounded
  // up: both sides are mapped by 1.5, not the height by 365 / 243.
  SheetOptions options;
  options.sheetContentWidth = 506;
  options.sheetContentHeight = 243;
  options.frames.push_back({39, 206, 35, 35, FrameTrim{0, 7, 49, 49}});
  const ImageSheet tall(options, Picture{7, 759, 365});
  // The factor is 759 / 506 = 1.5, so y is 206 x 1.5 = 309; using 365 / 243 would give about
  // 309.4. The exact height is 364.5, so 364 and 365 are both taken as 1.5.
  EXPECT_EQ(tall.region(1)->source, (Box{58.5, 309, 52.5, 52.5}));
  const ImageSheet low(options, Picture{7, 759, 364});
  EXPECT_EQ(low.region(1)->source, (Box{58.5, 309, 52.5, 52.5}));
  // A picture of another shape keeps its own ratio on each side.
  const ImageSheet stretched(options, Picture{7, 1012, 243});
  // Here the sides differ by far more than rounding: x is doubled (1012 / 506) and y is left as it
  // is (243 / 243).
  EXPECT_EQ(stretched.region(1)->source, (Box{78, 206, 70, 35}));
}

TEST(ImageSheet, TrimmedFrameIsDrawnAtItsOffsetInsideTheUntrimmedSize) {
  const SheetDescriptor d = SheetDescriptor::parse(kDescriptor, "test");
  const ImageSheet sheet(d.getSheet(), Picture{7, 100, 60});
  Image image(*sheet.region(2), 60, 80);  // twice the untrimmed 30 x 40
  image.anchorX = 0;
  image.anchorY = 0;
  DrawList list;
  DrawContext ctx{list, std::nullopt};
  image.drawTree(ctx, Affine{}, 1);
  ASSERT_EQ(list.size(), 1u);
  // The image is twice the untrimmed size, so the trim offset (2, 4) becomes (4, 8) and 28 x 24
  // becomes 56 x 48. bounds still reports the full 60 x 80.
  EXPECT_EQ(list.items()[0].box, (Box{4, 8, 56, 48}));
  EXPECT_EQ(list.items()[0].source, (Box{52, 2, 28, 24}));
  EXPECT_EQ(image.bounds(), (Box{0, 0, 60, 80}));
}

}  // namespace
}  // namespace vt
