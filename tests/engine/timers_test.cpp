/*
 * Runs the shared timers contract on Timers through a small adapter, then checks repeating timers,
 * cancelling and frame listeners directly. Time moves when a test calls runDue() with an absolute
 * time in milliseconds.
 */
#include "engine/timers.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "support/timers_contract.h"

namespace vt::test {
namespace {

// The engine's timers as the contract's clock: each advance is one step.
struct TimersClock {
  TimerId after(double ms, std::function<void()> fn) { return timers.after(ms, std::move(fn)); }
  void cancel(TimerId id) { timers.cancel(id); }
  double now() const { return timers.nowMs(); }
  // runDue() takes a point in time, not a length, so the step is added to the present time.
  void advance(double ms) { timers.runDue(timers.nowMs() + ms); }
  std::size_t pending() const { return timers.pendingCount(); }
  Timers timers;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Timers, TimersContract, ::testing::Types<TimersClock>);

namespace {

TEST(Timers, RepeatingTimerRunsItsCountWithoutDrift) {
  Timers timers;
  std::vector<double> at;
  timers.every(
      30, [&] { at.push_back(timers.nowMs()); }, 3);
  // One late call runs all three due repeats, and nowMs() reads 30, 60 and 90 inside them, not
  // 100. The next call shows that the count is used up.
  timers.runDue(100);
  timers.runDue(200);
  EXPECT_EQ(at, (std::vector<double>{30, 60, 90}));
}

TEST(Timers, CancelledTimerNeverRunsAndMayCancelItselfWhileRunning) {
  Timers timers;
  int runs = 0;
  const TimerId gone = timers.after(10, [&] { runs += 100; });
  timers.cancel(gone);
  TimerId self = 0;
  // self is captured by reference because the id is known only once every() has returned.
  self = timers.every(10, [&] {
    ++runs;
    if (runs == 2) timers.cancel(self);
  });
  timers.runDue(100);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(timers.pending(self));
  timers.cancel(self);  // already gone: ignored
}

TEST(Timers, FrameListenersRunEachStepUntilRemoved) {
  Timers timers;
  std::vector<double> at;
  FrameListenerId id = timers.onFrame([&](double now) { at.push_back(now); });
  for (double t : {33.0, 66.0}) {
    timers.runDue(t);
    // Frame listeners need this call of their own and are handed the time that runDue() reached.
    timers.runFrameListeners();
  }
  timers.removeFrameListener(id);
  timers.runDue(99);
  timers.runFrameListeners();
  EXPECT_EQ(at, (std::vector<double>{33, 66}));
}

}  // namespace
}  // namespace vt::test
