/*
 * Opens a window or an offscreen target, builds the engine's backends on it and presents a frame
 * only when the renderer has drawn a new one. Window events reach the renderer through an SDL
 * event watch, apart from the normal event queue, so that a frame equal to the last is still drawn
 * again when the screen may have lost it.
 */
#include "engine/sdl/sdl_platform.h"

#include <algorithm>
#include <cmath>

namespace vt::sdl {
namespace {

constexpr int kMinWindowWidth = 160;
constexpr int kMinWindowHeight = 213;

constexpr double kDisplayShare = 0.8;

RenderTarget openTarget(const VideoSession& video, const SdlPlatformOptions& options) {
  if (options.offscreen || !video.hasDisplay()) {
    return RenderTarget::offscreen(options.width, options.height);
  }
  WindowSize size{options.width, options.height};
  SDL_Rect usable{};
  // If SDL cannot tell the usable area, the size from the options stands.
  if (options.fitDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    size = fitToDisplay(usable.w, usable.h);
  }
  RenderTarget target = RenderTarget::window(options.title, size.width, size.height);
  SDL_SetWindowMinimumSize(target.sdlWindow(), kMinWindowWidth, kMinWindowHeight);
  return target;
}

}  // namespace

// With content of shape 0.75, a usable 1920x1000 gives 600x800. A usable 600x1000 allows a width
// of only 480, so the height follows as 640. The minimums then apply to each side on its own, so
// on a tiny display the shape may change.
WindowSize fitToDisplay(int usableWidth, int usableHeight, const DisplayConfig& content) {
  const double shape = content.contentWidth / content.contentHeight;
  double height = kDisplayShare * usableHeight;
  double width = height * shape;
  if (width > kDisplayShare * usableWidth) {
    width = kDisplayShare * usableWidth;
    height = width / shape;
  }
  return {std::max(kMinWindowWidth, static_cast<int>(std::lround(width))),
          std::max(kMinWindowHeight, static_cast<int>(std::lround(height)))};
}

// Members are built in the order the class declares them: target_ must come before the backends
// that take its renderer and before inWindow(), which reads it. The watch is added last, when all
// it touches exists.
SdlPlatform::SdlPlatform(const SdlPlatformOptions& options)
    : target_(openTarget(video_, options)),
      pictures_(*target_.renderer()),
      renderer_(*target_.renderer(), pictures_, options.renderer, target_.offscreenSurface()),
      system_(options.platform, options.documents, inWindow()),
      events_(target_.sdlWindow(), options.width, options.height) {
  SDL_AddEventWatch(&SdlPlatform::watchWindow, this);
}

SdlPlatform::~SdlPlatform() {
  // Runs before any member is destroyed, so no event can reach a renderer that is gone. SDL finds
  // the watch by the same function and pointer pair.
  SDL_DelEventWatch(&SdlPlatform::watchWindow, this);
}

int SdlPlatform::watchWindow(void* self, SDL_Event* event) {
  auto& platform = *static_cast<SdlPlatform*>(self);
  if (!platform.inWindow()) return 0;
  // Uncovered, shown again, resized or wiped: what was on screen may be gone.
  if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
    platform.renderer_.picturesLost();
  } else if (event->type == SDL_WINDOWEVENT &&
             event->window.windowID == SDL_GetWindowID(platform.target_.sdlWindow())) {
    platform.renderer_.redrawNextFrame();
  }
  // SDL ignores what a watch returns; the event stays in the queue either way.
  return 0;
}

void SdlPlatform::endFrame() {
  if (renderer_.takeNewFrame()) target_.present();
}

SurfacePtr SdlPlatform::capture() {
  // A window's back buffer is undefined once presented: draw the frame again to read it.
  if (inWindow() && !renderer_.hasNewFrame()) renderer_.redrawLast();
  return target_.capture();
}

std::string SdlPlatform::describe() const {
  // Zeroed first, so a failed query leaves the name null and "unknown" is printed.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(target_.renderer(), &info);
  const std::string rendererName = info.name != nullptr ? info.name : "unknown";
  if (!inWindow()) return "drawing offscreen (" + rendererName + " renderer)";
  const char* driver = SDL_GetCurrentVideoDriver();
  return "drawing in a window of " + std::to_string(events_.windowWidth()) + "x" +
         std::to_string(events_.windowHeight()) + " (" +
         std::string(driver != nullptr ? driver : "unknown") + " video, " + rendererName +
         " renderer)";
}

}  // namespace vt::sdl
