#pragma once
// A headless engine with the game's resource reader over the shipped content and a temporary
// documents folder, for the graphics tests.

#include <memory>
#include <utility>

#include "engine/headless_engine.h"
#include "support/contentWidgets.h"
#include "support/tempFolder.h"

namespace vt::test {

// The headless engine and the documents folder, made before the widget kit that uses them.
struct HeadlessHost {
  HeadlessHost(int width, int height) : world(width, height) {}

  HeadlessEngine world;
  Engine& engine = world.engine;
  TempFolder documents;
};

struct GraphicsWorld : HeadlessHost, ContentWidgets {
  explicit GraphicsWorld(int width = 320, int height = 426)
      : GraphicsWorld(DebugLog{[] { return 0.0; }, false}, width, height) {}
  // With the world's own log (one that collects its lines, say).
  explicit GraphicsWorld(DebugLog ownLog, int width = 320, int height = 426)
      : HeadlessHost(width, height), ContentWidgets(engine, documents.path(), std::move(ownLog)) {
    globals.Sounds["button"] = *engine.audio().load("nav_sounds/button.mp3");
  }

  // How often the click has been played.
  int clicks() const {
    int n = 0;
    for (const auto& play : world.host.audio.plays()) n += play.path == "nav_sounds/button.mp3";
    return n;
  }
};

}  // namespace vt::test
