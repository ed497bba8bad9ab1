/*
 * Drives each tween with two timers and a per-step update: to() stores it, begin() records the
 * start values once the delay is over, update() moves it, and finish() sets the end values. Tweens
 * leave the list through drop(), which also cancels their timers. The timer callbacks carry ids
 * instead of pointers, because tweens_ moves its elements as it grows and shrinks.
 */
#include "engine/transitions.h"

#include <algorithm>

namespace vt {

namespace {

// Without an end value the current one is handed back, so other code can change that property
// meanwhile. From 10 to 20 at an eased value of 0.25 gives 12.5; at 1 the end value itself is
// returned, free of rounding.
double between(double from, const std::optional<double>& to, double eased, double current) {
  if (!to) return current;
  if (eased >= 1) return *to;
  return from + (*to - from) * eased;
}

}  // namespace

TransitionId Transitions::to(DisplayObject& object, TweenTo target, TweenOptions options) {
  const std::uint64_t id = nextId_++;
  const double delay = std::max(options.delay, 0.0);
  const double time = std::max(options.time, 0.0);
  options.delay = delay;
  options.time = time;
  tweens_.push_back(Tween{id, object.ref(), target, std::move(options), timers_.nowMs() + delay});
  Tween& tween = tweens_.back();
  if (delay > 0) {
    tween.startTimer = timers_.after(delay, [this, id] { begin(id); });
  } else {
    // With no delay the start values are taken now, before the caller can change the object again.
    begin(id);
  }
  // Ends at its due time, or on the next step for a zero-length one, never inside this call.
  find(id)->endTimer = timers_.after(delay + time, [this, id] { finish(id); });
  return TransitionId{id};
}

// The pointer holds only until tweens_ next gains or loses an element; look the id up again after
// that.
Transitions::Tween* Transitions::find(std::uint64_t id) {
  const auto at =
      std::find_if(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id; });
  return at == tweens_.end() ? nullptr : &*at;
}

void Transitions::begin(std::uint64_t id) {
  Tween* tween = find(id);
  if (tween == nullptr) return;
  DisplayObject* object = tween->object.get();
  if (object == nullptr) {
    drop(*tween);
    return;
  }
  tween->from = {object->x,      object->y,        object->xScale,
                 object->yScale, object->rotation, object->alpha};
  tween->started = true;
}

void Transitions::finish(std::uint64_t id) {
  Tween* tween = find(id);
  if (tween == nullptr) return;
  DisplayObject* object = tween->object.get();
  if (object == nullptr) {
    drop(*tween);
    return;
  }
  if (!tween->started) begin(id);
  apply(*object, *tween, 1);
  // The callback is moved out and the tween dropped before the call, so it can start or cancel
  // transitions freely and already finds this one not running.
  std::function<void()> done = std::move(tween->options.onComplete);
  drop(*tween);
  if (done) done();
}

void Transitions::drop(Tween& tween) {
  timers_.cancel(tween.startTimer);
  timers_.cancel(tween.endTimer);
  // Copied because the erase below destroys or overwrites the tween that the reference names.
  const std::uint64_t id = tween.id;
  std::erase_if(tweens_, [id](const Tween& t) { return t.id == id; });
}

void Transitions::apply(DisplayObject& o, const Tween& t, double eased) {
  o.x = between(t.from.x, t.target.x, eased, o.x);
  o.y = between(t.from.y, t.target.y, eased, o.y);
  o.xScale = between(t.from.xScale, t.target.xScale, eased, o.xScale);
  o.yScale = between(t.from.yScale, t.target.yScale, eased, o.yScale);
  o.rotation = between(t.from.rotation, t.target.rotation, eased, o.rotation);
  o.alpha = between(t.from.alpha, t.target.alpha, eased, o.alpha);
}

void Transitions::cancel(TransitionId id) {
  if (Tween* tween = find(id.value)) drop(*tween);
}

void Transitions::cancel(const std::string& tag) {
  // Ids are gathered first, since each cancel erases from the list being walked.
  std::vector<std::uint64_t> ids;
  for (const Tween& t : tweens_) {
    if (t.options.tag == tag) ids.push_back(t.id);
  }
  for (std::uint64_t id : ids) cancel(TransitionId{id});
}

void Transitions::cancel(const DisplayObject& object) {
  std::vector<std::uint64_t> ids;
  for (const Tween& t : tweens_) {
    if (t.object.refersTo(&object)) ids.push_back(t.id);
  }
  for (std::uint64_t id : ids) cancel(TransitionId{id});
}

bool Transitions::running(TransitionId id) const {
  // A tween whose object is gone counts as not running, even before update() has dropped it.
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return t.id == id.value && t.object; });
}

std::size_t Transitions::count() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return bool(t.object); }));
}

void Transitions::update() {
  const double now = timers_.nowMs();
  std::vector<std::uint64_t> gone;
  for (const Tween& t : tweens_) {
    DisplayObject* object = t.object.get();
    if (object == nullptr) {
      gone.push_back(t.id);
      continue;
    }
    // Zero-length tweens are left to finish(), which also keeps the division below from dividing
    // by 0.
    if (!t.started || t.options.time <= 0) continue;
    // startMs already includes the delay: started at 1000 with a time of 500, a tween is at 0.25
    // when the clock reads 1125. From 1 on, finish() sets the values.
    const double progress = (now - t.startMs) / t.options.time;
    if (progress < 1) apply(*object, t, ease(t.options.easing, progress));
  }
  for (std::uint64_t id : gone) cancel(TransitionId{id});
}

}  // namespace vt
