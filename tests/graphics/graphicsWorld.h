#pragma once
// A headless engine with the game's resource reader over the shipped content and a temporary
// documents folder, for the graphics tests.

#include <memory>

#include "engine/headless_engine.h"
#include "foundation/dbug.h"
#include "foundation/files.h"
#include "foundation/globals.h"
#include "foundation/scaling.h"
#include "graphics/graphicSheetsInterface.h"
#include "graphics/tileFont.h"
#include "graphics/widgetContext.h"
#include "support/tempFolder.h"

namespace vt::test {

struct GraphicsWorld {
  explicit GraphicsWorld(int width = 320, int height = 426) : world(width, height) {
    globals.Sounds["button"] = *engine.audio().load("nav_sounds/button.mp3");
  }

  // How often the click has been played.
  int clicks() const {
    int n = 0;
    for (const auto& play : world.host.audio.plays()) n += play.path == "nav_sounds/button.mp3";
    return n;
  }

  HeadlessEngine world;
  Engine& engine = world.engine;
  TempFolder documents;
  DebugLog log{[] { return 0.0; }, false};
  Files files{VT_SOURCE_RESOURCES, documents.path(), log};
  Scaling layout;
  Globals globals;
  GraphicSheetsInterface gsi{files, engine.pictures(), engine.timers()};
  TileFonts fonts = makeTileFonts(files, engine.pictures());
  TextFactories text{fonts, layout};
  WidgetContext ui{engine, globals, layout, gsi, text};
};

}  // namespace vt::test
