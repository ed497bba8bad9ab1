#pragma once
// A finger and the back key on the engine's input, for the worlds and drivers of every suite.
// Positions are content units.

#include "engine/events.h"
#include "engine/geometry.h"
#include "engine/input.h"

namespace vt::test {

// A finger down and up on one spot.
inline void tap(Input& input, Point at, int id = 0) {
  input.touch(TouchPhase::Began, at.x, at.y, id);
  input.touch(TouchPhase::Ended, at.x, at.y, id);
}

// A finger down at `from`, moved in `steps` equal steps to `to`, and lifted there.
inline void drag(Input& input, Point from, Point to, int steps, int id = 0) {
  input.touch(TouchPhase::Began, from.x, from.y, id);
  for (int i = 1; i <= steps; ++i) {
    input.touch(TouchPhase::Moved, from.x + (to.x - from.x) * i / steps,
                from.y + (to.y - from.y) * i / steps, id);
  }
  input.touch(TouchPhase::Ended, to.x, to.y, id);
}

// The back key pressed and released.
inline void backKey(Input& input) {
  input.key(kBackKey, KeyPhase::Down);
  input.key(kBackKey, KeyPhase::Up);
}

}  // namespace vt::test
