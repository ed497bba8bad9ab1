/*
 * Turns picture files and in-memory surfaces into textures of one renderer and keeps them in a
 * table by id. Loading a path ends in the same step as adding a surface, which also works out the
 * box of visible pixels and stores it beside the texture. Lookups return pointers into that table,
 * so they hold only until the id is unloaded.
 */
#include "engine/sdl/sdl_pictures.h"

#include <algorithm>
#include <cstdio>

#include "engine/sdl/png_file.h"

namespace vt::sdl {
namespace {

// The smallest box holding every pixel with some opacity; nothing for a picture without an
// alpha channel or too large to look through.
std::optional<SDL_Rect> visiblePart(SDL_Surface& surface) {
  if (!SDL_ISPIXELFORMAT_ALPHA(surface.format->format) ||
      surface.w > SdlPictures::kLargestTrimmed || surface.h > SdlPictures::kLargestTrimmed) {
    return std::nullopt;
  }
  SurfacePtr argb(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb || SDL_LockSurface(argb.get()) != 0) return std::nullopt;
  // Starts inside out, so the first visible pixel sets all four edges; right is still -1 if none
  // was found.
  int left = argb->w, right = -1, top = argb->h, bottom = -1;
  for (int y = 0; y < argb->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  SDL_UnlockSurface(argb.get());
  // An empty box means wholly transparent, and the renderer skips the picture; nullopt means not
  // known, and it draws the whole source.
  if (right < 0) return SDL_Rect{0, 0, 0, 0};
  // The edges are inclusive: visible columns 3 to 7 give a width of 7 + 1 - 3 = 5.
  return SDL_Rect{left, top, right + 1 - left, bottom + 1 - top};
}

}  // namespace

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
  // Unloading does not give a number back: the renderer's caches are keyed by id, and a reused one
  // could bring up an older picture.
  const TextureId id = ++lastId_;
  textures_.emplace(id, Loaded{std::move(texture), visiblePart(surface)});
  return Picture{id, surface.w, surface.h};
}

void SdlPictures::unload(TextureId texture) {
  textures_.erase(texture);
}

SDL_Texture* SdlPictures::texture(TextureId id) const {
  const auto found = textures_.find(id);
  return found == textures_.end() ? nullptr : found->second.texture.get();
}

const SDL_Rect* SdlPictures::visibleArea(TextureId id) const {
  const auto found = textures_.find(id);
  if (found == textures_.end() || !found->second.visible) return nullptr;
  return &*found->second.visible;
}

}  // namespace vt::sdl
