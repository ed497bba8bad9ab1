#pragma once
// Every SDL backend of one engine, made and torn down in the right order: SDL itself, the
// window (or offscreen surface), pictures, renderer, audio, system and events.

#include <filesystem>
#include <string>

#include "engine/platform.h"
#include "engine/sdl/render_target.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_events.h"
#include "engine/sdl/sdl_pictures.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_system.h"
#include "engine/sdl/video_session.h"

namespace vt::sdl {

struct SdlPlatformOptions {
  int width = 480;  // device pixels
  int height = 639;
  // A window sized by fitToDisplay in place of width x height (offscreen frames keep those).
  bool fitDisplay = false;
  std::string title = "Vontaro";
  std::string platform = "simulator";
  std::filesystem::path documents;
  // Draw offscreen even when a display is there (tests and benchmarks).
  bool offscreen = false;
  SdlRendererOptions renderer;
};

struct WindowSize {
  int width = 0;
  int height = 0;
};

// A window of the content's shape, 80 % of the display's usable height, or of its width on a
// display too narrow for that; never below the smallest window the game allows.
WindowSize fitToDisplay(int usableWidth, int usableHeight, const DisplayConfig& content = {});

class SdlPlatform {
 public:
  explicit SdlPlatform(const SdlPlatformOptions& options);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  Platform platform() { return Platform{renderer_, pictures_, audio_, system_, events_}; }
  SdlPictures& pictures() { return pictures_; }
  SdlRenderer& renderer() { return renderer_; }
  SdlAudio& audio() { return audio_; }
  SdlSystem& system() { return system_; }
  // Once a frame, after the engine's frame: a newly drawn frame is shown (an unchanged one is
  // left as it is on screen).
  void endFrame();
  // The frame drawn last.
  SurfacePtr capture();
  bool inWindow() const { return !target_.isOffscreen(); }
  std::string describe() const;

 private:
  // Watches the window's events for the ones after which its contents must be drawn again.
  static int watchWindow(void* self, SDL_Event* event);

  VideoSession video_;
  RenderTarget target_;
  SdlPictures pictures_;
  SdlRenderer renderer_;
  SdlAudio audio_;
  SdlSystem system_;
  SdlEvents events_;
};

}  // namespace vt::sdl
