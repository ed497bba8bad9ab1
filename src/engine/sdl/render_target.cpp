/*
 * Builds the place a frame is drawn, pairing a renderer with the window or surface it draws to,
 * and reads finished frames back. A creation step that fails goes to fatal(), so callers get no
 * half-made target to test for. Sizes are asked of the renderer at each call, which serves both
 * kinds of target and follows a window as it is resized.
 */
#include "engine/sdl/render_target.h"

#include "base/fatal.h"

namespace vt::sdl {
namespace {

SurfacePtr makeSurface(int width, int height) {
  if (width <= 0 || height <= 0) fatal("An offscreen frame needs a positive size");
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) fatal(sdlError("Cannot make an offscreen surface"));
  return surface;
}

RendererPtr softwareRenderer(SDL_Surface* surface) {
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface));
  if (!renderer) fatal(sdlError("Cannot make the software renderer"));
  // SDL starts a renderer with blending off, where a translucent line or filled rectangle would
  // replace the pixels under it instead of mixing with them. Textures carry a blend mode of their
  // own.
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  return renderer;
}

}  // namespace

RenderTarget RenderTarget::window(const std::string& title, int width, int height) {
  RenderTarget target;
  // A texture takes its scaling from this hint when it is created, so the hint is set before the
  // renderer exists.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // A software renderer shows its frames straight through the window system, not by handing
  // every frame to a second, hardware renderer (which on a machine without a GPU rasterises it
  // all again in software on every core).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  target.window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE));
  if (!target.window_) fatal(sdlError("Cannot open the window"));
  target.renderer_.reset(SDL_CreateRenderer(target.window_.get(), -1, 0));
  if (!target.renderer_) fatal(sdlError("Cannot make a renderer for the window"));
  SDL_SetRenderDrawBlendMode(target.renderer_.get(), SDL_BLENDMODE_BLEND);
  return target;
}

RenderTarget RenderTarget::offscreen(int width, int height) {
  RenderTarget target;
  target.surface_ = makeSurface(width, height);
  // The renderer draws straight into the surface's memory without owning it, so the target has to
  // keep both.
  target.renderer_ = softwareRenderer(target.surface_.get());
  return target;
}

int RenderTarget::pixelWidth() const {
  int width = 0;
  // If the query fails the size stays 0, which capture() turns into a fatal error through
  // makeSurface().
  SDL_GetRendererOutputSize(renderer_.get(), &width, nullptr);
  return width;
}

int RenderTarget::pixelHeight() const {
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), nullptr, &height);
  return height;
}

void RenderTarget::present() {
  SDL_RenderPresent(renderer_.get());
}

SurfacePtr RenderTarget::capture() const {
  SurfacePtr shot = makeSurface(pixelWidth(), pixelHeight());
  // The format matches makeSurface(), and the pitch tells SDL how many bytes to step from row to
  // row. For a window, read before present(): SDL does not promise the back buffer's contents
  // afterwards.
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                           shot->pitch) != 0) {
    fatal(sdlError("Cannot read the frame back"));
  }
  return shot;
}

}  // namespace vt::sdl
