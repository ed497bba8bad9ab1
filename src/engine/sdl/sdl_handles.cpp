/*
 * Releases SDL objects for the owning handles and words SDL's errors. unique_ptr does not call its
 * deleter on null, so the deleters make no check.
 */
#include "engine/sdl/sdl_handles.h"

namespace vt::sdl {

void WindowDeleter::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}
void RendererDeleter::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}
void TextureDeleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}
void SurfaceDeleter::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}
void ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

std::string sdlError(const std::string& what) {
  // SDL keeps only its latest error, so call this before any other SDL call.
  return what + ": " + SDL_GetError();
}

}  // namespace vt::sdl
