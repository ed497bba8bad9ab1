/*
 * Runs timers on a clock that moves only when advance is called, one ready timer at a time until
 * none is left, so a timer set by a callback can still run in the same advance.
 */
#include "foundation/scheduler.h"

#include <algorithm>

namespace vt {

TimerId ManualScheduler::after(std::int64_t ms, std::function<void()> fn) {
  const TimerId id = nextId_++;
  const std::int64_t due = now_ + std::max<std::int64_t>(ms, 0);
  // A delay of 0 or less set inside a callback waits for the next advance.
  const std::uint64_t firstAdvance = ms <= 0 ? advances_ + 1 : 0;
  timers_.emplace(std::make_pair(due, id), Timer{std::move(fn), firstAdvance});
  dueById_.emplace(id, due);
  return id;
}

void ManualScheduler::cancel(TimerId id) {
  const auto found = dueById_.find(id);
  if (found == dueById_.end()) return;
  timers_.erase(std::make_pair(found->second, id));
  dueById_.erase(found);
}

void ManualScheduler::advance(std::int64_t ms) {
  const std::uint64_t thisAdvance = ++advances_;
  const std::int64_t target = now_ + std::max<std::int64_t>(ms, 0);
  for (;;) {
    auto next = std::find_if(timers_.begin(), timers_.end(), [&](const auto& entry) {
      return entry.first.first <= target && entry.second.firstAdvance <= thisAdvance;
    });
    if (next == timers_.end()) break;
    now_ = std::max(now_, next->first.first);
    std::function<void()> fn = std::move(next->second.fn);
    // Both entries go before the call, so fn may set or cancel timers.
    dueById_.erase(next->first.second);
    timers_.erase(next);
    fn();
  }
  now_ = target;
}

}  // namespace vt
