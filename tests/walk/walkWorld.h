#pragma once
// The whole program from start-up on the real scenes: the shipped content, a documents folder
// that outlives one start, scripted plug-ins and a scripted HTTP client, on the headless engine
// or on SDL drawing offscreen at 640 x 852 for pictures, and a player's finger (PlayDriver) on
// the engine's input.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/headless/headless.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_platform.h"
#include "startup/gameApp.h"
#include "support/fakePlugins.h"
#include "support/fake_http_client.h"
#include "support/headlessOrOffscreen.h"
#include "support/playDriver.h"

namespace vt::test {

struct WalkWorld {
  explicit WalkWorld(const std::filesystem::path& documents, bool offscreen = false)
      : host(offscreen, documents) {
    GameAppOptions options;
    options.resources = VT_SOURCE_RESOURCES;
    options.documents = documents;
    options.console = [this](std::string_view line) { console.emplace_back(line); };
    app = std::make_unique<GameApp>(engine, http, fakes.plugins(), std::move(options));
    finger.emplace(engine, app->layout());
  }
  ~WalkWorld() { app.reset(); }

  // Starts the program and waits past loading and the hand-over to the menu.
  void start() {
    app->start(std::nullopt);
    engine.advance(4000);
  }
  std::optional<std::string> scene() { return engine.scenes().current(); }
  Globals& globals() { return app->globals(); }
  // Taps a text shown and lets `ms` pass; false when the text is not shown.
  bool tapText(const std::string& text, double ms = 1000) {
    const bool tapped = finger->tapText(text);
    engine.advance(ms);
    return tapped;
  }

  // Draws the frame and saves it as <folder>/<name>.png (offscreen worlds only).
  void savePicture(const std::filesystem::path& folder, const std::string& name) {
    if (!host.sdl) return;
    engine.render();
    sdl::SurfacePtr shot = host.sdl->capture();
    std::filesystem::create_directories(folder);
    sdl::savePng(*shot, (folder / (name + ".png")).string());
  }

  HeadlessOrOffscreen host;
  Engine engine{host.platform(), fixedClock()};
  FakeHttpClient http;
  FakePlugins fakes;
  std::vector<std::string> console;
  std::unique_ptr<GameApp> app;
  std::optional<PlayDriver> finger;
};

}  // namespace vt::test
