// Cost of the Fireworks and Sparkles celebrations at their busiest frame (the frame with the
// most live particles of a seeded run): the frame's update (timers, transitions, the effect's
// per-frame step and the particle update) with the draw-list build, and the same frame drawn
// by SDL's software renderer into an offscreen 640 x 852 surface (content scale 2). Each
// repetition replays the run up to that frame and times that one frame; the median is the
// figure to read.
// Run: build/default/bench/bench_celebrationFrame

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/engine.h"
#include "engine/particle_kit.h"
#include "engine/sdl/sdl_platform.h"
#include "foundation/dbug.h"
#include "foundation/engineScheduler.h"
#include "foundation/files.h"
#include "foundation/scaling.h"
#include "game/animationStore.h"
#include "game/celebrationEffects.h"
#include "graphics/graphicSheetsInterface.h"
#include "graphics/mkBack.h"
#include "graphics/particleTypes.h"
#include "offscreen.h"

namespace {

using Clock = std::chrono::steady_clock;

struct CelebrationScreen {
  explicit CelebrationScreen(bool withFireworks) {
    defineParticleTypes(kit, files, layout);
    kit.freeze();
    vt::mkBack(engine.mapping(), layout, view);
    if (withFireworks) {
      const double d = effects.FlyingTile("GS", 3, 0, &view, &store);
      effects.Fireworks(0, d, &view, &store);
    } else {
      const double d = effects.BouncingTile("GS", 4, 0, &view, &store, true);
      effects.Sparkles(0, d, &view, &store);
    }
  }

  vt::sdl::SdlPlatform host{bench::offscreen()};
  vt::Engine engine{host.platform(),
                    vt::EngineOptions{.display = {}, .seed = 7, .wallSeconds = {}}};
  vt::DebugLog log{[] { return 0.0; }, false};
  vt::Files files{VT_SOURCE_RESOURCES, std::filesystem::temp_directory_path(), log};
  vt::Scaling layout;
  vt::GraphicSheetsInterface gsi{files, engine.pictures(), engine.timers()};
  vt::ParticleKit kit{engine};
  vt::AnimationStore store{engine};
  vt::Globals globals;
  vt::EngineScheduler scheduler{engine.timers()};
  vt::SilentEventLog events;
  vt::Services services{engine, globals, files, log, layout, scheduler, events};
  vt::CelebrationEffects effects{services, gsi, kit};
  vt::Group& view = engine.stage().add<vt::Group>();
  vt::DrawList list;
};

// The number of frames before the busiest one, found once per effect.
int busiestFrame(bool withFireworks) {
  static std::map<bool, int> found;
  if (auto it = found.find(withFireworks); it != found.end()) return it->second;
  CelebrationScreen s(withFireworks);
  int best = 0;
  std::size_t most = 0;
  for (int frame = 0; frame < 300; ++frame) {
    s.engine.advance(s.engine.frameMs());
    if (s.kit.world().liveParticles() > most) {
      most = s.kit.world().liveParticles();
      best = frame;
    }
  }
  return found[withFireworks] = best;
}

void frameAtPeak(benchmark::State& state, bool withFireworks, bool software) {
  const int before = busiestFrame(withFireworks);
  for (auto _ : state) {
    CelebrationScreen s(withFireworks);
    for (int i = 0; i < before; ++i) s.engine.advance(s.engine.frameMs());
    // The frame before is drawn too, so the renderer is warm as it is in play.
    if (software) s.engine.render();
    const auto start = Clock::now();
    if (software) {
      s.engine.advance(s.engine.frameMs());
      s.engine.render();
    } else {
      s.engine.advance(s.engine.frameMs());
      s.engine.buildDrawList(s.list);
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (software) s.engine.buildDrawList(s.list);
    state.counters["particles"] = static_cast<double>(s.kit.world().liveParticles());
    state.counters["drawItems"] = static_cast<double>(s.list.size());
    // The window pixels the frame's items cover, overlaps counted each time.
    double pixels = 0;
    const double scale = s.engine.mapping().scale;
    for (const vt::DrawItem& item : s.list.items()) {
      const vt::Affine& t = item.transform;
      pixels += std::abs(t.a * t.d - t.b * t.c) * item.box.width * item.box.height * scale * scale;
    }
    state.counters["pixels"] = pixels;
  }
}

void BM_FireworksUpdateAndDrawList(benchmark::State& state) {
  frameAtPeak(state, true, false);
}
void BM_FireworksSoftwareFrame640x852(benchmark::State& state) {
  frameAtPeak(state, true, true);
}
void BM_SparklesUpdateAndDrawList(benchmark::State& state) {
  frameAtPeak(state, false, false);
}
void BM_SparklesSoftwareFrame640x852(benchmark::State& state) {
  frameAtPeak(state, false, true);
}

#define VT_PEAK_BENCH(fn)          \
  BENCHMARK(fn)                    \
      ->UseManualTime()            \
      ->Iterations(1)              \
      ->Repetitions(15)            \
      ->ReportAggregatesOnly(true) \
      ->Unit(benchmark::kMillisecond)

VT_PEAK_BENCH(BM_FireworksUpdateAndDrawList);
VT_PEAK_BENCH(BM_FireworksSoftwareFrame640x852);
VT_PEAK_BENCH(BM_SparklesUpdateAndDrawList);
VT_PEAK_BENCH(BM_SparklesSoftwareFrame640x852);

}  // namespace

BENCHMARK_MAIN();
