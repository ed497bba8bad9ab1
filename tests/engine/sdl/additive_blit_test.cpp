// Additive and screen pictures drawn straight into the software renderer's surface look like
// those drawn by SDL's own blitter.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/sdl/additive_blit.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/shapes.h"
#include "support/frameDifference.h"

namespace vt::sdl {
namespace {

using test::largestDifference;

SdlPlatformOptions offscreen(bool direct) {
  SdlPlatformOptions options;
  options.renderer.skipUnchangedFrames = false;
  options.renderer.blendAdditiveDirectly = direct;
  options.width = 640;
  options.height = 852;
  options.documents = std::filesystem::temp_directory_path();
  options.offscreen = true;
  return options;
}

// A soft disc whose colour shifts across it, opaque in the middle, clear at the corners.
SurfacePtr softDisc() {
  constexpr int kSize = 64;
  SurfacePtr disc(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double r = std::hypot(x - 31.5, y - 31.5) / 32;
      const auto a = static_cast<Uint32>(std::lround(255 * std::clamp(1.2 - r, 0.0, 1.0)));
      const auto red = static_cast<Uint32>(128 + 2 * x);
      const auto green = static_cast<Uint32>(255 - 3 * y);
      static_cast<Uint32*>(disc->pixels)[y * disc->pitch / 4 + x] =
          a << 24 | red << 16 | green << 8 | 0x60;
    }
  }
  return disc;
}

struct LightCase {
  double x, y, size;
  Rgba tint;
  BlendMode blend;
};

// Upscaled and downscaled, faint and full, partly off each edge, and far larger than the frame
// as the celebrations' flares are.
constexpr LightCase kLights[] = {
    {80, 90, 90, {1, 1, 1, 1}, BlendMode::Add},
    {200, 120, 23, {0.58, 1, 0.58, 0.35}, BlendMode::Add},
    {250, 300, 47.5, {1, 0.5, 0.2, 0.8}, BlendMode::Screen},
    {10, 20, 120, {0.2, 0.6, 1, 0.6}, BlendMode::Add},
    {300, 410, 150, {1, 1, 0.58, 0.1}, BlendMode::Screen},
    {160, 213, 536.5, {0.58, 1, 0.58, 0.4}, BlendMode::Add},
    {100, 300, 31, {1, 1, 1, 0.02}, BlendMode::Add},
};

struct LightScreen {
  explicit LightScreen(bool direct) : host(offscreen(direct)) {
    // Dark, mid and bright ground, so that the sums both stay below and run over the top.
    const Rgba grounds[] = {{0.05, 0.05, 0.1, 1}, {0.4, 0.3, 0.5, 1}, {0.9, 0.85, 0.7, 1}};
    for (int i = 0; i < 3; ++i) {
      Rect& band = engine.stage().add<Rect>(320, 142);
      band.x = 160;
      band.y = 71 + 142 * i;
      band.fill = grounds[i];
    }
    const SurfacePtr disc = softDisc();
    const PictureRegion picture = wholePicture(*host.pictures().add(*disc));
    for (const LightCase& light : kLights) {
      Image& image = engine.stage().add<Image>(picture, light.size, light.size);
      image.x = light.x;
      image.y = light.y;
      image.tint = light.tint;
      image.blend = light.blend;
    }
  }

  SdlPlatform host;
  Engine engine{host.platform()};
};

// With this SDL the two agree to the level; SDL releases differ in how they round their products
// to 255ths, which can move a channel by a level or two.
constexpr int kDirectTolerance = 2;

TEST(AdditiveBlit, TintedLightsAddedDirectlyLookLikeSdlsAdditiveCopies) {
  LightScreen bySdl(false);
  LightScreen direct(true);
  for (LightScreen* s : {&bySdl, &direct}) s->engine.render();
  EXPECT_EQ(bySdl.host.renderer().picturesReadBack(), 0u);
  EXPECT_EQ(direct.host.renderer().picturesReadBack(), 1u) << "the lights took the direct path";
  EXPECT_LE(largestDifference(*bySdl.host.capture(), *direct.host.capture()), kDirectTolerance);
}

// SDL cuts a scaled copy to a clip rectangle by moving its source rectangle in floating point,
// which can shift the sampled picture pixel by one along the cut: a channel can come out further
// apart there.
constexpr int kClippedTolerance = 8;

TEST(AdditiveBlit, AClippedCopyAddsOnlyInsideTheClipAndLooksLikeSdls) {
  const SurfacePtr disc = softDisc();
  struct Case {
    SDL_Rect at;
    SDL_Rect clip;
    SDL_Color tint;
  };
  const Case cases[] = {
      {{20, 10, 150, 120}, {0, 0, 200, 150}, {255, 255, 255, 255}},
      {{-30, -20, 260, 190}, {40, 30, 90, 70}, {148, 255, 148, 90}},
      {{50, 40, 37, 29}, {60, 0, 200, 150}, {255, 128, 40, 200}},
  };
  const auto ground = [](int x, int y) {
    return 0xFF000000u | static_cast<Uint32>(x) << 16 | static_cast<Uint32>(y) << 8 | 0x80;
  };
  for (const Case& c : cases) {
    SurfacePtr bySdl(SDL_CreateRGBSurfaceWithFormat(0, 200, 150, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < 150; ++y) {
      for (int x = 0; x < 200; ++x) {
        static_cast<Uint32*>(bySdl->pixels)[y * bySdl->pitch / 4 + x] = ground(x, y);
      }
    }
    SurfacePtr direct(SDL_DuplicateSurface(bySdl.get()));
    SDL_SetSurfaceBlendMode(disc.get(), SDL_BLENDMODE_ADD);
    SDL_SetSurfaceColorMod(disc.get(), c.tint.r, c.tint.g, c.tint.b);
    SDL_SetSurfaceAlphaMod(disc.get(), c.tint.a);
    SDL_SetClipRect(bySdl.get(), &c.clip);
    SDL_Rect at = c.at;
    SDL_BlitScaled(disc.get(), nullptr, bySdl.get(), &at);
    std::vector<std::uint32_t> scratch;
    addPicture(
        {static_cast<const std::uint32_t*>(disc->pixels), disc->pitch / 4, disc->w, disc->h},
        c.tint, c.at, c.clip,
        {static_cast<std::uint32_t*>(direct->pixels), direct->pitch / 4, direct->w, direct->h},
        scratch);
    EXPECT_LE(largestDifference(*bySdl, *direct), kClippedTolerance) << c.at.x << "," << c.at.y;
    // Outside the clip nothing changed.
    for (int y = 0; y < 150; ++y) {
      for (int x = 0; x < 200; ++x) {
        const SDL_Point p{x, y};
        if (SDL_PointInRect(&p, &c.clip)) continue;
        ASSERT_EQ(static_cast<Uint32*>(direct->pixels)[y * direct->pitch / 4 + x], ground(x, y));
      }
    }
  }
}

}  // namespace
}  // namespace vt::sdl
