// Cost of one engine frame with a busy screen: 300 display objects (groups of tiles, pictures,
// sprites and shapes), a third of them moving under transitions, then the draw list; and the
// same frame with 2,000 live particles of four emitters on top.
// Run: build/default/bench/bench_engine_frame

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/headless.h"
#include "engine/image.h"
#include "engine/particle_kit.h"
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

// Four fireworks-like emitters, each keeping 500 particles alive (100 a second for 5 s), updated
// by a per-frame listener as the game's celebrations do.
struct BusyScreenWithParticles : BusyScreen {
  static constexpr int kEmitters = 4;

  BusyScreenWithParticles() {
    host.pictures.add("images/flare.png", 64, 64);
    vt::ParticleType spark;
    spark.picture = "images/flare.png";
    spark.width = spark.height = 64;
    spark.lifeMs = 5000;
    spark.shape = vt::EmissionShape::Disc;
    spark.shapeRadius = 20;
    spark.blend = vt::BlendMode::Add;
    spark.colorChange = {-0.1, -0.1, -0.1, 0};
    spark.speed = 20;
    spark.speedVariation = 20;
    spark.speedChange = -0.1;
    spark.directionVariation = 360;
    spark.weight = 0.001;
    spark.alphaStart = 0;
    spark.fadeInSpeed = 2;
    spark.fadeOutSpeed = -0.1;
    spark.fadeOutDelayMs = 500;
    spark.scaleStart = 0.1;
    spark.scaleVariation = 0.2;
    spark.scaleInSpeed = 0.5;
    spark.rotationVariation = 360;
    spark.rotationChange = 30;
    spark.facesTravel = true;
    kit.defineType("Spark", spark);
    for (int i = 0; i < kEmitters; ++i) {
      const std::string name = "E" + std::to_string(i);
      engine.stage().insert(kit.createEmitter(name, 60.0 + 70 * i, 200));
      kit.attach(name, "Spark", 100, 0, 0);
      kit.start(name);
    }
    engine.timers().onFrame([this](double) { kit.update(); });
    engine.advance(5000);  // to the steady state
  }

  vt::ParticleKit kit{engine};
};

void BM_FrameWith2000Particles(benchmark::State& state) {
  BusyScreenWithParticles screen;
  for (auto _ : state) {
    screen.engine.advance(screen.engine.frameMs());
    screen.engine.buildDrawList(screen.list);
    benchmark::DoNotOptimize(screen.list.size());
  }
  state.counters["items"] = static_cast<double>(screen.list.size());
  state.counters["particles"] = static_cast<double>(screen.kit.world().liveParticles());
}
BENCHMARK(BM_FrameWith2000Particles)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
