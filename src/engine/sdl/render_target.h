#pragma once
// Where a frame is drawn: a resizable window with the best renderer SDL has, or an offscreen
// surface with SDL's software renderer (no display needed). Either can be read back as pixels.

#include <string>

#include "engine/sdl/sdl_handles.h"

namespace vt::sdl {

class RenderTarget {
 public:
  static RenderTarget window(const std::string& title, int width, int height);
  static RenderTarget offscreen(int width, int height);

  SDL_Renderer* renderer() const { return renderer_.get(); }
  // Null for an offscreen target.
  SDL_Window* sdlWindow() const { return window_.get(); }
  bool isOffscreen() const { return window_ == nullptr; }
  // The surface an offscreen target's software renderer draws into; null for a window.
  SDL_Surface* offscreenSurface() const { return surface_.get(); }

  // Size of the drawing area in device pixels (larger than the window size on high-DPI screens).
  int pixelWidth() const;
  int pixelHeight() const;

  void present();
  // The last frame drawn, as a 32-bit ARGB surface.
  SurfacePtr capture() const;

 private:
  RenderTarget() = default;

  WindowPtr window_;
  SurfacePtr surface_;
  // Declared last so that the renderer goes before its window or surface.
  RendererPtr renderer_;
};

}  // namespace vt::sdl
