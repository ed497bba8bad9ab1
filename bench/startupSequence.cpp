// The whole loading sequence of start-up on the shipped resources (settings stores, word list,
// catalogue, progress, sprite sheets and their pictures, particle types, tile-font charsets and
// sounds) through the SDL backend offscreen, timed beside a plain read of the same files plus
// the PNG and MP3 decoding of the same pictures and sounds, alternately in the same run. The
// "ratio" counter is sequence time / read-and-decode time; the goal is at most 2.
// Run by hand: build/default/bench/bench_startupSequence

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_platform.h"
#include "offscreen.h"
#include "startup/gameApp.h"

namespace {

using namespace vt;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Asks nothing of the network: the progress store's first-start record goes nowhere.
class NoNetwork : public HttpClient {
 public:
  HttpRequestId get(const std::string&, std::chrono::milliseconds, HttpCallback) override {
    return ++id_;
  }
  HttpRequestId download(const std::string&, const std::filesystem::path&,
                         std::chrono::milliseconds, std::size_t, HttpCallback) override {
    return ++id_;
  }
  bool cancel(HttpRequestId) override { return false; }
  void poll() override {}

 private:
  HttpRequestId id_ = 0;
};

// The SDL backends, noting which files the sequence loads.
class RecordingPictures : public PictureBackend {
 public:
  explicit RecordingPictures(PictureBackend& real) : real_(real) {}
  std::optional<Picture> load(const std::string& path) override {
    paths.insert(path);
    return real_.load(path);
  }
  void unload(TextureId texture) override { real_.unload(texture); }
  std::set<std::string> paths;

 private:
  PictureBackend& real_;
};

class RecordingAudio : public AudioBackend {
 public:
  explicit RecordingAudio(AudioBackend& real) : real_(real) {}
  std::optional<SoundId> load(const std::string& path) override {
    paths.insert(path);
    return real_.load(path);
  }
  std::optional<ChannelId> play(SoundId s, PlayOptions o) override { return real_.play(s, o); }
  void fadeOut(ChannelId c, double ms) override { real_.fadeOut(c, ms); }
  void stop(ChannelId c) override { real_.stop(c); }
  void stopAll() override { real_.stopAll(); }
  void setMasterVolume(double v) override { real_.setMasterVolume(v); }
  double masterVolume() const override { return real_.masterVolume(); }
  std::optional<double> durationMs(SoundId s) const override { return real_.durationMs(s); }
  void update(double nowMs) override { real_.update(nowMs); }
  std::set<std::string> paths;

 private:
  AudioBackend& real_;
};

std::size_t readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str().size();
}

double seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

struct Bench {
  fs::path documents = fs::temp_directory_path() / "vt-bench-startup";
  sdl::SdlPlatform host{options()};
  RecordingPictures pictures{host.pictures()};
  RecordingAudio audio{host.audio()};
  NoNetwork http;

  sdl::SdlPlatformOptions options() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fs::remove_all(documents);
    fs::create_directories(documents);
    return bench::offscreen(documents);
  }

  // A fresh engine and app, so that every picture is decoded again; the stores and the
  // sequence are what is timed.
  struct Run {
    Run(Bench& b, const Platform& real)
        : engine(Platform{real.renderer, b.pictures, b.audio, real.system, real.events}),
          plugins(engine.timers(), "bench"),
          app(engine, b.http, plugins.plugins(),
              {.resources = VT_SOURCE_RESOURCES,
               .documents = b.documents,
               .console = [](std::string_view) {},
               .splashRandom = {}}) {}
    void load() {
      openSettingsStores(app.services());
      app.loading().run();
      benchmark::DoNotOptimize(app.globals().gsi.get());
    }
    Engine engine;
    OfflinePlugins plugins;
    GameApp app;
  };
  std::unique_ptr<Run> prepare() { return std::make_unique<Run>(*this, host.platform()); }

  // Every file the sequence reads, and the pictures and sounds it decodes.
  std::vector<fs::path> filesRead() const {
    std::vector<fs::path> paths;
    const fs::path root = VT_SOURCE_RESOURCES;
    for (const auto& entry : fs::recursive_directory_iterator(root / "data/GRIDS")) {
      if (entry.is_regular_file()) paths.push_back(entry.path());
    }
    paths.push_back(root / "dict/quorvel.txt");
    for (const auto& entry : fs::directory_iterator(root / "image_sheets")) {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() == ".json" && name.find('@') == std::string::npos) {
        paths.push_back(entry.path());
      }
    }
    paths.push_back(root / "fonts/yellow_tiles.json");
    for (const auto& entry : fs::directory_iterator(documents)) paths.push_back(entry.path());
    return paths;
  }

  void readAndDecode(const std::vector<fs::path>& files) {
    std::size_t bytes = 0;
    for (const fs::path& path : files) bytes += readBytes(path);
    for (const std::string& path : pictures.paths) {
      bytes += readBytes(path);
      benchmark::DoNotOptimize(sdl::loadPicture(path).get());
    }
    for (const std::string& path : audio.paths) {
      bytes += readBytes(path);
      benchmark::DoNotOptimize(host.audio().load(path));
    }
    benchmark::DoNotOptimize(bytes);
  }
};

void loadingSequenceAgainstReadAndDecode(benchmark::State& state) {
  static Bench bench;
  bench.prepare()->load();  // the first start writes the progress; later ones read it
  const std::vector<fs::path> files = bench.filesRead();
  std::vector<double> readTimes;
  std::vector<double> loadTimes;
  for (auto _ : state) {
    const auto start = Clock::now();
    bench.readAndDecode(files);
    const auto read = Clock::now();
    state.PauseTiming();
    auto run = bench.prepare();
    state.ResumeTiming();
    const auto begun = Clock::now();
    run->load();
    const auto loaded = Clock::now();
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
    readTimes.push_back(seconds(read - start));
    loadTimes.push_back(seconds(loaded - begun));
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  const double readMs = median(readTimes) * 1e3;
  const double loadMs = median(loadTimes) * 1e3;
  state.counters["read_decode_ms"] = readMs;
  state.counters["sequence_ms"] = loadMs;
  state.counters["ratio"] = readMs > 0 ? loadMs / readMs : 0;
  state.counters["pictures"] = static_cast<double>(bench.pictures.paths.size());
  state.counters["sounds"] = static_cast<double>(bench.audio.paths.size());
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(loadingSequenceAgainstReadAndDecode)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

BENCHMARK_MAIN();
