/*
 * Records the launch link, listens for later ones and moves to the loading scene once. On a device
 * the social plug-in's answer and a timeout both lead to goToSplash(), where splashStarted_ lets
 * the first through and turns the other away. Links that reach the running game go through
 * applicationOpen(), which keeps one pending link in the registry.
 */
#include "startup/entry.h"

namespace vt {

Entry::Entry(StartupContext& context) : ctx_(context) {}

Entry::~Entry() {
  *alive_ = false;
  if (systemListener_ != 0) ctx_.services.engine.removeSystemListener(systemListener_);
  ctx_.services.scheduler.cancel(initTimeout_);
  ctx_.services.scheduler.cancel(route_);
}

void Entry::run(const std::optional<LaunchRecord>& launch) {
  // The engine's audio has no mix modes to choose: the game's sounds always mix with others.
  Globals& g = ctx_.services.globals;
  g.vt_appStartType = "COLD";
  g.vt_appStartPlatform.reset();
  g.vt_appStartUrl.reset();
  if (const auto link = captureLink(launch)) {
    g.vt_appStartPlatform = link->platform;
    g.vt_appStartUrl = link->url;
    ctx_.console("App (" + link->platform + ") - Cold start, app links url: " + link->url);
  } else {
    ctx_.console("App - Cold Start, regular");
  }

  systemListener_ = ctx_.services.engine.onSystemEvent([this](const SystemEvent& event) {
    if (event.type != SystemEventType::ApplicationOpen) return;
    // The engine hands the link over as one address; on Android it is the intent's.
    LaunchRecord record;
    // An empty address leaves both fields unset, so captureLink() finds no link and the event
    // counts as a regular resume.
    if (!event.url.empty()) {
      if (ctx_.services.engine.system().platform() == "android") {
        record.androidIntentUrl = event.url;
      } else {
        record.url = event.url;
      }
    }
    applicationOpen(record);
  });

  ctx_.services.engine.system().hideStatusBar();

  if (!ctx_.onDevice()) {
    goToSplash();
    return;
  }
  // The plug-in may keep this callback longer than the entry lives, so it checks alive_ before
  // touching this. The timers need no such check, as the destructor cancels them.
  ctx_.plugins.social.init([this, alive = std::weak_ptr<bool>(alive_)] {
    if (!alive.expired()) goToSplash();
  });
  // If init() answers before it returns, this timer is still armed afterwards; when it fires,
  // splashStarted_ is already set, so it prints nothing and changes no scene.
  initTimeout_ = ctx_.services.scheduler.after(kSocialInitTimeoutMs, [this] {
    initTimeout_ = 0;
    if (!splashStarted_) ctx_.console("Social network set-up did not answer, starting without it");
    goToSplash();
  });
}

void Entry::goToSplash() {
  if (splashStarted_) return;
  splashStarted_ = true;
  ctx_.services.scheduler.cancel(initTimeout_);
  initTimeout_ = 0;
  ctx_.services.engine.scenes().go(kSplashScene);
}

void Entry::applicationOpen(const std::optional<LaunchRecord>& record) {
  Globals& g = ctx_.services.globals;
  if (g.vt_appStartUrl) return;  // an earlier link is still pending
  g.vt_appStartType = "RESUME";
  const auto link = captureLink(record);
  if (!link) {
    ctx_.console("App - Resume, regular");
    return;
  }
  ctx_.console("App (" + link->platform + ") - Resume, app links url: " + link->url);
  // Returns before the link is stored, so such a redirect does not take the pending slot from a
  // later link.
  if (link->url.starts_with("fb")) {
    ctx_.console("Facebook redirect, ignore");
    return;
  }
  g.vt_appStartPlatform = link->platform;
  g.vt_appStartUrl = link->url;
  if (!g.menuCreated) return;  // the menu scene takes it when it is built
  ctx_.services.scheduler.cancel(route_);
  route_ = ctx_.services.scheduler.after(kRouteDelayMs, [this] {
    route_ = 0;
    // Read again when the timer fires, since the link may have been taken during the delay.
    if (ctx_.services.globals.vt_appStartUrl)
      ctx_.links.gotoUrl(*ctx_.services.globals.vt_appStartUrl);
  });
}

}  // namespace vt
