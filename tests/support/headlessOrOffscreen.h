#pragma once
// The platform a whole-program test world runs on: the headless backend, or SDL drawing
// offscreen at 640 x 852 for pictures. Suites that use it link the SDL backend.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/sdl/sdl_platform.h"

namespace vt::test {

struct HeadlessOrOffscreen {
  HeadlessOrOffscreen(bool offscreen, const std::filesystem::path& documents) {
    if (!offscreen) {
      headless = std::make_unique<HeadlessPlatform>();
      return;
    }
    sdl::SdlPlatformOptions options;
    options.width = 640;
    options.height = 852;
    options.documents = documents;
    options.offscreen = true;
    sdl = std::make_unique<sdl::SdlPlatform>(options);
  }
  Platform platform() { return headless ? headless->platform() : sdl->platform(); }

  std::unique_ptr<HeadlessPlatform> headless;
  std::unique_ptr<sdl::SdlPlatform> sdl;
};

// A fixed wall clock, so that every seed and shuffle repeats exactly.
inline EngineOptions fixedClock() {
  EngineOptions options;
  options.wallSeconds = [] { return std::int64_t{1767225600}; };
  return options;
}

}  // namespace vt::test
