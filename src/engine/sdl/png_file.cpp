#include "engine/sdl/png_file.h"

#include <SDL_image.h>

#include <cstdio>

#include "engine/picture_header.h"

namespace vt::sdl {

SurfacePtr loadPicture(const std::string& path) {
  // The header's size is checked first: a decoder would allocate whatever it declares.
  if (!checkedPictureSize(path)) return nullptr;
  return SurfacePtr(IMG_Load(path.c_str()));
}

bool savePng(SDL_Surface& surface, const std::string& path) {
  if (IMG_SavePNG(&surface, path.c_str()) == 0) return true;
  std::fprintf(stderr, "%s\n", sdlError("Cannot write " + path).c_str());
  return false;
}

}  // namespace vt::sdl
