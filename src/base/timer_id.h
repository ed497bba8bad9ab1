#pragma once
// The handle of a timer, shared by the engine's timers and the scheduler interface that code
// which must not see the engine uses.

#include <cstdint>

namespace vt {

// 0 is no timer.
using TimerId = std::uint64_t;

}  // namespace vt
