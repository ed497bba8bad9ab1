#pragma once
// The game's widgets drawn offscreen by the SDL backend (640 x 852, content scale 2, unless told)
// over the shipped content, for review pictures: a frame is saved as PNG in the system's temporary
// folder (vt_review/) and a pixel of it can be read back, so that a broken frame fails its test.
// Header-only: suites that use it link the SDL backend.

#include <SDL.h>

#include <filesystem>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_platform.h"
#include "support/contentWidgets.h"
#include "support/tempFolder.h"

namespace vt::test {

inline sdl::SdlPlatformOptions offscreenOptions(const TempFolder& documents, int width = 640,
                                                int height = 852) {
  sdl::SdlPlatformOptions options;
  options.width = width;
  options.height = height;
  options.documents = documents.path();
  options.offscreen = true;
  return options;
}

// The colour as an opaque ARGB pixel.
inline Uint32 opaque(Color c) {
  const auto byte = [](double v) { return static_cast<Uint32>(v * 255 + 0.5); };
  return 0xFF000000 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// Saves a picture as <temporary folder>/<folder>/<name>.png, creating the folder.
inline void saveReview(SDL_Surface& picture, const std::string& folder, const std::string& name) {
  const auto path = std::filesystem::temp_directory_path() / folder;
  std::filesystem::create_directories(path);
  EXPECT_TRUE(sdl::savePng(picture, (path / (name + ".png")).string()));
}

// The ARGB pixel at a content point of a frame drawn at `scale` device pixels per content unit.
inline Uint32 pixelAt(const SDL_Surface& argb, double x, double y, double scale = 2) {
  const auto* row =
      static_cast<const Uint8*>(argb.pixels) + static_cast<int>(y * scale) * argb.pitch;
  return reinterpret_cast<const Uint32*>(row)[static_cast<int>(x * scale)];
}

// An offscreen SDL window over a temporary documents folder, and an engine drawing into it.
struct OffscreenHost {
  explicit OffscreenHost(int width = 640, int height = 852, EngineOptions engineOptions = {})
      : host{offscreenOptions(documents, width, height)},
        engine{host.platform(), std::move(engineOptions)} {}

  // Draws the frame, saves it as <folder>/<name>.png under the temporary folder and gives the
  // frame in ARGB, to probe.
  sdl::SurfacePtr renderAndSave(const std::string& folder, const std::string& name) {
    engine.render();
    sdl::SurfacePtr shot = host.capture();
    saveReview(*shot, folder, name);
    return sdl::SurfacePtr(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }

  TempFolder documents;
  sdl::SdlPlatform host;
  Engine engine;
};

// The offscreen engine with the game's widget kit on it.
struct RenderedWorld : OffscreenHost, ContentWidgets {
  explicit RenderedWorld(int width = 640, int height = 852, EngineOptions engineOptions = {})
      : OffscreenHost(width, height, std::move(engineOptions)),
        ContentWidgets(engine, documents.path()) {}

  using OffscreenHost::renderAndSave;
  // Draws the frame, saves it as vt_review/<name>.png and gives the pixel at a content point.
  Uint32 renderAndSave(const std::string& name, double probeX, double probeY) {
    const sdl::SurfacePtr argb = renderAndSave("vt_review", name);
    return pixelAt(*argb, probeX, probeY);
  }
};

}  // namespace vt::test
