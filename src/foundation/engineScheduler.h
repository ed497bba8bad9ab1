#pragma once
// The engine's timers seen as a Scheduler, so the model and the event log run on the engine clock
// in the program, and on a clock of their own in tests.

#include <cstddef>
#include <utility>

#include "engine/timers.h"
#include "foundation/scheduler.h"

namespace vt {

class EngineScheduler : public Scheduler {
 public:
  explicit EngineScheduler(Timers& timers) : timers_(timers) {}

  TimerId after(std::int64_t ms, std::function<void()> fn) override;
  void cancel(TimerId id) override;
  std::int64_t nowMs() const override;

 private:
  Timers& timers_;
};

// A scheduler whose clock moves only when advance() is called: its own engine timers, stepped by
// hand. Due timers run in due-time order, ties in scheduling order, and the clock reads each
// timer's due time while it runs. Timers that a callback sets within the span run in the same
// call, except those of 0 ms or less, which wait for the next advance.
class ManualScheduler : public Scheduler {
 public:
  TimerId after(std::int64_t ms, std::function<void()> fn) override {
    return scheduler_.after(ms, std::move(fn));
  }
  void cancel(TimerId id) override { scheduler_.cancel(id); }
  std::int64_t nowMs() const override { return scheduler_.nowMs(); }

  void advance(std::int64_t ms);
  std::size_t pending() const { return timers_.pendingCount(); }

 private:
  Timers timers_;
  EngineScheduler scheduler_{timers_};
};

}  // namespace vt
