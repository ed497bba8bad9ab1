/*
 * Starts events and the PNG loader, which are both required, then video, which may fail and leave
 * the session offscreen. The destructor shuts down what was started, in reverse.
 */
#include "engine/sdl/video_session.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "base/fatal.h"
#include "engine/sdl/sdl_handles.h"

namespace vt::sdl {

VideoSession::VideoSession() {
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) fatal(sdlError("Cannot start SDL events"));
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    // The destructor does not run for an object whose constructor did not finish, so events are
    // stopped here.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    fatal(sdlError("Cannot start the PNG loader"));
  }
  videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!videoStarted_) {
    std::fprintf(stderr, "%s; drawing offscreen\n", sdlError("No display").c_str());
    return;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  hasDisplay_ = driver != nullptr && std::strcmp(driver, "dummy") != 0 &&
                std::strcmp(driver, "offscreen") != 0;
}

VideoSession::~VideoSession() {
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  IMG_Quit();
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace vt::sdl
