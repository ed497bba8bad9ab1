#pragma once
// Engine time and scheduling. Time is milliseconds since start and moves only when the engine
// steps it (30 frames a second, or by hand in tests). One-shot and repeating timers fire at their
// due time, ties in the order they were scheduled; a timer of 0 ms or less runs on the next
// step, never inside the call that made it. Per-frame listeners run once per step.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "base/timer_id.h"

namespace vt {

struct FrameListenerId {
  std::uint64_t value = 0;
  bool operator==(const FrameListenerId&) const = default;
};

class Timers {
 public:
  // Milliseconds since start; inside a timer callback, that timer's due time.
  double nowMs() const { return now_; }

  // Runs fn once, ms from now.
  TimerId after(double ms, std::function<void()> fn);
  // Runs fn every ms, `count` times (0: until cancelled). The first run is ms from now.
  TimerId every(double ms, std::function<void()> fn, int count = 0);
  // Stops a timer; a timer that already ran or was cancelled is ignored.
  void cancel(TimerId id);
  bool pending(TimerId id) const;
  // Timers set and not yet run or cancelled.
  std::size_t pendingCount() const { return timers_.size(); }

  // Runs fn(nowMs) once per step after the due timers.
  FrameListenerId onFrame(std::function<void(double)> fn);
  void removeFrameListener(FrameListenerId id);
  // Per-frame listeners installed and not yet removed.
  std::size_t frameListenerCount() const;

  // Engine side: fire every timer due up to `endMs` in order, moving the time along, then set
  // the time to endMs. Timers made during this step with 0 ms or less wait for the next step.
  void runDue(double endMs);
  // Engine side: run the per-frame listeners at the current time.
  void runFrameListeners();

 private:
  struct Entry {
    double due;
    std::uint64_t seq;
    std::uint64_t id;
    std::uint64_t step;  // first step in which the entry may fire
    bool operator>(const Entry& other) const {
      return due != other.due ? due > other.due : seq > other.seq;
    }
  };
  struct Timer {
    std::function<void()> fn;
    double interval = 0;
    int remaining = 1;  // 0: endless
  };

  void schedule(std::uint64_t id, double due, bool deferToNextStep);

  double now_ = 0;
  std::uint64_t step_ = 0;
  std::uint64_t nextSeq_ = 1;
  std::uint64_t nextId_ = 1;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue_;
  std::unordered_map<std::uint64_t, Timer> timers_;
  std::vector<std::pair<std::uint64_t, std::function<void(double)>>> frameListeners_;
  std::uint64_t nextFrameId_ = 1;
};

}  // namespace vt
