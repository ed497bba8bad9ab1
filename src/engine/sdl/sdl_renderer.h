#pragma once
// Draws the engine's draw list with an SDL renderer: the whole target is cleared to black (the
// letter-box bars), then each item is drawn in order, mapped from content units to pixels.
// Plain boxes and upright pictures take SDL's rectangle calls; rounded, rotated and sheared ones
// are drawn as triangles. The caller presents the frame, so it can be read back first.

#include <SDL.h>

#include <vector>

#include "engine/platform.h"
#include "engine/sdl/sdl_pictures.h"

namespace vt::sdl {

class SdlRenderer : public Renderer {
 public:
  SdlRenderer(SDL_Renderer& renderer, const SdlPictures& pictures);

  void render(const DrawList& list, const ContentMapping& mapping) override;

 private:
  void drawShape(const DrawItem& item, const ContentMapping& mapping);
  void drawTexture(const DrawItem& item, const ContentMapping& mapping);
  // False when the clip leaves nothing to draw.
  bool applyClip(const DrawItem& item, const ContentMapping& mapping);
  void fillFan(const DrawItem& item, const ContentMapping& mapping, bool ellipse, const Box& box,
               double radius, SDL_Color color);
  void fillRing(const DrawItem& item, const ContentMapping& mapping, bool ellipse, SDL_Color color);
  void pushOutline(const DrawItem& item, const ContentMapping& mapping, bool ellipse,
                   const Box& box, double radius, int segments, SDL_Color color);

  SDL_Renderer& renderer_;
  const SdlPictures& pictures_;
  // Reused from item to item so that a frame allocates nothing once warmed up.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace vt::sdl
