/*
 * Runs the shared timer contract against the manual scheduler, through an adapter that forwards
 * each call to a scheduler of its own, so no timers are shared between clocks.
 */
#include "foundation/engineScheduler.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "support/timers_contract.h"

namespace vt::test {
namespace {

// The manual scheduler as the contract's clock.
struct ManualClock {
  TimerId after(std::int64_t ms, std::function<void()> fn) {
    return scheduler.after(ms, std::move(fn));
  }
  void cancel(TimerId id) { scheduler.cancel(id); }
  // Whole milliseconds convert to double exactly up to 2 to the power 53.
  double now() const { return static_cast<double>(scheduler.nowMs()); }
  void advance(std::int64_t ms) { scheduler.advance(ms); }
  std::size_t pending() const { return scheduler.pending(); }
  ManualScheduler scheduler;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(ManualScheduler, TimersContract, ::testing::Types<ManualClock>);

}  // namespace vt::test
