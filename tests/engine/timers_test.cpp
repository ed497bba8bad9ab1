#include "engine/timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vt {
namespace {

TEST(Timers, FireAtTheirDueTimeWithTiesInSchedulingOrder) {
  Timers timers;
  std::vector<std::string> fired;
  auto note = [&](std::string what) {
    return [&, what] { fired.push_back(what + "@" + std::to_string(int(timers.nowMs()))); };
  };
  timers.after(50, note("b"));
  timers.after(20, note("a"));
  timers.after(50, note("c"));
  timers.after(80, note("d"));
  timers.runDue(60);
  EXPECT_EQ(fired, (std::vector<std::string>{"a@20", "b@50", "c@50"}));
  EXPECT_EQ(timers.nowMs(), 60);
  timers.runDue(100);
  EXPECT_EQ(fired.back(), "d@80");
}

TEST(Timers, ZeroOrNegativeDelayRunsOnTheNextStepNeverInsideTheCall) {
  Timers timers;
  int runs = 0;
  timers.after(0, [&] { ++runs; });
  timers.after(-5, [&] { ++runs; });
  EXPECT_EQ(runs, 0);
  timers.runDue(0);
  EXPECT_EQ(runs, 2);

  // Made inside a step: waits for the following step, even though its due time has passed.
  timers.after(10, [&] { timers.after(0, [&] { runs += 10; }); });
  timers.runDue(33);
  EXPECT_EQ(runs, 2);
  timers.runDue(66);
  EXPECT_EQ(runs, 12);
}

TEST(Timers, TimerMadeInsideAStepFiresInThatStepWhenDueBeforeItsEnd) {
  Timers timers;
  std::vector<double> at;
  timers.after(10, [&] { timers.after(10, [&] { at.push_back(timers.nowMs()); }); });
  timers.runDue(33);
  EXPECT_EQ(at, std::vector<double>{20});
}

TEST(Timers, RepeatingTimerRunsItsCountWithoutDrift) {
  Timers timers;
  std::vector<double> at;
  timers.every(
      30, [&] { at.push_back(timers.nowMs()); }, 3);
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
    timers.runFrameListeners();
  }
  timers.removeFrameListener(id);
  timers.runDue(99);
  timers.runFrameListeners();
  EXPECT_EQ(at, (std::vector<double>{33, 66}));
}

}  // namespace
}  // namespace vt
