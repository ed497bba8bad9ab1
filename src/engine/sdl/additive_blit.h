#pragma once
// Additive drawing of a tinted picture straight into 32-bit pixels, as SDL's software renderer
// draws an additive copy scaled to a rectangle, without its intermediate surfaces: the picture is
// sampled at the nearest pixel, each colour channel gains the picture's colour times the tint's
// colour times the picture's alpha times the tint's alpha (each product rounded down to 255ths),
// saturating at 255, and the target's alpha stays as it was.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace vt::sdl {

// Pixels laid out as ARGB (or XRGB) in rows of `pitch` pixels.
struct PixelArea {
  std::uint32_t* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
};

struct ConstPixelArea {
  const std::uint32_t* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
};

// Adds `picture` (straight alpha), tinted, scaled to `at`, into `target` within `clip` (target
// pixels). `scratch` is reused from call to call.
void addPicture(ConstPixelArea picture, SDL_Color tint, const SDL_Rect& at, const SDL_Rect& clip,
                PixelArea target, std::vector<std::uint32_t>& scratch);

}  // namespace vt::sdl
