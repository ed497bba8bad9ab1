#pragma once
// One-shot timers on the engine clock, for code that must not see the engine (the model, the
// event log). The engine's timers implement it (EngineScheduler); tests drive a ManualScheduler.

#include <cstdint>
#include <functional>

#include "base/timer_id.h"

namespace vt {

class Scheduler {
 public:
  virtual ~Scheduler() = default;
  // Runs fn once, ms milliseconds from now; 0 or less means on the next tick, never at once.
  virtual TimerId after(std::int64_t ms, std::function<void()> fn) = 0;
  // Drops a timer that has not run yet; an unknown or spent id is ignored.
  virtual void cancel(TimerId id) = 0;
  // Milliseconds since start on the engine clock.
  virtual std::int64_t nowMs() const = 0;
};

}  // namespace vt
