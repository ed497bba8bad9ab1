// The sprite-sheet interface over the shipped sheets: lookups by frame name, sizes in content
// units whatever the picture variant, sprites scaled by their first frame, and the fatal errors.

#include "graphics/graphicSheetsInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "foundation/cellImage.h"
#include "graphics/sheetDescriptors.h"
#include "graphicsWorld.h"
#include "support/expectFatal.h"

namespace vt {
namespace {

TEST(Gsi, EveryShippedFrameNameResolvesToItsOwnSheet) {
  test::GraphicsWorld w;
  // Frames per sheet key. The maps must match exactly, so adding or removing a shipped frame, or
  // adding a sheet that has frames, means changing these numbers too.
  const std::map<std::string, int> expected = {
      {"GREEN_LETTER_TILES", 31}, {"YELLOW_LETTER_TILES", 29},
      {"INSTRUCTIONS", 19},       {"GENERAL", 26},
      {"GRID_SQUARES", 16},       {"VT_MAN", 31},
      {"VT_MAN_EXTRA", 6}};
  std::map<std::string, int> counted;
  for (const auto& row : kSheetFile) {
    const SheetDescriptor info = loadDescriptor(w.files, "image_sheets." + std::string(row.name));
    for (const auto& [name, index] : info.frameIndex()) {
      // A frame name used by two sheets would fail here, because the lookup gives one key for it
      // and the other sheet's row expects its own.
      EXPECT_EQ(w.gsi.sheetKeyOf(name), std::string(row.key)) << name;
      ++counted[std::string(row.key)];
    }
  }
  EXPECT_EQ(counted, expected);
  EXPECT_EQ(w.gsi.sheetKeyOf("G_A"), "GREEN_LETTER_TILES");
  EXPECT_EQ(w.gsi.sheetKeyOf("40_left_wp1"), "VT_MAN_EXTRA");
}

TEST(Gsi, NamesAreExactAndCaseSensitive) {
  test::GraphicsWorld w;
  EXPECT_FALSE(w.gsi.sheetKeyOf("y_a"));
  // The trailing space is part of the shipped frame name; trimming names on lookup or in the
  // descriptor would break this.
  EXPECT_TRUE(w.gsi.sheetKeyOf("Inst_2_1_gs "));
  EXPECT_FALSE(w.gsi.sheetKeyOf("Inst_2_1_gs"));
  const SheetDescriptor yellow = loadDescriptor(w.files, "image_sheets.yellow_letter_tiles");
  EXPECT_TRUE(yellow.getFrameIndex("Y_A"));
  EXPECT_FALSE(yellow.getFrameIndex("Y_a"));
}

TEST(Gsi, ImageOfAnUnknownNameStops) {
  test::GraphicsWorld w;
  VT_EXPECT_FATAL(w.gsi.getImage("NO_SUCH_FRAME", 10, 10), "Image not found: NO_SUCH_FRAME");
  // A cell image name is a frame name only once its ".png" is gone.
  VT_EXPECT_FATAL(w.gsi.getImage("Y_blank.png", 34, 34), "Image not found: Y_blank.png");
  EXPECT_NO_THROW(w.gsi.getImage(stripPNG("Y_blank.png"), 34, 34));
}

TEST(Gsi, ImageStandsAloneOrGoesOnTopOfItsParent) {
  test::GraphicsWorld w;
  // Without a parent the caller owns the image; with a group as the last argument the group owns
  // it and a reference comes back.
  const auto alone = w.gsi.getImage("GB_MIX_ONLY", 50, 20);
  EXPECT_EQ(alone->parent(), nullptr);
  EXPECT_DOUBLE_EQ(alone->width, 50);
  EXPECT_DOUBLE_EQ(alone->height, 20);
  EXPECT_DOUBLE_EQ(alone->anchorX, 0.5);
  EXPECT_DOUBLE_EQ(alone->anchorY, 0.5);
  EXPECT_DOUBLE_EQ(alone->x, 0);

  Group& group = w.engine.stage().add<Group>();
  // An empty child goes in first, so that index 1 shows the image was added at the end, on top,
  // rather than at the bottom.
  group.add<Group>();
  Image& inside = w.gsi.getImage("Y_A", 34, 33.947, group);
  ASSERT_EQ(group.numChildren(), 2u);
  EXPECT_EQ(&group.child(1), &inside);
  // A trimmed frame keeps its untrimmed box, stretched to the size asked for.
  EXPECT_DOUBLE_EQ(alone->region().fullWidth, 27);
  EXPECT_DOUBLE_EQ(alone->region().fullHeight, 22);
}

TEST(Gsi, SizesAreContentUnitsWhateverThePictureVariant) {
  test::GraphicsWorld plain;
  test::GraphicsWorld dense(640, 852);  // content scale 2: the @2_0x pictures
  ASSERT_DOUBLE_EQ(dense.engine.contentScale(), 2);
  const auto one = plain.gsi.getImage("G_A", 34, 33.947);
  const auto two = dense.gsi.getImage("G_A", 34, 33.947);
  EXPECT_DOUBLE_EQ(two->width, one->width);
  EXPECT_DOUBLE_EQ(two->height, one->height);
  // The same frame has doubled coordinates in the dense picture, 2 to 4 and 48 to 96, while the
  // size on screen stays as asked.
  EXPECT_EQ(one->region().source, (Box{2, 2, 48, 48}));
  EXPECT_EQ(two->region().source, (Box{4, 4, 96, 96}));
  const auto& loaded = dense.world.host.pictures.loaded();
  // The list of loaded paths proves that the dense file itself was read, not the plain picture
  // scaled up.
  EXPECT_NE(
      std::find(loaded.begin(), loaded.end(),
                std::string(VT_SOURCE_RESOURCES) + "/image_sheets/green_letter_tiles@2_0x.png"),
      loaded.end());
}

TEST(Gsi, SpriteIsScaledByItsFirstFrameAndNotStarted) {
  test::GraphicsWorld w;
  const double tile = w.layout.LOCAL_TILE_W;
  auto stroll = w.gsi.getSprite({"40_left_ws1", "40_left_ws2", "40_left_ws3"}, 300, 1000,
                                LoopDirection::Bounce, 2 * tile, 2 * w.layout.LOCAL_TILE_H);
  EXPECT_EQ(stroll->parent(), nullptr);
  EXPECT_FALSE(stroll->isPlaying());
  EXPECT_EQ(stroll->frameCount(), 3u);
  // The first frame is 60 x 96, so a width of two tiles, 68, gives an x scale of 68 / 60, about
  // 1.13.
  EXPECT_DOUBLE_EQ(stroll->xScale, 2 * tile / 60);
  EXPECT_DOUBLE_EQ(stroll->yScale, 2 * w.layout.LOCAL_TILE_H / 96);
  EXPECT_DOUBLE_EQ(stroll->bounds().width * stroll->xScale, 2 * tile);

  // Later frames keep the first frame's scales, so the narrower ones show narrower.
  Sprite& shown = w.engine.stage().insert(std::move(stroll));
  // The sprite now belongs to the stage and the old pointer is empty, so the rest works through
  // this reference.
  shown.play();
  // Three frames in 300 ms last 100 ms each, and frames count from 1. The second frame is 48 wide
  // and shows at 54.4, the third 36 wide and shows at 40.8.
  w.engine.advance(100);
  EXPECT_EQ(shown.frame(), 2u);
  EXPECT_DOUBLE_EQ(shown.bounds().width * shown.xScale, 48 * 2 * tile / 60);
  w.engine.advance(100);
  EXPECT_EQ(shown.frame(), 3u);
  EXPECT_DOUBLE_EQ(shown.bounds().width * shown.xScale, 36 * 2 * tile / 60);
}

TEST(Gsi, SpriteOfOneFrameIsValidAndUnknownLaterNamesAreLeftOut) {
  test::GraphicsWorld w;
  // The first name picks the sheet and the scales, so it must exist; later names are looked up in
  // that sheet only and skipped when absent.
  auto falling = w.gsi.getSprite({"40_left_fvt3"}, 300, 1000, LoopDirection::Bounce, 34, 34);
  EXPECT_EQ(falling->frameCount(), 1u);
  // "Y_A" lies on another sheet than the first frame, so it is not in that sheet's descriptor.
  auto shorter = w.gsi.getSprite({"left1", "Y_A", "left3"}, 300, 0, LoopDirection::Forward, 34, 34);
  EXPECT_EQ(shorter->frameCount(), 2u);
  // A valid second name does not help when the first is unknown.
  VT_EXPECT_FATAL(w.gsi.getSprite({"nobody", "left1"}, 300, 0, LoopDirection::Forward, 34, 34),
                  "Image not found: nobody");
}

TEST(Gsi, ASheetWithoutItsPictureStopsTheLoading) {
  test::GraphicsWorld w;
  test::TempFolder resources;
  // The descriptor is complete and only its picture is absent, so loading gets past the JSON
  // before it stops.
  resources.write("image_sheets/lonely.json",
                  R"({"sheet":{"frames":[{"x":2,"y":2,"width":48,"height":48}],)"
                  R"("sheetContentWidth":52,"sheetContentHeight":52},"frameIndex":{"X_1":1}})");
  const Files files(resources.path(), w.documents.path(), w.log);
  // A row holds the key, then the file name: the key appears in the message's brackets and the
  // file name in the path.
  const SheetRow rows[] = {{"LONELY", "lonely"}};
  VT_EXPECT_FATAL(GraphicSheetsInterface(files, w.engine.pictures(), w.engine.timers(), rows),
                  "Problem getting graphics data for (LONELY): image_sheets/lonely.png: no such "
                  "file");
  // Neither file exists for this row, and the message names the JSON, which shows that the
  // descriptor is read before the picture.
  const SheetRow missing[] = {{"MISSING", "missing"}};
  VT_EXPECT_FATAL(GraphicSheetsInterface(files, w.engine.pictures(), w.engine.timers(), missing),
                  "ERROR - resource file (image_sheets/missing.json) should exist, but does not.");
}

TEST(SheetDescriptors, FigureSheetOpensStraightFromItsDescriptor) {
  test::GraphicsWorld w;
  // The dot after the folder becomes a slash and the extension goes at the end, after any density
  // suffix.
  EXPECT_EQ(descriptorFile("image_sheets.vt_man"), "image_sheets/vt_man.json");
  EXPECT_EQ(descriptorPicture("fonts.yellow_tiles"), "fonts/yellow_tiles.png");
  EXPECT_EQ(descriptorFile("image_sheets.on_screen@2_0x"), "image_sheets/on_screen@2_0x.json");
  // This sheet is opened without the interface, so a frame can be found in this one sheet only.
  const LoadedSheet figure = openSheet(w.files, w.engine.pictures(), "image_sheets.vt_man");
  ASSERT_TRUE(figure.image);
  const auto walking = frameImage(figure, "40_right_vt1");
  // No size is asked for here, so the image takes the frame's own 60 x 96.
  EXPECT_DOUBLE_EQ(walking->width, 60);
  EXPECT_DOUBLE_EQ(walking->height, 96);
  // "G_A" is a shipped frame, but it lies on the green tiles' sheet, so this lookup stops.
  VT_EXPECT_FATAL(frameImage(figure, "G_A"), "Image not found: G_A");
}

}  // namespace
}  // namespace vt
