#include "engine/sdl/sdl_pictures.h"

#include <cstdio>

#include "engine/sdl/png_file.h"

namespace vt::sdl {

std::optional<Picture> SdlPictures::load(const std::string& path) {
  SurfacePtr surface = loadPicture(path);
  if (!surface) return std::nullopt;
  return add(*surface);
}

std::optional<Picture> SdlPictures::add(SDL_Surface& surface) {
  TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, &surface));
  if (!texture) {
    std::fprintf(stderr, "%s\n", sdlError("Cannot make a texture").c_str());
    return std::nullopt;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  const TextureId id = ++lastId_;
  textures_.emplace(id, std::move(texture));
  return Picture{id, surface.w, surface.h};
}

void SdlPictures::unload(TextureId texture) {
  textures_.erase(texture);
}

SDL_Texture* SdlPictures::texture(TextureId id) const {
  const auto found = textures_.find(id);
  return found == textures_.end() ? nullptr : found->second.get();
}

}  // namespace vt::sdl
