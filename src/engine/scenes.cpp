/*
 * Moves named scenes through their life and keeps one overlay apart from them. go() makes the
 * target if needed, fires will-hide and will-show, then finishes at once or lets two chained
 * timers carry the fade; finishChange() ends both paths and replays the requests queued in
 * waiting_ meanwhile. Overlays take another path: hideOverlay() leads to buryOverlay(), which
 * parks them until a timer runs flushGraveyard(), and overlayGeneration_ lets a delayed overlay
 * callback notice that it is outdated.
 */
#include "engine/scenes.h"

#include <algorithm>

#include "base/fatal.h"

namespace vt {

namespace {

const std::any kNoParams;

void fire(Scene& scene, void (Scene::*handler)(SceneEvent&), ScenePhase phase, Group& view,
          const std::any& params) {
  SceneEvent event{phase, view, params};
  (scene.*handler)(event);
}

}  // namespace

SceneManager::SceneManager(Group& scenesLayer, Group& overlayLayer, Timers& timers,
                           Transitions& transitions, DisplayConfig config)
    : scenesLayer_(scenesLayer),
      overlayLayer_(overlayLayer),
      timers_(timers),
      transitions_(transitions),
      config_(config) {}

SceneManager::~SceneManager() = default;

void SceneManager::add(const std::string& name, Factory factory) {
  if (!factory) fatal("Scene " + name + " has no maker.");
  factories_[name] = std::move(factory);
}

std::optional<std::string> SceneManager::overlay() const {
  if (!overlay_) return std::nullopt;
  return overlay_->name;
}

Scene* SceneManager::scene(const std::string& name) const {
  if (overlay_ && overlay_->name == name) return overlay_->live.scene.get();
  const auto found = live_.find(name);
  return found == live_.end() ? nullptr : found->second.scene.get();
}

Group* SceneManager::view(const std::string& name) const {
  if (overlay_ && overlay_->name == name) return overlay_->live.view;
  const auto found = live_.find(name);
  return found == live_.end() ? nullptr : found->second.view;
}

Rect& SceneManager::makeBlocker(Group& layer, std::size_t index) {
  const double w = config_.contentWidth;
  const double h = config_.contentHeight;
  Rect& blocker = layer.insert(index, std::make_unique<Rect>(3 * w, 3 * h));
  blocker.x = w / 2;
  blocker.y = h / 2;
  blocker.alpha = 0;
  blocker.hitTestable = true;
  blocker.name = "touch blocker";
  blocker.onTouch([](const TouchEvent&) { return true; });
  blocker.onTap([](const TapEvent&) { return true; });
  return blocker;
}

SceneManager::Live& SceneManager::ensure(const std::string& name, const std::any& params) {
  // A kept scene comes back as it was: create does not fire again, so new params reach it only
  // through show.
  if (const auto found = live_.find(name); found != live_.end()) return found->second;
  Live live;
  live.scene = factories_.at(name)();
  if (!live.scene) fatal("Scene " + name + " could not be made.");
  live.view = &scenesLayer_.add<Group>();
  live.view->visible = false;
  live.view->name = name;
  // Stored before create fires, so that scene() and view() already find it from inside the
  // handler.
  Live& stored = live_[name] = std::move(live);
  fire(*stored.scene, &Scene::create, ScenePhase::Will, *stored.view, params);
  return stored;
}

void SceneManager::destroyLive(Live& live, const std::any& params) {
  fire(*live.scene, &Scene::destroy, ScenePhase::Did, *live.view, params);
  live.view->removeSelf();
  live.view = nullptr;
}

void SceneManager::markShown(const std::string& name) {
  std::erase(shownOrder_, name);
  shownOrder_.push_back(name);
}

void SceneManager::go(const std::string& name, SceneOptions options) {
  if (!factories_.contains(name)) fatal("Scene not found: " + name);
  if (changing_) {
    // Captured by value, since the caller's name and options may be gone by the time
    // finishChange() runs this.
    waiting_.push_back([this, name, options] { go(name, options); });
    return;
  }
  if (current_ == name) return;
  // With the default arguments a visible overlay goes at once, before changing_ is set; one
  // already fading out is left to its own timer.
  if (overlay_) hideOverlay();

  changing_ = true;
  const std::optional<std::string> oldName = current_;
  previous_ = current_;
  current_ = name;
  currentParams_ = std::move(options.params);

  Live& fresh = ensure(name, currentParams_);
  // The order of these two lines puts the new view above the other scenes and the blocker above
  // that, so scene touches are held during the change.
  fresh.view->toFront();
  changeBlocker_ = &makeBlocker(scenesLayer_, scenesLayer_.numChildren());

  if (oldName) {
    Live& old = live_.at(*oldName);
    fire(*old.scene, &Scene::hide, ScenePhase::Will, *old.view, kNoParams);
  }
  fire(*fresh.scene, &Scene::show, ScenePhase::Will, *fresh.view, currentParams_);
  markShown(name);

  // Looks the scene up again instead of keeping a reference: remove() spares only current_, so the
  // outgoing scene may be gone when the fade reaches this. Alpha returns to 1 because the fade
  // took it to 0 and the next show expects a full view.
  auto hideDid = [this, oldName] {
    if (!oldName) return;
    const auto found = live_.find(*oldName);
    if (found == live_.end() || *oldName == current_) return;
    found->second.view->visible = false;
    found->second.view->alpha = 1;
    fire(*found->second.scene, &Scene::hide, ScenePhase::Did, *found->second.view, kNoParams);
  };
  auto showDid = [this, name] {
    const auto found = live_.find(name);
    if (found != live_.end()) {
      found->second.view->alpha = 1;
      fire(*found->second.scene, &Scene::show, ScenePhase::Did, *found->second.view,
           currentParams_);
    }
    finishChange();
  };

  if (options.effect != SceneEffect::Fade || options.time <= 0) {
    fresh.view->visible = true;
    fresh.view->alpha = 1;
    hideDid();
    showDid();
    return;
  }

  // With time = 400, half is 200: the old view fades during the first 200 ms and is then hidden,
  // and the new one fades in until about 400 ms, when showDid runs. The second timer starts only
  // when the first has fired.
  const double half = options.time / 2;
  if (oldName) transitions_.to(*live_.at(*oldName).view, {.alpha = 0}, {.time = half});
  fresh.view->visible = true;
  fresh.view->alpha = 0;
  timers_.after(half, [this, name, half, hideDid, showDid] {
    hideDid();
    const auto found = live_.find(name);
    if (found != live_.end()) {
      transitions_.to(*found->second.view, {.alpha = 1}, {.time = half});
    }
    timers_.after(half, showDid);
  });
}

void SceneManager::finishChange() {
  if (changeBlocker_ != nullptr) changeBlocker_->removeSelf();
  changeBlocker_ = nullptr;
  changing_ = false;
  // Taken out first, because a request may start a fade and the ones after it then queue again.
  // With A and B waiting and A fading, B's call lands in the emptied waiting_ and runs when A is
  // done.
  std::vector<std::function<void()>> waiting = std::move(waiting_);
  waiting_.clear();
  for (auto& request : waiting) request();
}

void SceneManager::showOverlay(const std::string& name, OverlayOptions options) {
  if (!factories_.contains(name)) fatal("Scene not found: " + name);
  if (changing_) {
    waiting_.push_back([this, name, options] { showOverlay(name, options); });
    return;
  }
  if (overlay_) {
    // The overlay shown, or one still fading out, goes at once.
    if (!overlay_->hiding) {
      fire(*overlay_->live.scene, &Scene::hide, ScenePhase::Will, *overlay_->live.view, kNoParams);
    }
    fire(*overlay_->live.scene, &Scene::hide, ScenePhase::Did, *overlay_->live.view, kNoParams);
    buryOverlay();
  }

  overlay_ = std::make_unique<Overlay>();
  Overlay& o = *overlay_;
  o.name = name;
  o.params = std::move(options.params);
  // Made before the view, so that the view ends up above its own blocker and can still be touched.
  if (options.modal) o.blocker = &makeBlocker(overlayLayer_, overlayLayer_.numChildren());
  o.live.scene = factories_.at(name)();
  if (!o.live.scene) fatal("Scene " + name + " could not be made.");
  o.live.view = &overlayLayer_.add<Group>();
  o.live.view->name = name;
  fire(*o.live.scene, &Scene::create, ScenePhase::Will, *o.live.view, o.params);

  const bool fade = options.effect == SceneEffect::Fade && options.time > 0;
  o.live.view->alpha = fade ? 0 : 1;
  fire(*o.live.scene, &Scene::show, ScenePhase::Will, *o.live.view, o.params);
  // Ties the timer below to this showing: if it takes number 5 and hideOverlay() then raises the
  // count to 6, the callback sees 5 != 6 and does nothing.
  const std::uint64_t generation = ++overlayGeneration_;
  if (!fade) {
    fire(*o.live.scene, &Scene::show, ScenePhase::Did, *o.live.view, o.params);
    return;
  }
  transitions_.to(*o.live.view, {.alpha = 1}, {.time = options.time});
  timers_.after(options.time, [this, generation] {
    if (generation != overlayGeneration_ || !overlay_) return;
    overlay_->live.view->alpha = 1;
    fire(*overlay_->live.scene, &Scene::show, ScenePhase::Did, *overlay_->live.view,
         overlay_->params);
  });
}

void SceneManager::hideOverlay(SceneEffect effect, double time) {
  if (!overlay_ || overlay_->hiding) return;
  overlay_->hiding = true;
  const std::uint64_t generation = ++overlayGeneration_;
  fire(*overlay_->live.scene, &Scene::hide, ScenePhase::Will, *overlay_->live.view, kNoParams);
  // Also run directly when there is no fade. With one, a showOverlay() in the meantime has already
  // buried this overlay and raised the count, so this returns.
  auto done = [this, generation] {
    if (generation != overlayGeneration_ || !overlay_) return;
    fire(*overlay_->live.scene, &Scene::hide, ScenePhase::Did, *overlay_->live.view, kNoParams);
    buryOverlay();
  };
  if (effect != SceneEffect::Fade || time <= 0) {
    done();
    return;
  }
  transitions_.to(*overlay_->live.view, {.alpha = 0}, {.time = time});
  timers_.after(time, done);
}

void SceneManager::buryOverlay() {
  if (!overlay_) return;
  if (overlay_->blocker != nullptr) overlay_->blocker->removeSelf();
  overlay_->blocker = nullptr;
  overlay_->live.view->visible = false;
  ++overlayGeneration_;
  // Moving overlay_ empties it, so a new overlay can be shown at once while this scene lives on
  // until the timer fires, even if the call came from its own handler.
  graveyard_.push_back(std::move(overlay_));
  timers_.after(0, [this] { flushGraveyard(); });
}

void SceneManager::flushGraveyard() {
  // Moved into a local, so an overlay buried by a destroy handler joins a fresh list instead of
  // the one being walked.
  std::vector<std::unique_ptr<Overlay>> gone = std::move(graveyard_);
  graveyard_.clear();
  for (auto& o : gone) destroyLive(o->live, o->params);
}

void SceneManager::remove(const std::string& name) {
  if (name == current_) return;
  const auto found = live_.find(name);
  if (found == live_.end()) return;
  destroyLive(found->second, kNoParams);
  live_.erase(found);
  std::erase(shownOrder_, name);
}

void SceneManager::removeAll() {
  waiting_.clear();
  // Outdates the overlay timers still pending, which would otherwise act on an overlay shown
  // later.
  ++overlayGeneration_;
  if (overlay_) {
    if (overlay_->blocker != nullptr) overlay_->blocker->removeSelf();
    destroyLive(overlay_->live, overlay_->params);
    overlay_.reset();
  }
  flushGraveyard();
  if (changeBlocker_ != nullptr) changeBlocker_->removeSelf();
  changeBlocker_ = nullptr;
  changing_ = false;
  for (auto& [name, live] : live_) destroyLive(live, kNoParams);
  live_.clear();
  shownOrder_.clear();
  current_.reset();
  previous_.reset();
}

void SceneManager::lowMemory() {
  if (!autoRecycle_) return;
  for (const std::string& name : shownOrder_) {
    if (name != current_ && live_.contains(name)) {
      remove(name);
      return;
    }
  }
}

}  // namespace vt
