#pragma once
// The running game: the registry and everything the app owns around it (debug log, folders,
// layout, the engine scheduler, the event log, the app links, the social-network functions),
// the key wiring from the engine to the one installed key listener, and start-up itself. A test
// makes one over a headless engine with scripted plug-ins and a fake HTTP client; the program
// makes one over the SDL backend and the offline plug-ins.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/http_client.h"
#include "foundation/appLinks.h"
#include "foundation/dbug.h"
#include "foundation/engineScheduler.h"
#include "foundation/files.h"
#include "foundation/globals.h"
#include "foundation/httpEventLog.h"
#include "foundation/scaling.h"
#include "foundation/services.h"
#include "graphics/textFactories.h"
#include "graphics/widgetContext.h"
#include "plugins/offlinePlugins.h"
#include "social/fbFuncs.h"
#include "startup/entry.h"
#include "startup/loadingSequence.h"
#include "startup/playScenes.h"
#include "startup/splashScene.h"

namespace vt {

struct GameAppOptions {
  std::filesystem::path resources;
  std::filesystem::path documents;
  std::string eventServer = VT_EVENT_SERVER;
  // Console lines; standard output when empty.
  std::function<void(std::string_view)> console{};
  // The loading scene's random draws; the engine's generator when empty.
  SplashScene::RandomInt splashRandom{};
};

class GameApp {
 public:
  GameApp(Engine& engine, HttpClient& http, Plugins plugins, GameAppOptions options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Runs the entry with the launch record.
  void start(const std::optional<LaunchRecord>& launch);

  // Runs once the loading sequence has filled the registry and the play scenes are registered.
  void onLoaded(std::function<void(GameApp&)> fn) { onLoaded_ = std::move(fn); }

  Engine& engine() { return engine_; }
  HttpClient& http() { return http_; }
  Plugins plugins() { return plugins_; }
  Globals& globals() { return globals_; }
  const Files& files() const { return files_; }
  const DebugLog& log() const { return log_; }
  const Scaling& layout() const { return layout_; }
  Scheduler& scheduler() { return scheduler_; }
  EventLog& events() { return *events_; }
  // The services bundle every layer is handed.
  const Services& services() const { return services_; }
  AppLinks& appLinks() { return *appLinks_; }
  FbFuncs& fb() { return *fb_; }
  Entry& entry() { return *entry_; }
  LoadingSequence& loading() { return *loading_; }
  StartupContext& context() { return *context_; }
  // The shared widgets' context; there once loading is done.
  const WidgetContext* ui() const { return ui_ ? &*ui_ : nullptr; }
  // The menu, game and viewer scenes; there once loading is done.
  PlayScenes* playScenes() { return playScenes_.get(); }

 private:
  void loaded();

  Engine& engine_;
  HttpClient& http_;
  Plugins plugins_;
  GameAppOptions options_;
  std::function<void(std::string_view)> console_;
  DebugLog log_;
  Files files_;
  Scaling layout_;
  Globals globals_;
  EngineScheduler scheduler_;
  std::unique_ptr<HttpEventLog> events_;
  Services services_;
  std::unique_ptr<AppLinks> appLinks_;
  std::unique_ptr<FbFuncs> fb_;
  std::unique_ptr<StartupContext> context_;
  std::unique_ptr<LoadingSequence> loading_;
  std::unique_ptr<Entry> entry_;
  std::optional<TextFactories> text_;
  std::optional<WidgetContext> ui_;
  std::unique_ptr<PlayScenes> playScenes_;
  KeyListenerId keyListener_;
  std::function<void(GameApp&)> onLoaded_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vt
