// Cost of one engine frame with a busy screen: 300 display objects (groups of tiles, pictures,
// sprites and shapes), a third of them moving under transitions, then the draw list; and the
// same frame with 2,000 live particles of four emitters on top.
// Run: build/default/bench/bench_engine_frame

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "busy_screen.h"
#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/particle_kit.h"

namespace {

struct BusyScreen {
  BusyScreen() {
    const vt::PictureRegion tile{1, {0, 0, 48, 48}, 48, 48, {0, 0, 48, 48}};
    bench::addBusyObjects(engine, engine.stage(), tile);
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
      std::string name = "E";
      name += std::to_string(i);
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
