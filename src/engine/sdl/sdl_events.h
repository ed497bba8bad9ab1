#pragma once
// Window events as the engine wants them: the mouse (left button) and fingers as touches,
// Escape and the Android back button as the back key, closing the window as quit, and the
// phone's going to and coming back from the background and running short of memory as system
// events. A touch still held when the window loses focus is cancelled. A release anywhere, in
// the window or out of it, ends the mouse's touch; one whose release never arrived ends where
// it was last seen held, at the next motion without the button or the next press. Positions are
// window pixels.

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/platform.h"

namespace vt::sdl {

class SdlEvents : public EventSource {
 public:
  // `window` null: an offscreen frame of the given size, with only pushed events (a quit).
  SdlEvents(SDL_Window* window, int offscreenWidth, int offscreenHeight);

  std::vector<WindowEvent> poll() override;
  int windowWidth() const override;
  int windowHeight() const override;

  // The touch id of the mouse; fingers count up from 1.
  static constexpr int kMouseTouch = 0;

 private:
  void translate(const SDL_Event& event, std::vector<WindowEvent>& out);
  // Ends the mouse's touch, if one is held, where it was last seen.
  void endLostRelease(std::vector<WindowEvent>& out);

  SDL_Window* window_;
  int offscreenWidth_;
  int offscreenHeight_;
  bool mouseDown_ = false;
  double mouseX_ = 0;
  double mouseY_ = 0;
  // The finger down under each touch id (index + 1); nothing for an id free again.
  std::vector<std::optional<SDL_FingerID>> fingers_;
};

}  // namespace vt::sdl
