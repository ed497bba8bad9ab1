#pragma once
// Picture files loaded into textures of one renderer. The renderer looks the textures up by id.

#include <SDL.h>

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/platform.h"
#include "engine/sdl/sdl_handles.h"

namespace vt::sdl {

class SdlPictures : public PictureBackend {
 public:
  explicit SdlPictures(SDL_Renderer& renderer) : renderer_(renderer) {}

  std::optional<Picture> load(const std::string& path) override;
  void unload(TextureId texture) override;

  // A picture already in memory, as a test or a generated picture needs.
  std::optional<Picture> add(SDL_Surface& surface);
  // The texture, or null for an unknown id.
  SDL_Texture* texture(TextureId id) const;
  std::size_t count() const { return textures_.size(); }

 private:
  SDL_Renderer& renderer_;
  std::unordered_map<TextureId, TexturePtr> textures_;
  TextureId lastId_ = 0;
};

}  // namespace vt::sdl
