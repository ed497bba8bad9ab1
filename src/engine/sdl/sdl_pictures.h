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
  // The part of the picture that is not wholly transparent, when it was worked out (pictures up
  // to kLargestTrimmed pixels a side): drawing only that part looks the same and costs less.
  const SDL_Rect* visibleArea(TextureId id) const;
  static constexpr int kLargestTrimmed = 1024;
  std::size_t count() const { return textures_.size(); }

 private:
  SDL_Renderer& renderer_;
  struct Loaded {
    TexturePtr texture;
    std::optional<SDL_Rect> visible;
  };
  std::unordered_map<TextureId, Loaded> textures_;
  TextureId lastId_ = 0;
};

}  // namespace vt::sdl
