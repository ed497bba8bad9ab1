#pragma once
// A whole engine on the headless backend, with finger helpers, for scene and widget tests.
// Positions are content units.

#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "support/finger_input.h"

namespace vt::test {

struct HeadlessEngine {
  explicit HeadlessEngine(int width = 320, int height = 426) : host(width, height) {}

  // A finger down and up on one spot.
  void tap(double x, double y, int id = 0) { test::tap(engine.input(), {x, y}, id); }
  // A finger down at `from`, moved in `steps` equal steps to `to`, and lifted there.
  void drag(Point from, Point to, int steps = 4, int id = 0) {
    test::drag(engine.input(), from, to, steps, id);
  }
  // The back key pressed and released.
  void backKey() { test::backKey(engine.input()); }

  HeadlessPlatform host;
  Engine engine{host.platform()};
};

}  // namespace vt::test
