#include "foundation/engineScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vt {
namespace {

TEST(ManualScheduler, RunsDueTimersInDueTimeThenSchedulingOrder) {
  ManualScheduler scheduler;
  std::vector<std::string> ran;
  auto note = [&](std::string name) {
    return [&, name] { ran.push_back(name + "@" + std::to_string(scheduler.nowMs())); };
  };
  scheduler.after(300, note("c"));
  scheduler.after(100, note("a"));
  scheduler.after(100, note("b"));
  scheduler.after(301, note("late"));
  scheduler.advance(300);
  EXPECT_EQ(ran, (std::vector<std::string>{"a@100", "b@100", "c@300"}));
  EXPECT_EQ(scheduler.nowMs(), 300);
  scheduler.advance(1);
  EXPECT_EQ(ran.back(), "late@301");
}

TEST(ManualScheduler, ZeroDelayNeverRunsInsideTheCallButOnTheNextAdvance) {
  ManualScheduler scheduler;
  int runs = 0;
  scheduler.after(0, [&] { ++runs; });
  scheduler.after(-5, [&] { ++runs; });
  EXPECT_EQ(runs, 0);
  scheduler.advance(0);
  EXPECT_EQ(runs, 2);
}

TEST(ManualScheduler, TimersSetByACallbackRunWithinTheSpanExceptZeroDelay) {
  ManualScheduler scheduler;
  std::vector<std::string> ran;
  scheduler.after(100, [&] {
    ran.push_back("first");
    scheduler.after(100, [&] { ran.push_back("chained@" + std::to_string(scheduler.nowMs())); });
    scheduler.after(0, [&] { ran.push_back("next tick"); });
  });
  scheduler.advance(1000);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "chained@200"}));
  scheduler.advance(0);
  EXPECT_EQ(ran.back(), "next tick");
}

TEST(ManualScheduler, CancelledTimersNeverRunAndUnknownIdsAreIgnored) {
  ManualScheduler scheduler;
  bool ran = false;
  const TimerId id = scheduler.after(50, [&] { ran = true; });
  scheduler.cancel(id);
  scheduler.cancel(id);
  scheduler.cancel(9999);
  scheduler.advance(100);
  EXPECT_FALSE(ran);
  EXPECT_EQ(scheduler.pending(), 0u);
}

}  // namespace
}  // namespace vt
