#pragma once
// What runs on an engine at one moment: its timers, frame listeners and transitions, and the
// sounds playing (the backend's count, given by the caller; 0 when not counted). Two snapshots
// compare equal when nothing was left running between them.

#include <cstddef>
#include <ostream>

#include "engine/engine.h"

namespace vt::test {

struct Running {
  std::size_t timers = 0, frameListeners = 0, transitions = 0, sounds = 0;
  bool operator==(const Running&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Running& r) {
  return out << r.timers << " timers, " << r.frameListeners << " frame listeners, " << r.transitions
             << " transitions, " << r.sounds << " sounds";
}

inline Running running(Engine& engine, std::size_t soundsPlaying = 0) {
  return {engine.timers().pendingCount(), engine.timers().frameListenerCount(),
          engine.transitions().count(), soundsPlaying};
}

}  // namespace vt::test
