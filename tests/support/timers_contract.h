#pragma once
// The contract that the engine's timers and every scheduler on them keep, as one typed suite that
// each runs over its own clock. A clock is default-constructible and has
//   TimerId after(ms, fn); void cancel(TimerId); double now(); void advance(ms); pending();
// where advance moves the time on by ms, running the timers due, and pending counts the timers
// set and not yet run or cancelled.
// Instantiate with INSTANTIATE_TYPED_TEST_SUITE_P(Name, TimersContract, ::testing::Types<Clock>).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/timer_id.h"

namespace vt::test {

// The clock's time in whole milliseconds, as text.
template <class Clock>
std::string timeText(const Clock& clock) {
  return std::to_string(static_cast<long long>(clock.now()));
}

// A callback that notes its name and the time it ran at.
template <class Clock>
std::function<void()> noteAt(Clock& clock, std::vector<std::string>& ran, const std::string& name) {
  return [&clock, &ran, name] { ran.push_back(name + "@" + timeText(clock)); };
}

// Each scenario makes a fresh clock of its own.
template <class Clock>
class TimersContract : public ::testing::Test {};

TYPED_TEST_SUITE_P(TimersContract);

TYPED_TEST_P(TimersContract, FireAtTheirDueTimeWithTiesInSchedulingOrder) {
  const struct {
    std::vector<std::pair<int, std::string>> timers;  // delay and name, in scheduling order
    int advance;
    std::vector<std::string> ran;  // what ran by then, at what time
    int advanceAgain;
    std::string ranLast;
  } cases[] = {
      {{{50, "b"}, {20, "a"}, {50, "c"}, {80, "d"}}, 60, {"a@20", "b@50", "c@50"}, 40, "d@80"},
      {{{300, "c"}, {100, "a"}, {100, "b"}, {301, "late"}},
       300,
       {"a@100", "b@100", "c@300"},
       1,
       "late@301"},
  };
  for (const auto& c : cases) {
    TypeParam clock;
    std::vector<std::string> ran;
    for (const auto& [delay, name] : c.timers) clock.after(delay, noteAt(clock, ran, name));
    clock.advance(c.advance);
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(clock.now(), c.advance);
    clock.advance(c.advanceAgain);
    EXPECT_EQ(ran.back(), c.ranLast);
  }
}

TYPED_TEST_P(TimersContract, ZeroOrNegativeDelayRunsOnTheNextStepNeverInsideTheCall) {
  TypeParam clock;
  int runs = 0;
  clock.after(0, [&] { ++runs; });
  clock.after(-5, [&] { ++runs; });
  EXPECT_EQ(runs, 0);
  clock.advance(0);
  EXPECT_EQ(runs, 2);

  // Made inside a step: waits for the following step, even though its due time has passed.
  clock.after(10, [&] { clock.after(0, [&] { runs += 10; }); });
  clock.advance(33);
  EXPECT_EQ(runs, 2);
  clock.advance(33);
  EXPECT_EQ(runs, 12);
}

TYPED_TEST_P(TimersContract, TimersSetInsideAStepRunInItWhenDueBeforeItsEndExceptZeroDelay) {
  {
    TypeParam clock;
    std::vector<double> at;
    clock.after(10, [&] { clock.after(10, [&] { at.push_back(clock.now()); }); });
    clock.advance(33);
    EXPECT_EQ(at, std::vector<double>{20});
  }
  {
    TypeParam clock;
    std::vector<std::string> ran;
    clock.after(100, [&] {
      ran.push_back("first");
      clock.after(100, [&] { ran.push_back("chained@" + timeText(clock)); });
      clock.after(0, [&] { ran.push_back("next tick"); });
    });
    clock.advance(1000);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "chained@200"}));
    clock.advance(0);
    EXPECT_EQ(ran.back(), "next tick");
  }
}

TYPED_TEST_P(TimersContract, CancelledTimersNeverRunAndUnknownIdsAreIgnored) {
  TypeParam clock;
  bool ran = false;
  const TimerId id = clock.after(50, [&] { ran = true; });
  clock.cancel(id);
  clock.cancel(id);
  clock.cancel(9999);
  clock.advance(100);
  EXPECT_FALSE(ran);
  EXPECT_EQ(clock.pending(), 0u);
}

REGISTER_TYPED_TEST_SUITE_P(TimersContract, FireAtTheirDueTimeWithTiesInSchedulingOrder,
                            ZeroOrNegativeDelayRunsOnTheNextStepNeverInsideTheCall,
                            TimersSetInsideAStepRunInItWhenDueBeforeItsEndExceptZeroDelay,
                            CancelledTimersNeverRunAndUnknownIdsAreIgnored);

}  // namespace vt::test
