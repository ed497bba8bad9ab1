// The offscreen surface the frame benchmarks draw into: 640 x 852 (content scale 2), drawn by
// SDL's software renderer.
#pragma once

#include <filesystem>

#include "engine/sdl/sdl_platform.h"

namespace bench {

inline vt::sdl::SdlPlatformOptions offscreen(
    const std::filesystem::path& documents = std::filesystem::temp_directory_path()) {
  vt::sdl::SdlPlatformOptions options;
  options.width = 640;
  options.height = 852;
  options.offscreen = true;
  options.documents = documents;
  return options;
}

}  // namespace bench
