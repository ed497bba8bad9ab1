/*
 * Builds the app's long-lived objects over the engine and ties them together. The constructor
 * prepares the services, the start-up context, the loading scene and the key wiring; start() then
 * hands the launch record to the entry. When the loading sequence has filled the registry it calls
 * loaded(), which makes the widgets and the play scenes. Many of these objects refer to one
 * another, so the order of building and of tearing down matters.
 */
#include "startup/gameApp.h"

#include <cstdio>

#include "base/fatal.h"
#include "engine/particle_kit.h"
#include "foundation/backKey.h"
#include "graphics/graphicSheetsInterface.h"
#include "graphics/popupDialog.h"
#include "graphics/tileFont.h"
#include "menus/menuScene.h"
#include "model/appLinkTargets.h"
#include "model/dynamicLevelGameData.h"
#include "model/eventNames.h"
#include "model/staticLevelGameData.h"

namespace vt {

namespace {

// A string_view need not end in a null character, so the length is passed explicitly. The flush
// puts each line out at once, even when standard output is a pipe.
void printLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Display names for the event log, from the catalogue once it is loaded.
EventNames deferredNames(Globals& g) {
  // The event log gets these functions before the catalogue exists, so each call looks at
  // g.static_ afresh. Until it is set, the raw identifier serves as the name.
  return {
      [&g](const std::string& journey) {
        return g.static_ ? eventNames(*g.static_).journey(journey) : journey;
      },
      [&g](const std::string& journey, const std::string& level) {
        return g.static_ ? eventNames(*g.static_).level(journey, level) : level;
      },
      [&g](const std::string& journey, const std::string& level, const std::string& game) {
        return g.static_ ? eventNames(*g.static_).game(journey, level, game) : game;
      },
  };
}

// What a link may name, asked of the catalogue and the progress once both are loaded.
AppLinkTargets deferredTargets(Globals& g) {
  // real() dereferences both pointers, so each function below tests ready() first. Before loading
  // is done the answers are false or an empty string; a false from the locked test then does not
  // mean that the level is open.
  auto ready = [&g] { return g.static_ && g.dynamic; };
  auto real = [&g] { return appLinkTargets(*g.static_, *g.dynamic); };
  return {
      [=](const std::string& j) { return ready() && real().hasJourney(j); },
      [=](const std::string& j, const std::string& l) { return ready() && real().hasLevel(j, l); },
      [=](const std::string& j, const std::string& l) {
        return ready() && real().levelLocked(j, l);
      },
      [=](const std::string& j, const std::string& l) {
        return ready() ? real().requirements(j, l) : std::string();
      },
      [=](const std::string& j, const std::string& l, const std::string& game) {
        return ready() && real().hasGame(j, l, game);
      },
  };
}

}  // namespace

// Members are initialised in the order the class declares them, and later ones use earlier ones:
// files_ takes log_, events_ takes globals_ and scheduler_, and services_ bundles them at the end.
// Moving a declaration in the header changes this order.
GameApp::GameApp(Engine& engine, HttpClient& http, Plugins plugins, GameAppOptions options)
    : engine_(engine),
      http_(http),
      plugins_(plugins),
      options_(std::move(options)),
      console_(options_.console ? options_.console : printLine),
      log_([&engine] { return engine.nowMs(); }),
      files_(options_.resources, options_.documents, log_),
      layout_(engine.display().contentWidth, engine.display().contentHeight),
      scheduler_(engine.timers()),
      events_(std::make_unique<HttpEventLog>(http_, scheduler_, globals_, log_,
                                             options_.eventServer, engine_.system().deviceId(),
                                             deferredNames(globals_))),
      services_{engine_, globals_, files_, log_, layout_, scheduler_, *events_} {
  console_("Global space");
  appLinks_ =
      std::make_unique<AppLinks>(globals_, deferredTargets(globals_),
                                 menuLinkRouting(engine_.scenes(), globals_), scheduler_, log_);
  fb_ = std::make_unique<FbFuncs>(services_, plugins_.social, http_);
  context_ = std::make_unique<StartupContext>(StartupContext{
      .services = services_,
      .plugins = plugins_,
      .fb = *fb_,
      .links = *appLinks_,
      .console = console_,
      .alert =
          [this](AlertParams alert) {
            // The context exists before ui_ does, which loaded() fills. The push set-up's alert
            // comes after that point, because the loading sequence calls loaded() before it runs
            // the push set-up.
            if (!ui_) fatal("An alert before the registry is loaded: " + alert.text);
            showAlert(*ui_, std::move(alert));
          },
      .cancelRequests =
          [this] {
            events_->cancelPending();
            fb_->cancelPending();
          },
  });
  loading_ = std::make_unique<LoadingSequence>(*context_, [this] { loaded(); });
  entry_ = std::make_unique<Entry>(*context_);

  engine_.scenes().setAutoRecycle(true);
  engine_.random().seed(static_cast<std::uint32_t>(engine_.wallClock().nowSeconds()));
  engine_.scenes().add(kSplashScene, [this] {
    return std::make_unique<SplashScene>(*context_, *loading_, alive_, options_.splashRandom);
  });

  // Every key event of the engine goes to the one listener the game has installed.
  keyListener_ = engine_.input().addKeyListener([this](const KeyEvent& event) {
    // A phase other than Down is passed on as "up".
    return dispatchKey(globals_,
                       KeyInput{event.keyName, event.phase == KeyPhase::Down ? "down" : "up"});
  });
}

GameApp::~GameApp() {
  alive_.reset();
  engine_.input().removeKeyListener(keyListener_);
  // The scenes hold on to the registry and to the play scenes' contexts: they go first. The
  // registry's singletons hold on to the scheduler and the event log, so they go next.
  engine_.scenes().removeAll();
  // Its destructor reaches the registry through ui_, so it runs here while both still exist.
  playScenes_.reset();
  globals_.fscreen = nullptr;
  // The progress store was built over the catalogue, so it is released first.
  globals_.dynamic.reset();
  globals_.static_.reset();
  globals_.Particles.reset();
  entry_.reset();
  loading_.reset();
}

void GameApp::start(const std::optional<LaunchRecord>& launch) {
  entry_->run(launch);
}

void GameApp::loaded() {
  // The order is fixed: ui_ is built over *text_, and the play scenes keep a reference to *ui_.
  // The fonts and sprite sheets are dereferenced unchecked, so the loading sequence must have set
  // them before it calls this.
  text_.emplace(*globals_.TextVarlin, layout_);
  ui_.emplace(WidgetContext{services_, *globals_.gsi, *text_});
  addPopupDialog(engine_.scenes(), *ui_);
  playScenes_ = std::make_unique<PlayScenes>(*context_, *ui_);
  if (onLoaded_) onLoaded_(*this);
}

}  // namespace vt
