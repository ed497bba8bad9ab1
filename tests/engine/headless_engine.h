#pragma once
// A whole engine on the headless backend, for tests of the engine itself.

#include "engine/engine.h"
#include "engine/headless.h"

namespace vt::test {

struct HeadlessEngine {
  explicit HeadlessEngine(int width = 320, int height = 426) : host(width, height) {}
  HeadlessPlatform host;
  Engine engine{host.platform()};
};

}  // namespace vt::test
