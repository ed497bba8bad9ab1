#pragma once
// Window events as the engine wants them: the mouse (left button) and fingers as touches,
// Escape and the Android back button as the back key, closing the window as quit, and the
// phone's going to and coming back from the background and running short of memory as system
// events. A touch still held when the window loses focus is cancelled. Positions are window
// pixels.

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
