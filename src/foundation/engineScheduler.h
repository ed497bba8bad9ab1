#pragma once
// The engine's timers seen as a Scheduler, so the model and the event log run on the engine clock
// in the program while their tests drive a ManualScheduler.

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

}  // namespace vt
