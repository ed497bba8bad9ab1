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
  BusyScreen() {
    vt::Rect& backdrop = engine.stage().add<vt::Rect>(320, 426);
    backdrop.x = 160;
    backdrop.y = 213;
    backdrop.fill = {0.23, 0.35, 0.6, 1};
    bench::addBusyObjects(engine, engine.stage(), vt::wholePicture(tilePicture(host.pictures())));
  }

  vt::sdl::SdlPlatform host{bench::offscreen()};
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

// The software drawing alone, of a draw list made once.
void BM_SoftwareDrawOnly640x852(benchmark::State& state) {
  BusyScreen screen;
  screen.engine.advance(500);  // the moving third half-way through a turn
  vt::DrawList list;
  screen.engine.buildDrawList(list);
  vt::Renderer& renderer = screen.host.platform().renderer;
  for (auto _ : state) renderer.render(list, screen.engine.mapping());
  state.counters["items"] = static_cast<double>(list.size());
}
BENCHMARK(BM_SoftwareDrawOnly640x852)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
