// A window drawn by SDL's software renderer, which draws into the window's own surface, on SDL's
// offscreen video driver so that no display is needed. Seeded random runs of shapes whose
// colours, sizes and places change and come back, pictures drawn at other sizes, frames that
// repeat, and window resizes: after every frame the window must show what the same draw list
// drawn afresh shows, with no cached picture and no frame left out.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/content_area.h"
#include "engine/draw_list.h"
#include "engine/sdl/render_target.h"
#include "engine/sdl/sdl_pictures.h"
#include "engine/sdl/sdl_renderer.h"

namespace vt::sdl {
namespace {

// As in the offscreen comparison of cached and fresh shapes: texture blending and the direct
// per-pixel blending may round a channel a few levels apart.
constexpr int kTolerance = 4;

// The largest difference of a colour channel (alpha left out: a window has none) between two
// frames of one size.
int largestColourDifference(SDL_Surface& a, SDL_Surface& b) {
  const SurfacePtr x(SDL_ConvertSurfaceFormat(&a, SDL_PIXELFORMAT_ARGB8888, 0));
  const SurfacePtr y(SDL_ConvertSurfaceFormat(&b, SDL_PIXELFORMAT_ARGB8888, 0));
  int most = 0;
  for (int row = 0; row < x->h; ++row) {
    const auto* p =
        reinterpret_cast<const Uint32*>(static_cast<Uint8*>(x->pixels) + row * x->pitch);
    const auto* q =
        reinterpret_cast<const Uint32*>(static_cast<Uint8*>(y->pixels) + row * y->pitch);
    for (int col = 0; col < x->w; ++col) {
      for (const int shift : {0, 8, 16}) {
        most = std::max(most, std::abs(static_cast<int>(p[col] >> shift & 0xFF) -
                                       static_cast<int>(q[col] >> shift & 0xFF)));
      }
    }
  }
  return most;
}

// A soft-edged picture, the same in every renderer it is added to.
SurfacePtr dotPicture() {
  SurfacePtr dot(SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const int a = std::max(0, 255 - 12 * (std::abs(2 * x - 19) + std::abs(2 * y - 19)));
      static_cast<Uint32*>(dot->pixels)[y * dot->pitch / 4 + x] =
          static_cast<Uint32>(a) << 24 | 0x40C0FF;
    }
  }
  return dot;
}

// SDL's video on its offscreen driver for one test, with windows drawn by the software renderer.
class OffscreenVideo {
 public:
  OffscreenVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
    // Over the dummy driver the suites' environment asks for.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    started_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const char* driver = started_ ? SDL_GetCurrentVideoDriver() : nullptr;
    ok_ = driver != nullptr && std::strcmp(driver, "offscreen") == 0;
  }
  ~OffscreenVideo() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  }
  OffscreenVideo(const OffscreenVideo&) = delete;
  OffscreenVideo& operator=(const OffscreenVideo&) = delete;
  bool ok() const { return ok_; }

 private:
  bool started_ = false;
  bool ok_ = false;
};

// A renderer with its own pictures, the dot added first so that its id is the same everywhere.
struct Drawer {
  Drawer(RenderTarget made, SdlRendererOptions options, SDL_Surface* surface)
      : target(std::move(made)), pictures(*target.renderer()) {
    dot = pictures.add(*dotPicture())->texture;
    renderer = std::make_unique<SdlRenderer>(*target.renderer(), pictures, options, surface);
  }
  RenderTarget target;
  SdlPictures pictures;
  TextureId dot = 0;
  std::unique_ptr<SdlRenderer> renderer;
};

// Draw lists that change a little from frame to frame, from values few enough that looks come
// back (a colour fades and returns, a shape moves and moves back).
class RandomScene {
 public:
  explicit RandomScene(unsigned seed, TextureId dot) : random_(seed), dot_(dot) {
    for (int i = 0; i < 14; ++i) items_.push_back(randomItem());
  }
  // Changes a few items, or none.
  void step() {
    const int changes = pick(0, 3);
    for (int i = 0; i < changes; ++i) {
      DrawItem& item =
          items_[static_cast<std::size_t>(pick(0, static_cast<int>(items_.size()) - 1))];
      switch (pick(0, 5)) {
        case 0:  // a fade step: alpha from a short ladder, as a flash's would be
          item.fill.a = kAlphas[static_cast<std::size_t>(pick(0, kAlphas.size() - 1))];
          break;
        case 1:
          item.fill = colour(item.fill.a);
          break;
        case 2:  // a move by a fraction of a pixel or a few
          item.transform.tx += pick(-4, 4) * 0.25;
          item.transform.ty += pick(-4, 4) * 0.25;
          break;
        case 3:
          item.box.width = pick(4, 24) * 2.5;
          item.box.height = pick(4, 24) * 2.5;
          item.cornerRadius =
              item.kind == DrawKind::Circle ? 0 : std::min(item.cornerRadius, item.box.height / 2);
          break;
        case 4:
          item.stroke = item.stroke.a > 0 ? Rgba{0, 0, 0, 0} : colour(1);
          item.strokeWidth = pick(1, 4) * 0.75;
          break;
        default:
          item = randomItem();
          break;
      }
    }
  }
  DrawList list() const {
    DrawList list;
    for (const DrawItem& item : items_) list.add(item);
    return list;
  }
  int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }

 private:
  static constexpr std::array<double, 6> kAlphas{0.0, 0.05, 0.3, 0.65, 0.9, 1.0};

  Rgba colour(double alpha) {
    return {pick(0, 4) / 4.0, pick(0, 4) / 4.0, pick(0, 4) / 4.0, alpha};
  }
  DrawItem randomItem() {
    DrawItem item;
    const int kind = pick(0, 5);
    item.kind = kind == 0 ? DrawKind::Circle : kind == 1 ? DrawKind::Texture : DrawKind::Rect;
    item.box = {0, 0, pick(4, 40) * 2.5, pick(4, 40) * 2.5};
    item.transform = Affine::translation(pick(0, 280) + pick(0, 3) * 0.25, pick(0, 390) + 0.5);
    if (pick(0, 4) == 0) item.transform = item.transform * Affine::rotationDegrees(pick(1, 7) * 10);
    item.fill = colour(kAlphas[static_cast<std::size_t>(pick(2, kAlphas.size() - 1))]);
    if (item.kind == DrawKind::Texture) {
      item.texture = dot_;
      item.source = {0, 0, 20, 20};
      item.fill = {1, 1, 1, item.fill.a};
      item.blend = pick(0, 2) == 0 ? BlendMode::Add : BlendMode::Normal;
      return item;
    }
    if (item.kind == DrawKind::Rect && pick(0, 3) > 0) {
      item.cornerRadius = std::min(pick(1, 8) * 1.5, item.box.height / 2);
    }
    if (pick(0, 1) == 0) {
      item.stroke = colour(1);
      item.strokeWidth = pick(1, 4) * 0.75;
    }
    if (pick(0, 6) == 0) item.clip = Box{20, 40, 200, 260};
    return item;
  }

  std::mt19937 random_;
  TextureId dot_;
  std::vector<DrawItem> items_;
};

// What the window shows now: its surface, which the software renderer drew into and presented.
SurfacePtr shown(SDL_Window& window) {
  SDL_Surface* surface = SDL_GetWindowSurface(&window);
  if (surface == nullptr) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
}

TEST(SoftwareWindow, ShowsWhatAFreshDrawShowsThroughRandomShapesFadesAndResizes) {
  OffscreenVideo video;
  if (!video.ok()) GTEST_SKIP() << "SDL's offscreen video driver is not there";
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    int width = 320;
    int height = 426;
    Drawer window(RenderTarget::window("shapes", width, height), {}, nullptr);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window.target.renderer(), &info);
    ASSERT_TRUE(info.flags & SDL_RENDERER_SOFTWARE) << info.name;
    std::map<std::pair<int, int>, std::unique_ptr<Drawer>> fresh;
    RandomScene scene(seed, window.dot);
    const DisplayConfig config;
    for (int frame = 0; frame < 120; ++frame) {
      if (scene.pick(0, 14) == 0) {
        width = scene.pick(160, 700);
        height = scene.pick(213, 900);
        SDL_SetWindowSize(window.target.sdlWindow(), width, height);
        SDL_PumpEvents();
      }
      scene.step();
      const DrawList list = scene.list();
      window.renderer->render(list, letterbox(config, width, height));
      if (window.renderer->takeNewFrame()) window.target.present();
      std::unique_ptr<Drawer>& reference = fresh[{width, height}];
      if (!reference) {
        reference = std::make_unique<Drawer>(
            RenderTarget::offscreen(width, height),
            SdlRendererOptions{.skipUnchangedFrames = false, .cacheShapes = false}, nullptr);
      }
      reference->renderer->render(list, letterbox(config, width, height));
      const SurfacePtr onScreen = shown(*window.target.sdlWindow());
      ASSERT_TRUE(onScreen);
      ASSERT_EQ(onScreen->w, width);
      ASSERT_EQ(onScreen->h, height);
      ASSERT_LE(largestColourDifference(*onScreen, *reference->target.capture()), kTolerance)
          << "frame " << frame << " at " << width << "x" << height;
    }
    EXPECT_GT(window.renderer->shapeCache().bytes(), 0u) << "cached pictures were drawn";
  }
}

}  // namespace
}  // namespace vt::sdl
