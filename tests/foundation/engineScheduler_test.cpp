/*
 * Checks the scheduler on a headless engine, where time moves only by engine.advance. Callbacks
 * note their runs in a shared list, so the tests can compare both order and clock readings.
 */
#include "foundation/engineScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/headless/headless.h"

namespace vt {
namespace {

struct EngineSchedulerTest : ::testing::Test {
  HeadlessPlatform host;
  Engine engine{host.platform()};
  EngineScheduler scheduler{engine.timers()};
  std::vector<std::string> ran;
};

TEST_F(EngineSchedulerTest, TimersRunOnTheEngineClockInDueOrder) {
  scheduler.after(1000, [&] { ran.push_back("1000 at " + std::to_string(scheduler.nowMs())); });
  scheduler.after(500, [&] { ran.push_back("500 at " + std::to_string(scheduler.nowMs())); });
  // One advance of 999 ms still shows the first callback the time it was due, 500, not the end of
  // the step. The timer for 1000 needs the last millisecond.
  engine.advance(999);
  EXPECT_EQ(ran, std::vector<std::string>{"500 at 500"});
  engine.advance(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"500 at 500", "1000 at 1000"}));
}

TEST_F(EngineSchedulerTest, ZeroDelayWaitsForTheNextStepAndCancelStopsATimer) {
  scheduler.after(0, [&] { ran.push_back("zero"); });
  const TimerId dropped = scheduler.after(10, [&] { ran.push_back("dropped"); });
  EXPECT_TRUE(ran.empty());  // never inside the call that made it
  scheduler.cancel(dropped);
  scheduler.cancel(dropped);  // a spent id is ignored
  engine.advance(100);
  EXPECT_EQ(ran, std::vector<std::string>{"zero"});
}

}  // namespace
}  // namespace vt
