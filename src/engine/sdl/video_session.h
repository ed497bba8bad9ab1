#pragma once
// Starts SDL's event and video subsystems and the PNG loader for the object's lifetime. Without a
// display (no X server, or SDL_VIDEODRIVER=dummy) it still starts the events and picture loading,
// and hasDisplay() is false so that drawing goes to an offscreen surface.

namespace vt::sdl {

class VideoSession {
 public:
  VideoSession();
  ~VideoSession();
  VideoSession(const VideoSession&) = delete;
  VideoSession& operator=(const VideoSession&) = delete;

  bool hasDisplay() const { return hasDisplay_; }

 private:
  bool videoStarted_ = false;
  bool hasDisplay_ = false;
};

}  // namespace vt::sdl
