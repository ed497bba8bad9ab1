// Cost of one engine frame with a busy screen: 300 display objects (groups of tiles, pictures,
// sprites and shapes), a third of them moving under transitions, then the draw list.
// Run: build/default/bench/bench_engine_frame

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/engine.h"
#include "engine/headless.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/sprite.h"

namespace {

struct BusyScreen {
  static constexpr int kObjects = 300;

  BusyScreen() {
    vt::Group& view = engine.stage();
    const vt::PictureRegion tile{1, {0, 0, 48, 48}, 48, 48, {0, 0, 48, 48}};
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
          case 1:
            object = &row.add<vt::Rect>(34, 34, 8);
            break;
          case 2:
            object = &row.add<vt::Circle>(10);
            break;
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

  vt::HeadlessPlatform host;
  vt::Engine engine{host.platform()};
  vt::DrawList list;
};

void BM_FrameUpdateAndDrawList(benchmark::State& state) {
  BusyScreen screen;
  for (auto _ : state) {
    screen.engine.advance(screen.engine.frameMs());
    screen.engine.buildDrawList(screen.list);
    benchmark::DoNotOptimize(screen.list.size());
  }
  state.counters["items"] = static_cast<double>(screen.list.size());
}
BENCHMARK(BM_FrameUpdateAndDrawList)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
