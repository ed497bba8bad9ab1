#pragma once
// A whole engine on the headless backend, with finger helpers, for scene and widget tests.
// Positions are content units.

#include "engine/engine.h"
#include "engine/headless/headless.h"

namespace vt::test {

struct HeadlessEngine {
  explicit HeadlessEngine(int width = 320, int height = 426) : host(width, height) {}

  // A finger down and up on one spot.
  void tap(double x, double y, int id = 0) {
    engine.input().touch(TouchPhase::Began, x, y, id);
    engine.input().touch(TouchPhase::Ended, x, y, id);
  }
  // A finger down at `from`, moved in `steps` equal steps to `to`, and lifted there.
  void drag(Point from, Point to, int steps = 4, int id = 0) {
    engine.input().touch(TouchPhase::Began, from.x, from.y, id);
    for (int i = 1; i <= steps; ++i) {
      engine.input().touch(TouchPhase::Moved, from.x + (to.x - from.x) * i / steps,
                           from.y + (to.y - from.y) * i / steps, id);
    }
    engine.input().touch(TouchPhase::Ended, to.x, to.y, id);
  }
  // The back key pressed and released.
  void backKey() {
    engine.input().key(kBackKey, KeyPhase::Down);
    engine.input().key(kBackKey, KeyPhase::Up);
  }

  HeadlessPlatform host;
  Engine engine{host.platform()};
};

}  // namespace vt::test
