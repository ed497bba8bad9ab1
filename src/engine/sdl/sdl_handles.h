#pragma once
// Owning handles for SDL objects: each releases its object with the matching SDL call.

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace vt::sdl {

struct WindowDeleter {
  void operator()(SDL_Window* window) const;
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const;
};
struct TextureDeleter {
  void operator()(SDL_Texture* texture) const;
};
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
struct ChunkDeleter {
  void operator()(Mix_Chunk* chunk) const;
};

using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

// "what: <SDL's last error>", for logs and fatal messages.
std::string sdlError(const std::string& what);

}  // namespace vt::sdl
