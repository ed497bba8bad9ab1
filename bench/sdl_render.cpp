// Cost of drawing one busy frame with SDL's software renderer into an offscreen 640 x 852 surface
// (content scale 2): the engine benchmark's screen of 300 display objects (groups of tiles,
// pictures, sprites and shapes), a third of them moving and turning under transitions.
// Run: build/default/bench/bench_sdl_render

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "busy_screen.h"
#include "engine/engine.h"
#include "engine/sdl/sdl_platform.h"
#include "offscreen.h"

namespace {

// A 48 x 48 tile picture with a transparent margin, as the letter tiles have.
vt::Picture tilePicture(vt::sdl::SdlPictures& pictures) {
  vt::sdl::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(surface.get(), nullptr, 0x00000000);
  const SDL_Rect face{2, 2, 44, 44};
  SDL_FillRect(surface.get(), &face, 0xFFFFCC00);
  return *pictures.add(*surface);
}

struct BusyScreen {
  explicit BusyScreen(vt::sdl::SdlRendererOptions renderer = {}) : host(options(renderer)) {
    vt::Rect& backdrop = engine.stage().add<vt::Rect>(320, 426);
    backdrop.x = 160;
    backdrop.y = 213;
    backdrop.fill = {0.23, 0.35, 0.6, 1};
    bench::addBusyObjects(engine, engine.stage(), vt::wholePicture(tilePicture(host.pictures())));
  }

  static vt::sdl::SdlPlatformOptions options(vt::sdl::SdlRendererOptions renderer) {
    vt::sdl::SdlPlatformOptions o = bench::offscreen();
    o.renderer = renderer;
    return o;
  }

  vt::sdl::SdlPlatform host;
  vt::Engine engine{host.platform()};
};

// Update, draw list and software drawing of one frame.
void BM_SoftwareFrame640x852(benchmark::State& state) {
  BusyScreen screen;
  for (auto _ : state) {
    screen.engine.advance(screen.engine.frameMs());
    screen.engine.render();
  }
}
BENCHMARK(BM_SoftwareFrame640x852)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The software drawing alone, of a draw list made once with the moving third part-way through
// a turn; drawn again each time as after the window was uncovered. Argument 1: rounded shapes
// drawn from cached pictures (as the program does), 0: every shape drawn afresh.
void BM_SoftwareDrawOnly640x852(benchmark::State& state) {
  BusyScreen screen({.skipUnchangedFrames = true, .cacheShapes = state.range(0) != 0});
  screen.engine.advance(250);
  vt::DrawList list;
  screen.engine.buildDrawList(list);
  vt::sdl::SdlRenderer& renderer = screen.host.renderer();
  for (auto _ : state) {
    renderer.redrawNextFrame();
    renderer.render(list, screen.engine.mapping());
  }
  state.counters["items"] = static_cast<double>(list.size());
}
BENCHMARK(BM_SoftwareDrawOnly640x852)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A still screen: the busy screen with nothing moving, its frames run as the program runs them
// (update, draw list, draw). "drawn" counts the frames actually drawn and presented out of
// "frames"; with frames like the last left out it is the first one only.
void BM_IdleFrames640x852(benchmark::State& state) {
  BusyScreen screen({.skipUnchangedFrames = state.range(0) != 0, .cacheShapes = true});
  // Everything stops where it is.
  vt::Group& stage = screen.engine.stage();
  for (std::size_t row = 0; row < stage.numChildren(); ++row) {
    if (auto* group = dynamic_cast<vt::Group*>(&stage.child(row))) {
      for (std::size_t i = 0; i < group->numChildren(); ++i) {
        screen.engine.transitions().cancel(group->child(i));
      }
    }
  }
  double frames = 0;
  double drawn = 0;
  for (auto _ : state) {
    screen.engine.frame();
    ++frames;
    if (screen.host.renderer().takeNewFrame()) ++drawn;
  }
  state.counters["frames"] = frames;
  state.counters["drawn"] = drawn;
}
BENCHMARK(BM_IdleFrames640x852)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
