/*
 * Passes each scheduler call to the engine's timers, turning whole milliseconds into their doubles
 * and back, rounded down.
 */
#include "foundation/engineScheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vt {

TimerId EngineScheduler::after(std::int64_t ms, std::function<void()> fn) {
  return timers_.after(static_cast<double>(ms), std::move(fn));
}

void EngineScheduler::cancel(TimerId id) {
  timers_.cancel(id);
}

std::int64_t EngineScheduler::nowMs() const {
  return static_cast<std::int64_t>(std::floor(timers_.nowMs()));
}

void ManualScheduler::advance(std::int64_t ms) {
  // A negative span counts as 0, so the target never lies before now.
  timers_.runDue(timers_.nowMs() + static_cast<double>(std::max<std::int64_t>(ms, 0)));
}

}  // namespace vt
