#include "engine/sdl/sdl_platform.h"

namespace vt::sdl {
namespace {

constexpr int kMinWindowWidth = 160;
constexpr int kMinWindowHeight = 213;

RenderTarget openTarget(const VideoSession& video, const SdlPlatformOptions& options) {
  if (options.offscreen || !video.hasDisplay()) {
    return RenderTarget::offscreen(options.width, options.height);
  }
  RenderTarget target = RenderTarget::window(options.title, options.width, options.height);
  SDL_SetWindowMinimumSize(target.sdlWindow(), kMinWindowWidth, kMinWindowHeight);
  return target;
}

}  // namespace

SdlPlatform::SdlPlatform(const SdlPlatformOptions& options)
    : target_(openTarget(video_, options)),
      pictures_(*target_.renderer()),
      renderer_(*target_.renderer(), pictures_),
      system_(options.platform, options.documents, inWindow()),
      events_(target_.sdlWindow(), options.width, options.height) {}

void SdlPlatform::endFrame() {
  target_.present();
}

std::string SdlPlatform::describe() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(target_.renderer(), &info);
  const std::string rendererName = info.name != nullptr ? info.name : "unknown";
  if (!inWindow()) return "drawing offscreen (" + rendererName + " renderer)";
  const char* driver = SDL_GetCurrentVideoDriver();
  return "drawing in a window (" + std::string(driver != nullptr ? driver : "unknown") +
         " video, " + rendererName + " renderer)";
}

}  // namespace vt::sdl
