// A small scene drawn through the engine by the SDL backend, without a display, saved as PNG and
// checked pixel by pixel. The pictures are kept in render_review/ beside the test for a look.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>

#include "engine/bitmap_text.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/shapes.h"

namespace vt::sdl {
namespace {

// Packed as ARGB8888 with alpha in the top byte, the format of the surfaces here, so the same
// values serve for filling and for comparing.
constexpr Uint32 kBlack = 0xFF000000;
constexpr Uint32 kRed = 0xFFFF0000;
constexpr Uint32 kGreen = 0xFF00FF00;
constexpr Uint32 kBlue = 0xFF0000FF;
constexpr Uint32 kWhite = 0xFFFFFFFF;

// The pitch counts bytes and may exceed four times the width, so the row is found in bytes before
// x indexes whole pixels. The surface must have 32-bit pixels and the point must lie inside it, as
// nothing checks either.
Uint32 pixelAt(SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
  return reinterpret_cast<const Uint32*>(row)[x];
}

// A pixel of a frame and the colour it must have.
struct Probe {
  const char* what;
  // Positions are frame pixels, not content units; at scale 2 the probes are mostly written as
  // content times 2.
  int x;
  int y;
  Uint32 colour;
};

void expectPixels(SDL_Surface& frame, std::initializer_list<Probe> probes) {
  for (const Probe& p : probes) {
    EXPECT_EQ(pixelAt(frame, p.x, p.y), p.colour) << p.what << std::hex;
  }
}

class OffscreenRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs side by side, and tests within a run, out of each
    // other's files.
    scratch_ = std::filesystem::temp_directory_path() /
               ("vt_offscreen_" + std::to_string(getpid()) + "_" + testName());
    std::filesystem::create_directories(scratch_);
    // This folder is relative to the working directory, and TearDown leaves it in place so that
    // the pictures outlast the run.
    std::filesystem::create_directories("render_review");
  }
  void TearDown() override { std::filesystem::remove_all(scratch_); }

  static std::string testName() {
    // Test info exists only while a test is running, which holds for SetUp and for the test bodies
    // that call this.
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }

  // A 16 x 16 PNG: red top half, blue bottom half.
  std::string writeTwoColourPicture() {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
    const SDL_Rect top{0, 0, 16, 8};
    const SDL_Rect bottom{0, 8, 16, 8};
    SDL_FillRect(surface.get(), &top, kRed);
    SDL_FillRect(surface.get(), &bottom, kBlue);
    const std::string path = (scratch_ / "two_colours.png").string();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns one.
    EXPECT_TRUE(savePng(*surface, path));
    return path;
  }

  // Draws one frame and reads it back through a PNG file, as a user saving a frame would.
  SurfacePtr renderThroughPng(Engine& engine, SdlPlatform& host) {
    // The frame must be drawn before it is captured; the capture reads back what the renderer last
    // produced.
    engine.render();
    SurfacePtr shot = host.capture();
    const std::string path = "render_review/" + testName() + ".png";
    EXPECT_TRUE(savePng(*shot, path));
    SurfacePtr loaded = loadPicture(path);
    EXPECT_TRUE(loaded);
    // A loaded PNG may come in another pixel layout, while pixelAt reads 32-bit ARGB.
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }

  SdlPlatformOptions offscreen(int width, int height) {
    SdlPlatformOptions options;
    options.width = width;
    options.height = height;
    options.documents = scratch_;
    options.offscreen = true;
    return options;
  }

  std::filesystem::path scratch_;
};

TEST_F(OffscreenRenderTest, ARectangleAPictureAndAShapeLandWhereTheContentSaysAtTwiceTheScale) {
  SdlPlatform host(offscreen(640, 852));
  EXPECT_FALSE(host.inWindow());
  // The engine is declared after the host so that it is destroyed first, before the host whose
  // platform it was given.
  Engine engine(host.platform());
  // 640 / 320 and 852 / 426 both give 2, so there are no bars and a content point times 2 is its
  // pixel.
  ASSERT_DOUBLE_EQ(engine.contentScale(), 2.0);

  Rect& backdrop = engine.stage().add<Rect>(320, 426);
  // Objects are placed by their centre unless the anchors are changed, so (160, 213) makes this
  // box cover the whole content area.
  backdrop.x = 160;
  backdrop.y = 213;
  backdrop.fill = {1, 1, 1, 1};

  Rect& box = engine.stage().add<Rect>(100, 50);  // content 10..110 x 20..70
  box.anchorX = 0;
  box.anchorY = 0;
  box.x = 10;
  box.y = 20;
  box.fill = {0, 1, 0, 1};

  // The failed load must leave nothing behind: the count checked below is 1, for the good picture
  // alone.
  EXPECT_FALSE(engine.pictures().load((scratch_ / "absent.png").string()));
  const auto picture = engine.pictures().load(writeTwoColourPicture());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 16);
  EXPECT_EQ(host.pictures().count(), 1u);
  // The 16-pixel picture is drawn 128 pixels wide, so smoothing may blur the line between red and
  // blue at y 132. The probes at 110 and 155 stay well away from it.
  Image& image = engine.stage().add<Image>(wholePicture(*picture), 64, 64);  // 128..192 x 100..164
  image.x = 160;
  image.y = 132;

  Image& turned = engine.stage().add<Image>(wholePicture(*picture), 32, 32);  // 224..256 x 116..148
  turned.x = 240;
  turned.y = 132;
  turned.rotation = 180;  // upside down: blue above red

  Image& quarter = engine.stage().add<Image>(wholePicture(*picture), 32, 32);  // drawn as triangles
  quarter.x = 240;
  quarter.y = 200;
  quarter.rotation = 90;  // a quarter turn clockwise: red on the right

  // The turned box reaches (20 - 6) * 1.414 + 6, about 25.8 units, above its centre. The probe 24
  // units up is therefore inside, though an upright box would end at 20. The probe at (19, -19) is
  // outside, since 19 + 19 exceeds the half diagonal of 28.3.
  Rect& tilted = engine.stage().add<Rect>(40, 40, 6);  // rotated, rounded: drawn as triangles
  tilted.x = 160;
  tilted.y = 300;
  tilted.rotation = 45;
  tilted.fill = {0, 0, 1, 1};

  SurfacePtr frame = renderThroughPng(engine, host);
  ASSERT_TRUE(frame);
  ASSERT_EQ(frame->w, 640);
  expectPixels(
      *frame,
      {
          {"backdrop", 5, 5, kWhite},
          {"rectangle, inside", 20 * 2, 30 * 2, kGreen},
          {"rectangle, just inside its corner", 109 * 2, 69 * 2, kGreen},
          {"just right of the rectangle", 111 * 2, 40 * 2, kWhite},
          {"picture, top half", 160 * 2, 110 * 2, kRed},
          {"picture, bottom half", 160 * 2, 155 * 2, kBlue},
          {"just left of the picture", 127 * 2, 130 * 2, kWhite},
          {"half-turned picture, top half", 240 * 2, 120 * 2, kBlue},
          {"half-turned picture, bottom half", 240 * 2, 144 * 2, kRed},
          {"quarter-turned picture, left half", 232 * 2, 200 * 2, kBlue},
          {"quarter-turned picture, right half", 248 * 2, 200 * 2, kRed},
          {"tilted box, centre", 320, 600, kBlue},
          {"tilted box, on its diagonal above the upright top edge", 320, 600 - 2 * 24, kBlue},
          {"tilted box, where its upright corner would be", 320 + 2 * 19, 600 - 2 * 19, kWhite},
      });
}

TEST_F(OffscreenRenderTest, AWindowOfAnotherShapeGetsBlackBarsThatShowWhatIsDrawnInThem) {
  SdlPlatform host(offscreen(1000, 852));  // scale 2, content from x 180 to 820
  Engine engine(host.platform());

  Rect& backdrop = engine.stage().add<Rect>(320, 426);
  backdrop.x = 160;
  backdrop.y = 213;
  backdrop.fill = {1, 1, 1, 1};
  // In pixels this spans 180 - 80 = 100 to 180 + 40 = 220, and y 780 to 820, so the probes at 150
  // and 200 hit it on both sides of the content's edge and the one at 90 misses.
  Rect& reaching = engine.stage().add<Rect>(60, 20);  // content -40..20: into the left bar
  reaching.anchorX = 0;
  reaching.x = -40;
  reaching.y = 400;
  reaching.fill = {1, 0, 0, 1};

  SurfacePtr frame = renderThroughPng(engine, host);
  ASSERT_TRUE(frame);
  expectPixels(*frame, {
                           {"left bar", 90, 100, kBlack},
                           {"right bar", 910, 100, kBlack},
                           {"right bar, bottom", 999, 851, kBlack},
                           {"content area, left edge", 181, 100, kWhite},
                           {"content area, right edge", 818, 100, kWhite},
                           {"drawn into the left bar", 150, 800, kRed},
                           {"left of what was drawn", 90, 800, kBlack},
                           {"the same shape inside the content", 200, 800, kRed},
                       });
}

TEST_F(OffscreenRenderTest, TextIsDrawnGlyphByGlyphFromItsGlyphSheet) {
  SdlPlatform host(offscreen(640, 852));
  Engine engine(host.platform());
  // Two 8 x 8 glyphs side by side: "A" red, "B" green.
  SurfacePtr glyphs(SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ARGB8888));
  const SDL_Rect a{0, 0, 8, 8};
  const SDL_Rect b{8, 0, 8, 8};
  SDL_FillRect(glyphs.get(), &a, kRed);
  SDL_FillRect(glyphs.get(), &b, kGreen);
  const std::string path = (scratch_ / "glyphs.png").string();
  ASSERT_TRUE(savePng(*glyphs, path));
  SheetOptions sheet;
  // Frames are listed in the order of the characters below: the first frame is "A", the second
  // "B".
  sheet.frames = {{0, 0, 8, 8, std::nullopt}, {8, 0, 8, 8, std::nullopt}};
  // The sheet's content size equals its pixel size, so one glyph is 8 units wide before the
  // charset's scale applies.
  sheet.sheetContentWidth = 16;
  sheet.sheetContentHeight = 8;
  auto glyphSheet = engine.pictures().loadSheet(sheet, path);
  ASSERT_TRUE(glyphSheet);
  CharsetMetrics metrics;
  metrics.characters = "AB";
  // The blank has no frame of its own; its width of 8 is scaled like a glyph, to 16 units.
  metrics.spaceWidth = 8;
  metrics.scale = 2;  // a glyph is 16 content units, 32 pixels
  auto charset = std::make_shared<const Charset>(glyphSheet, metrics);

  Rect& backdrop = engine.stage().add<Rect>(320, 426);
  backdrop.x = 160;
  backdrop.y = 213;
  backdrop.fill = {1, 1, 1, 1};
  // From x 20 the advances of 16 units put A at pixels 40..72, B at 72..104, the blank at 104..136
  // and the second A at 136..168. The line covers y 60..92, so the probes at y 76 cross its middle
  // and the one at 94 lies just below.
  BitmapText& text = engine.stage().add<BitmapText>(charset, "AB A");
  text.anchorX = 0;
  text.anchorY = 0;
  text.x = 20;
  text.y = 30;

  SurfacePtr frame = renderThroughPng(engine, host);
  ASSERT_TRUE(frame);
  expectPixels(*frame, {
                           {"before the text", 36, 76, kWhite},
                           {"A", 56, 76, kRed},
                           {"B", 88, 76, kGreen},
                           {"the blank", 120, 76, kWhite},
                           {"second A", 152, 76, kRed},
                           {"after the text", 172, 76, kWhite},
                           {"below the line", 56, 94, kWhite},
                       });
}

TEST_F(OffscreenRenderTest, OutlinesHalfAlphaAddedLightAndClipsAsTheItemsSay) {
  // At 320 x 426 the scale is 1 and there are no bars, so the boxes below read directly as pixels.
  // The list goes straight to the renderer without an engine.
  SdlPlatform host(offscreen(320, 426));
  const ContentMapping mapping = letterbox(DisplayConfig{}, 320, 426);
  DrawList list;
  DrawItem backdrop;
  backdrop.box = {0, 0, 320, 426};
  backdrop.fill = {0.5, 0.5, 0.5, 1};
  // Items are painted in list order, so the backdrop has to come first for the later ones to blend
  // with its grey.
  list.add(backdrop);

  DrawItem ring;  // a circle of radius 40 at (80, 80), no fill, a 10-wide white outline
  ring.kind = DrawKind::Circle;
  ring.box = {40, 40, 80, 80};
  ring.fill = {0, 0, 0, 0};
  ring.stroke = {1, 1, 1, 1};
  // The outline is centred on the edge, 5 to either side. It covers radii 35 to 45, so straight
  // above the centre it starts at y 35: the probe at 36 is white and the one at 33 is grey.
  ring.strokeWidth = 10;
  list.add(ring);

  DrawItem framed = ring;  // a sharp box outlined 10 wide keeps sharp outer corners
  framed.kind = DrawKind::Rect;
  // With 5 of the outline outside the box, the outer corner is at (35, 195), which a rounded join
  // would leave grey.
  framed.box = {40, 200, 80, 60};
  list.add(framed);

  DrawItem halfRed;
  halfRed.box = {200, 40, 60, 60};
  // Half of 255 plus half of the grey's 128 is about 192 (C0) in red; green and blue keep half of
  // 128, which is 64 (40).
  halfRed.fill = {1, 0, 0, 0.5};
  list.add(halfRed);

  DrawItem light = halfRed;  // added on top of grey: brighter in every channel
  light.box = {200, 150, 60, 60};
  // A quarter of 255 is about 64, and 128 + 64 = 192 (C0) in each colour channel.
  light.fill = {0.25, 0.25, 0.25, 1};
  light.blend = BlendMode::Add;
  list.add(light);

  DrawItem clipped;  // a wide box of which only the clip's part shows
  clipped.box = {0, 300, 320, 40};
  clipped.fill = {0, 0, 1, 1};
  // The clip spans x 100..150 and is taller than the box, so it cuts the box at the sides only.
  clipped.clip = Box{100, 290, 50, 100};
  list.add(clipped);

  host.platform().renderer.render(list, mapping);
  SurfacePtr frame = host.capture();
  // The saved copy is for viewing; the probes below read the captured surface itself.
  savePng(*frame, "render_review/" + testName() + ".png");
  const Probe points[] = {
      {"ring, on the circle", 80, 40, kWhite},
      {"ring, just outside the circle", 80, 36, kWhite},
      {"ring, beyond the outline", 80, 33, 0xFF808080},
      {"ring, hollow centre", 80, 80, 0xFF808080},
      {"frame, its outermost corner pixel", 35, 195, kWhite},
      {"frame, inside the outline", 60, 230, 0xFF808080},
      {"half red over grey", 230, 70, 0xFFC04040},
      {"grey plus a quarter", 230, 180, 0xFFC0C0C0},
      {"inside the clip", 120, 320, kBlue},
      {"outside the clip", 60, 320, 0xFF808080},
  };
  for (const auto& p : points) {
    const Uint32 got = pixelAt(*frame, p.x, p.y);
    // These shifts pick blue, green and red; alpha is not compared. The allowance of 2 is needed
    // because 0.5 * 255 = 127.5 can round either way and blending rounds again.
    for (int shift : {0, 8, 16}) {  // channel by channel, within rounding
      EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF),
                  static_cast<int>((p.colour >> shift) & 0xFF), 2)
          << p.what << std::hex << " got " << got;
    }
  }
}

}  // namespace
}  // namespace vt::sdl
