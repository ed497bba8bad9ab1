/*
 * Sends construction through setSource(), where an empty source is replaced by the system clock,
 * so nowSeconds() has a function to call.
 */
#include "engine/wall_clock.h"

#include <chrono>

namespace vt {

namespace {

std::int64_t systemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

WallClock::WallClock(Source source) {
  setSource(std::move(source));
}

void WallClock::setSource(Source source) {
  source_ = source ? std::move(source) : Source(systemSeconds);
}

}  // namespace vt
