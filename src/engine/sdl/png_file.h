#pragma once
// Reading and writing pictures as files.

#include <string>

#include "engine/sdl/sdl_handles.h"

namespace vt::sdl {

// The picture in the file (PNG, JPEG or GIF), or null when it is missing, unreadable, or its
// header declares a size beyond kMaxPictureSide or kMaxPicturePixels.
SurfacePtr loadPicture(const std::string& path);
// Writes the surface as PNG; false (and a line on stderr) when the file cannot be written.
bool savePng(SDL_Surface& surface, const std::string& path);

}  // namespace vt::sdl
