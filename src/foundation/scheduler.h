#pragma once
// One-shot timers on the engine clock, for code that must not see the engine (the model, the
// event log). The engine implements Scheduler by an adapter; tests drive a ManualScheduler.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace vt {

using TimerId = std::uint64_t;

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

// A scheduler whose clock moves only when advance() is called.
class ManualScheduler : public Scheduler {
 public:
  TimerId after(std::int64_t ms, std::function<void()> fn) override;
  void cancel(TimerId id) override;
  std::int64_t nowMs() const override { return now_; }

  // Moves the clock ms forward, running every timer that falls due on the way in due-time order,
  // ties in scheduling order; the clock reads each timer's due time while it runs. Timers that a
  // callback sets within the span run in this call too, except those of 0 ms or less, which wait
  // for the next advance.
  void advance(std::int64_t ms);
  std::size_t pending() const { return timers_.size(); }

 private:
  struct Timer {
    std::function<void()> fn;
    std::uint64_t firstAdvance = 0;  // the earliest advance() call that may run it
  };
  // Keyed by (due time, id): ids rise with scheduling order.
  std::map<std::pair<std::int64_t, TimerId>, Timer> timers_;
  std::map<TimerId, std::int64_t> dueById_;
  std::int64_t now_ = 0;
  TimerId nextId_ = 1;
  std::uint64_t advances_ = 0;
};

}  // namespace vt
