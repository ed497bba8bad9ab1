#pragma once
// The whole app over the headless engine, the shipped content, a temporary documents folder,
// scripted plug-ins and a scripted HTTP client, with a stand-in scene "menu" that does what the
// menus do with a pending link when it is built.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/headless/headless.h"
#include "startup/gameApp.h"
#include "support/fakePlugins.h"
#include "support/fake_http_client.h"
#include "support/tempFolder.h"

namespace vt::test {

class StandInMenu : public Scene {
 public:
  explicit StandInMenu(GameApp& app, std::optional<std::string>& routed)
      : app_(app), routed_(routed) {}
  void create(SceneEvent&) override {
    Globals& g = app_.globals();
    g.menuCreated = kMenuScene;
    if (g.vt_appStartUrl) routed_ = app_.appLinks().processUrl(*g.vt_appStartUrl);
  }

 private:
  GameApp& app_;
  std::optional<std::string>& routed_;
};

struct StartupWorld {
  // documentsFolder: the player's folder, kept from an earlier start; a fresh one when empty.
  explicit StartupWorld(const std::string& platform = "simulator",
                        SplashScene::RandomInt random = {},
                        std::filesystem::path documentsFolder = {})
      : host(320, 426, platform) {
    GameAppOptions options;
    options.resources = VT_SOURCE_RESOURCES;
    options.documents = documentsFolder.empty() ? documents.path() : documentsFolder;
    options.console = [this](std::string_view line) { console.emplace_back(line); };
    options.splashRandom = std::move(random);
    app = std::make_unique<GameApp>(engine, http, fakes.plugins(), std::move(options));
    // The stand-in takes the place of the real menu scene once loading has registered it.
    app->onLoaded([this](GameApp&) {
      engine.scenes().add(kMenuScene,
                          [this] { return std::make_unique<StandInMenu>(*app, menuRoute); });
    });
  }
  ~StartupWorld() { app.reset(); }

  bool said(const std::string& line) const {
    for (const std::string& l : console) {
      if (l == line) return true;
    }
    return false;
  }
  std::optional<std::string> scene() { return engine.scenes().current(); }
  Globals& globals() { return app->globals(); }
  // Past the 1000 ms wait: the loading sequence has run.
  void startAndLoad(const std::optional<LaunchRecord>& launch = std::nullopt) {
    app->start(launch);
    engine.advance(SplashScene::kLoadDelayMs);
  }

  TempFolder documents;
  HeadlessPlatform host;
  Engine engine{host.platform()};
  FakeHttpClient http;
  FakePlugins fakes;
  std::vector<std::string> console;
  std::optional<std::string> menuRoute;
  std::unique_ptr<GameApp> app;
};

}  // namespace vt::test
