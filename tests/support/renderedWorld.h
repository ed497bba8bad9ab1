#pragma once
// The game's widgets drawn offscreen by the SDL backend at 640 x 852 (content scale 2) over the
// shipped content, for review pictures: a frame is saved as PNG in the system's temporary folder
// (vt_review/) and a pixel of it can be read back, so that a broken frame fails its test.
// Header-only: suites that use it link the SDL backend.

#include <SDL.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_platform.h"
#include "foundation/dbug.h"
#include "foundation/files.h"
#include "foundation/globals.h"
#include "foundation/scaling.h"
#include "graphics/graphicSheetsInterface.h"
#include "graphics/textFactories.h"
#include "graphics/tileFont.h"
#include "graphics/widgetContext.h"
#include "support/tempFolder.h"

namespace vt::test {

inline sdl::SdlPlatformOptions offscreenOptions(const TempFolder& documents) {
  sdl::SdlPlatformOptions options;
  options.width = 640;
  options.height = 852;
  options.documents = documents.path();
  options.offscreen = true;
  return options;
}

// The colour as an opaque ARGB pixel.
inline Uint32 opaque(Color c) {
  const auto byte = [](double v) { return static_cast<Uint32>(v * 255 + 0.5); };
  return 0xFF000000 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

struct RenderedWorld {
  TempFolder documents;
  sdl::SdlPlatform host{offscreenOptions(documents)};
  Engine engine{host.platform()};
  DebugLog log{[] { return 0.0; }, false};
  Files files{VT_SOURCE_RESOURCES, documents.path(), log};
  Scaling layout;
  Globals globals;
  GraphicSheetsInterface gsi{files, engine.pictures(), engine.timers()};
  TileFonts fonts = makeTileFonts(files, engine.pictures());
  TextFactories text{fonts, layout};
  WidgetContext ui{engine, globals, layout, gsi, text};

  // Draws the frame, saves it as vt_review/<name>.png and gives the pixel at a content point.
  Uint32 renderAndSave(const std::string& name, double probeX, double probeY) {
    engine.render();
    sdl::SurfacePtr shot = host.capture();
    const auto folder = std::filesystem::temp_directory_path() / "vt_review";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(sdl::savePng(*shot, (folder / (name + ".png")).string()));
    sdl::SurfacePtr argb(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const auto* row =
        static_cast<const Uint8*>(argb->pixels) + static_cast<int>(probeY * 2) * argb->pitch;
    return reinterpret_cast<const Uint32*>(row)[static_cast<int>(probeX * 2)];
  }
};

}  // namespace vt::test
