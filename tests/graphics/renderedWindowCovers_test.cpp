// Backdrops and covers follow the window: built in one window and drawn after the window was
// resized to a landscape, portrait, square or smaller shape, they leave no pixel of it unpainted.
// Drawn offscreen by the SDL backend on a surface larger than every window tried; the frames are
// saved for review (vt_review/covers_*.png in the temporary folder).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "graphics/mkBack.h"
#include "support/renderedWorld.h"

namespace vt {
namespace {

// The offscreen window's events, with a size the test changes as a player resizing it would.
struct ResizableEvents : EventSource {
  explicit ResizableEvents(EventSource& inner) : inner(inner) {}
  std::vector<WindowEvent> poll() override { return inner.poll(); }
  int windowWidth() const override { return width; }
  int windowHeight() const override { return height; }
  EventSource& inner;
  int width = 640;
  int height = 852;
};

struct Blank : Scene {};

struct CoverWorld {
  CoverWorld() {
    engine.scenes().add("screen", [] { return std::make_unique<Blank>(); });
    engine.scenes().go("screen");
    engine.advance(1);
  }
  Platform resizable() {
    const Platform p = host.platform();
    return Platform{p.renderer, p.pictures, p.audio, p.system, events};
  }
  Group& view() { return *engine.scenes().view("screen"); }
  // Resizes the window and draws a frame; gives it in ARGB.
  sdl::SurfacePtr drawAt(int width, int height, const std::string& name) {
    events.width = width;
    events.height = height;
    engine.advance(engine.frameMs());
    engine.render();
    sdl::SurfacePtr shot = host.capture();
    sdl::SurfacePtr argb(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_Rect window{0, 0, width, height};
    sdl::SurfacePtr part(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_BlitSurface(argb.get(), &window, part.get(), nullptr);
    test::saveReview(*part, "vt_review", "covers_" + name);
    return part;
  }

  test::TempFolder documents;
  sdl::SdlPlatform host{test::offscreenOptions(documents, 1400, 1400)};
  ResizableEvents events{host.platform().events};
  Engine engine{resizable()};
};

// Pixels of the window that are not `colour`.
int otherThan(const SDL_Surface& frame, Uint32 colour) {
  int count = 0;
  for (int y = 0; y < frame.h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame.pixels) + y * frame.pitch);
    for (int x = 0; x < frame.w; ++x) count += row[x] != colour;
  }
  return count;
}

TEST(WindowCovers, FollowTheWindowThroughEveryShape) {
  const Color blue = constants::COLORS.BACK_BLUE;
  const struct {
    const char* what;
    std::function<void(CoverWorld&)> build;
  } screens[] = {
      {"backdrop", [&](CoverWorld& w) { mkBack(w.engine.mapping(), Scaling{}, w.view(), blue); }},
      // The game screen and the example viewer: the pale backdrop under a blue cover.
      {"cover",
       [&](CoverWorld& w) {
         mkBack(w.engine.mapping(), Scaling{}, w.view(), constants::COLORS.MENU_BACK);
         Rect& cover = w.view().add<Rect>(0, 0);
         cover.x = 160;
         cover.y = 213;
         cover.fill = rgba(blue);
         coverWindow(cover, w.engine.mapping());
       }},
      // A list's panel, from below its header down to the window's bottom edge, side to side.
      {"panel",
       [&](CoverWorld& w) {
         Rect& panel = w.view().add<Rect>(0, 0);
         panel.anchorY = 0;
         panel.x = 160;
         panel.y = -1000;  // above every window tried
         panel.fill = rgba(blue);
         coverWindow(panel, w.engine.mapping(), {.margin = 2, .toBottom = true});
       }},
  };
  const struct {
    const char* shape;
    int width, height;
  } shapes[] = {{"landscape", 1400, 700},
                {"portrait", 500, 1400},
                {"square", 1000, 1000},
                {"small", 200, 240}};
  for (const auto& screen : screens) {
    CoverWorld w;
    screen.build(w);
    for (const auto& shape : shapes) {
      SCOPED_TRACE(std::string(screen.what) + " in a " + shape.shape + " window");
      const sdl::SurfacePtr frame =
          w.drawAt(shape.width, shape.height, std::string(screen.what) + "_" + shape.shape);
      EXPECT_EQ(otherThan(*frame, test::opaque(blue)), 0);
    }
  }
}

}  // namespace
}  // namespace vt
