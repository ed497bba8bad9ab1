// Cost of drawing one busy frame with SDL's software renderer into an offscreen 640 x 852 surface
// (content scale 2): the engine benchmark's screen of 300 display objects (groups of tiles,
// pictures, sprites and shapes), a third of them moving and turning under transitions.
// Run: build/default/bench/bench_sdl_render

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/shapes.h"
#include "engine/sprite.h"

namespace {

vt::sdl::SdlPlatformOptions offscreen() {
  vt::sdl::SdlPlatformOptions options;
  options.width = 640;
  options.height = 852;
  options.offscreen = true;
  options.documents = std::filesystem::temp_directory_path();
  return options;
}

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
  static constexpr int kObjects = 300;

  BusyScreen() {
    vt::Group& view = engine.stage();
    vt::Rect& backdrop = view.add<vt::Rect>(320, 426);
    backdrop.x = 160;
    backdrop.y = 213;
    backdrop.fill = {0.23, 0.35, 0.6, 1};
    const vt::PictureRegion tile = vt::wholePicture(tilePicture(host.pictures()));
    int made = 0;
    while (made < kObjects) {
      vt::Group& row = view.add<vt::Group>();  // 1 group + 9 children per row
      row.y = (made / 10) * 12.0;
      ++made;
      for (int i = 0; i < 9 && made < kObjects; ++i, ++made) {
        vt::DisplayObject* object = nullptr;
        switch (made % 4) {
          case 0:
            object = &row.add<vt::Image>(tile, 34, 34);
            break;
          case 1: {
            auto& rect = row.add<vt::Rect>(34, 34, 8);
            rect.fill = {0.44, 0.78, 0.22, 1};
            rect.stroke = {0, 0, 0, 1};
            rect.strokeWidth = 1;
            object = &rect;
            break;
          }
          case 2: {
            auto& circle = row.add<vt::Circle>(10);
            circle.fill = {1, 0.16, 0.16, 0.8};
            object = &circle;
            break;
          }
          default: {
            vt::SpriteSequence seq{{tile, tile, tile}, 300, 0, vt::LoopDirection::Bounce};
            auto& sprite = row.add<vt::Sprite>(seq, engine.timers());
            sprite.play();
            object = &sprite;
          }
        }
        object->x = i * 35.0;
        if (made % 3 == 0) keepMoving(*object);
      }
    }
  }

  void keepMoving(vt::DisplayObject& object) {
    vt::Ref<vt::DisplayObject> ref = object.ref();
    engine.transitions().to(
        object, {.x = object.x + 20, .rotation = 360},
        {.time = 1000, .easing = vt::Easing::InOutSine, .onComplete = [this, ref] {
           if (vt::DisplayObject* o = ref.get()) {
             o->x -= 20;
             o->rotation = 0;
             keepMoving(*o);
           }
         }});
  }

  vt::sdl::SdlPlatform host{offscreen()};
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
