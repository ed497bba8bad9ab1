/*
 * Keeps callbacks in a map by id and their due times in a priority queue that refers to them by
 * id. cancel() erases from the map alone, and runDue() discards a queue entry once its id is gone.
 * Frame listeners live in a separate list with its own pass.
 */
#include "engine/timers.h"

#include <algorithm>
#include <memory>

namespace vt {

TimerId Timers::after(double ms, std::function<void()> fn) {
  return every(ms, std::move(fn), 1);
}

TimerId Timers::every(double ms, std::function<void()> fn, int count) {
  const std::uint64_t id = nextId_++;
  timers_[id] = Timer{std::move(fn), ms, std::max(count, 0)};
  schedule(id, now_ + std::max(ms, 0.0), ms <= 0);
  return id;
}

void Timers::schedule(std::uint64_t id, double due, bool deferToNextStep) {
  // runDue() raises step_ before it starts, so step_ + 1 holds a 0 ms timer back from the running
  // pass, where it would otherwise fire again and again at the same time.
  queue_.push(Entry{due, nextSeq_++, id, deferToNextStep ? step_ + 1 : 0});
}

void Timers::cancel(TimerId id) {
  timers_.erase(id);
}

bool Timers::pending(TimerId id) const {
  return timers_.contains(id);
}

void Timers::runDue(double endMs) {
  ++step_;
  std::vector<Entry> deferred;
  while (!queue_.empty() && queue_.top().due <= endMs) {
    const Entry entry = queue_.top();
    queue_.pop();
    auto found = timers_.find(entry.id);
    if (found == timers_.end()) continue;  // cancelled
    if (entry.step > step_) {
      deferred.push_back(entry);
      continue;
    }
    // An entry held back from an earlier step can be due before the current time, which must not
    // move back.
    now_ = std::max(now_, entry.due);
    Timer& timer = found->second;
    const bool last = timer.remaining == 1;
    if (last) {
      // Erase before the call so that the callback may schedule or cancel freely.
      auto fn = std::move(timer.fn);
      timers_.erase(found);
      fn();
      continue;
    }
    if (timer.remaining > 1) --timer.remaining;
    const double interval = timer.interval;
    auto fn = timer.fn;
    // Counts from the due time, not the step's end, so a 50 ms timer stays at 50, 100, 150. It is
    // queued before the call, and fn is a copy, so the callback may cancel its own timer.
    schedule(entry.id, entry.due + std::max(interval, 0.0), interval <= 0);
    fn();
  }
  for (const Entry& entry : deferred) queue_.push(entry);
  now_ = std::max(now_, endMs);
}

FrameListenerId Timers::onFrame(std::function<void(double)> fn) {
  const std::uint64_t id = nextFrameId_++;
  frameListeners_.emplace_back(id, std::move(fn));
  return FrameListenerId{id};
}

void Timers::removeFrameListener(FrameListenerId id) {
  for (auto& [listenerId, fn] : frameListeners_) {
    // Emptied rather than erased, so the indexes stay valid when a listener removes itself or
    // another during the pass.
    if (listenerId == id.value) fn = nullptr;
  }
}

std::size_t Timers::frameListenerCount() const {
  return static_cast<std::size_t>(
      std::count_if(frameListeners_.begin(), frameListeners_.end(),
                    [](const auto& entry) { return entry.second != nullptr; }));
}

void Timers::runFrameListeners() {
  // Listeners added during this pass wait for the next frame; removed ones are skipped.
  const std::size_t count = frameListeners_.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto fn = frameListeners_[i].second;
    if (fn) fn(now_);
  }
  std::erase_if(frameListeners_, [](const auto& entry) { return !entry.second; });
}

}  // namespace vt
