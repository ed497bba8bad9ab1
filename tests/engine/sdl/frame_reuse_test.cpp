// Frames that look like the last one are not drawn again, and what is drawn from cached pictures
// looks like what is drawn afresh.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/shapes.h"
#include "support/frameDifference.h"

namespace vt::sdl {
namespace {

using test::largestDifference;

SdlPlatformOptions offscreen(SdlRendererOptions renderer = {}, int width = 640, int height = 852) {
  SdlPlatformOptions options;
  options.renderer = renderer;
  options.width = width;
  options.height = height;
  options.documents = std::filesystem::temp_directory_path();
  options.offscreen = true;
  return options;
}

// A screen of the shapes the game draws: a backdrop, rounded panels with outlines, buttons, a
// translucent box, rings and discs, upright and turned, and a picture drawn at another size.
struct ShapeScreen {
  explicit ShapeScreen(SdlRendererOptions renderer = {}) : host(offscreen(renderer)) {
    Rect& backdrop = engine.stage().add<Rect>(320, 426);
    backdrop.x = 160;
    backdrop.y = 213;
    backdrop.fill = {0.23, 0.35, 0.6, 1};
    Rect& panel = engine.stage().add<Rect>(260, 300, 12);
    panel.x = 160;
    panel.y = 220;
    panel.fill = {0.62, 0.68, 0.82, 0.9};
    panel.stroke = {0.15, 0.2, 0.3, 1};
    panel.strokeWidth = 2;
    for (int i = 0; i < 4; ++i) {
      Rect& button = engine.stage().add<Rect>(110.5, 30, 10);
      button.x = 160.3 + i * 0.25;
      button.y = 110.7 + i * 45;
      button.fill = {0.2, 0.3, 0.5, 1};
      button.stroke = {0.1, 0.15, 0.25, 1};
      button.strokeWidth = 1.5;
    }
    Rect& sharp = engine.stage().add<Rect>(40, 20);
    sharp.x = 60;
    sharp.y = 380;
    sharp.fill = {0, 0, 0, 0.5};
    sharp.stroke = {1, 1, 0, 1};
    sharp.strokeWidth = 1;
    Circle& ring = engine.stage().add<Circle>(18);
    ring.x = 260;
    ring.y = 380;
    ring.fill = {1, 0.2, 0.2, 0.8};
    ring.stroke = {1, 1, 1, 1};
    ring.strokeWidth = 3;
    // A picture with soft, see-through edges, drawn larger than it is.
    SurfacePtr dot(SDL_CreateRGBSurfaceWithFormat(0, 24, 24, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 24; ++x) {
        const int a = std::max(0, 255 - 20 * (std::abs(2 * x - 23) + std::abs(2 * y - 23)) / 2);
        static_cast<Uint32*>(dot->pixels)[y * dot->pitch / 4 + x] =
            static_cast<Uint32>(a) << 24 | 0xFFC040;
      }
    }
    Image& picture = engine.stage().add<Image>(wholePicture(*host.pictures().add(*dot)), 37, 37);
    picture.x = 80.4;
    picture.y = 300.2;
    Rect& turned = engine.stage().add<Rect>(34, 34, 8);
    turned.x = 160;
    turned.y = 390;
    turned.rotation = 30;
    turned.fill = {0.44, 0.78, 0.22, 1};
    moving = turned.ref();
  }

  SdlPlatform host;
  Engine engine{host.platform()};
  Ref<DisplayObject> moving;
};

TEST(FrameReuse, AFrameLikeTheLastIsNeitherDrawnNorPresentedUntilSomethingChanges) {
  ShapeScreen s;
  SdlRenderer& renderer = s.host.renderer();
  s.engine.render();
  EXPECT_TRUE(renderer.takeNewFrame());
  const SurfacePtr first = s.host.capture();

  s.engine.advance(1000);
  s.engine.render();
  EXPECT_FALSE(renderer.takeNewFrame()) << "nothing changed";
  EXPECT_EQ(largestDifference(*first, *s.host.capture()), 0) << "the frame shown stays";

  renderer.redrawNextFrame();  // as after the window was uncovered
  s.engine.render();
  EXPECT_TRUE(renderer.takeNewFrame());

  s.moving.get()->x += 1;
  s.engine.render();
  EXPECT_TRUE(renderer.takeNewFrame()) << "an object moved";
  s.engine.render();
  EXPECT_FALSE(renderer.takeNewFrame());
}

// Cached shape pictures are laid with SDL's texture blending where the direct drawing blends
// each pixel itself, and an outline over a translucent fill is laid into the picture first: a
// colour channel may come out a few levels (of 255) apart.
constexpr int kCachedShapeTolerance = 4;

TEST(FrameReuse, ShapesAndPicturesDrawnFromCachedPicturesLookLikeThoseDrawnAfresh) {
  ShapeScreen fresh({.skipUnchangedFrames = false, .cacheShapes = false});
  ShapeScreen cached;
  // The first frame draws every shape directly, the second makes the pictures, the third only
  // uses them; the turned box moves on between frames.
  for (int frame = 0; frame < 3; ++frame) {
    for (ShapeScreen* s : {&fresh, &cached}) {
      s->moving.get()->rotation += 7;
      s->engine.render();
    }
    EXPECT_LE(largestDifference(*fresh.host.capture(), *cached.host.capture()),
              kCachedShapeTolerance)
        << "frame " << frame;
  }
  EXPECT_GT(cached.host.renderer().shapeCache().bytes(), 0u);
  EXPECT_GT(cached.host.renderer().scaledPictureCache().bytes(), 0u);
}

// A first item that is one opaque colour over every pixel is laid by the clear; the frame must
// be the one the fill would give, and a box that misses a pixel's centre is still drawn.
TEST(FrameReuse, ABackdropOverTheWholeFrameLooksAsIfFilled) {
  const struct {
    const char* what;
    Box box;
    DrawKind kind;
    double radius;
    double alpha;
  } cases[] = {
      {"the frame exactly", {0, 0, 64, 48}, DrawKind::Rect, 0, 1},
      {"beyond the frame", {-30, -20, 130, 90}, DrawKind::Rect, 0, 1},
      {"short of the last pixels' centres", {0.4, 0, 63.2, 47.6}, DrawKind::Rect, 0, 1},
      {"missing the last column's centres", {0, 0, 63.4, 48}, DrawKind::Rect, 0, 1},
      {"missing the first row's centres", {0, 0.6, 64, 47.4}, DrawKind::Rect, 0, 1},
      {"see-through", {0, 0, 64, 48}, DrawKind::Rect, 0, 0.5},
      {"rounded", {-1, -1, 66, 50}, DrawKind::Rect, 6, 1},
  };
  const ContentMapping mapping{1, 0, 0, 64, 48};
  for (const auto& c : cases) {
    DrawItem backdrop;
    backdrop.kind = c.kind;
    backdrop.box = c.box;
    backdrop.cornerRadius = c.radius;
    backdrop.fill = {0.2, 0.4, 0.6, c.alpha};
    DrawItem spot;
    spot.box = {10, 10, 8, 8};
    spot.fill = {1, 1, 0, 0.5};
    DrawItem nothing;  // drawn first, so that the backdrop is filled as any other box
    nothing.fill.a = 0;
    DrawList laid, filled;
    for (const DrawItem& item : {backdrop, spot}) laid.add(item);
    for (const DrawItem& item : {nothing, backdrop, spot}) filled.add(item);
    SdlPlatform a(offscreen({}, 64, 48));
    SdlPlatform b(offscreen({}, 64, 48));
    a.renderer().render(laid, mapping);
    b.renderer().render(filled, mapping);
    EXPECT_EQ(largestDifference(*a.capture(), *b.capture()), 0) << c.what;
  }
}

}  // namespace
}  // namespace vt::sdl
