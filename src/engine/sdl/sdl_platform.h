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
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  Platform platform() { return Platform{renderer_, pictures_, audio_, system_, events_}; }
  SdlPictures& pictures() { return pictures_; }
  SdlAudio& audio() { return audio_; }
  SdlSystem& system() { return system_; }
  // Once a frame, after the engine's frame: the frame is shown.
  void endFrame();
  // The frame drawn last, before it is shown.
  SurfacePtr capture() const { return target_.capture(); }
  bool inWindow() const { return !target_.isOffscreen(); }
  std::string describe() const;

 private:
  VideoSession video_;
  RenderTarget target_;
  SdlPictures pictures_;
  SdlRenderer renderer_;
  SdlAudio audio_;
  SdlSystem system_;
  SdlEvents events_;
};

}  // namespace vt::sdl
