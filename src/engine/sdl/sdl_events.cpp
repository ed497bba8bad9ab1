/*
 * Drains SDL's queue on each poll() and lets translate() append the engine events that each SDL
 * event gives, often none. State carried between polls keeps touches whole: mouseDown_ and the
 * last position for the mouse, and a table of slots for the fingers. A mouse touch that has begun
 * is ended or cancelled before another begins, even when SDL never reports the release.
 */
#include "engine/sdl/sdl_events.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vt::sdl {
namespace {

// Key names as listeners see them: "back" for the back key, else SDL's name in lower case.
std::string keyName(SDL_Keycode key) {
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return kBackKey;
  std::string name = SDL_GetKeyName(key);
  // std::tolower is undefined for negative values, which bytes of a non-ASCII name can be as plain
  // char, hence the unsigned parameter. "Left Shift" becomes "left shift".
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

}  // namespace

SdlEvents::SdlEvents(SDL_Window* window, int offscreenWidth, int offscreenHeight)
    : window_(window), offscreenWidth_(offscreenWidth), offscreenHeight_(offscreenHeight) {}

int SdlEvents::windowWidth() const {
  // Without a window the size is the fixed one given at construction; with one it is asked each
  // time, so resizing shows at once.
  if (window_ == nullptr) return offscreenWidth_;
  int width = 0;
  SDL_GetWindowSize(window_, &width, nullptr);
  return width;
}

int SdlEvents::windowHeight() const {
  if (window_ == nullptr) return offscreenHeight_;
  int height = 0;
  SDL_GetWindowSize(window_, nullptr, &height);
  return height;
}

void SdlEvents::endLostRelease(std::vector<WindowEvent>& out) {
  if (!mouseDown_) return;
  // Cleared along with sending the end, so that a release arriving late is ignored and the touch
  // does not end twice.
  mouseDown_ = false;
  out.emplace_back(WindowTouch{TouchPhase::Ended, mouseX_, mouseY_, kMouseTouch});
}

std::vector<WindowEvent> SdlEvents::poll() {
  std::vector<WindowEvent> events;
  SDL_Event event;
  while (SDL_PollEvent(&event)) translate(event, events);
  return events;
}

void SdlEvents::translate(const SDL_Event& event, std::vector<WindowEvent>& out) {
  switch (event.type) {
    case SDL_QUIT:
      out.emplace_back(WindowQuit{});
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Touch screens also send mouse events; the finger events below stand for those.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // A press while a touch is still held means its release was missed; ending the old touch
      // first keeps each Began paired.
      endLostRelease(out);
      mouseDown_ = true;
      mouseX_ = event.button.x;
      mouseY_ = event.button.y;
      out.emplace_back(WindowTouch{TouchPhase::Began, mouseX_, mouseY_, kMouseTouch});
      break;
    case SDL_MOUSEMOTION:
      // Motion with no touch held is mere hovering and gives no event.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      // No button held: the release happened where SDL could not see it.
      if ((event.motion.state & SDL_BUTTON_LMASK) == 0) {
        endLostRelease(out);
        break;
      }
      mouseX_ = event.motion.x;
      mouseY_ = event.motion.y;
      out.emplace_back(WindowTouch{TouchPhase::Moved, mouseX_, mouseY_, kMouseTouch});
      break;
    case SDL_MOUSEBUTTONUP:
      // A release with no touch held is dropped, as when losing focus has already cancelled it.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          !mouseDown_) {
        break;
      }
      mouseDown_ = false;
      out.emplace_back(WindowTouch{TouchPhase::Ended, static_cast<double>(event.button.x),
                                   static_cast<double>(event.button.y), kMouseTouch});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // An empty slot compares unequal to every finger id, so only a finger that is down is found.
      auto found = std::find(fingers_.begin(), fingers_.end(), event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN && found == fingers_.end()) {
        // The lowest free id, so that ids stay small however many touches come and go.
        found = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
        // Growing the vector can move its slots, so found is taken afresh from what insert()
        // returns.
        if (found == fingers_.end()) found = fingers_.insert(fingers_.end(), std::nullopt);
        *found = event.tfinger.fingerId;
      }
      if (found == fingers_.end()) break;  // a finger that went down before the game started
      // Slot 0 gives id 1, leaving 0 to the mouse. With ids 1 and 2 down, lifting the first frees
      // 1 for the next finger while the other stays 2.
      const int id = static_cast<int>(found - fingers_.begin()) + 1;
      const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
      // SDL gives finger positions as a share of the window: 0.25 across a window 800 wide is 200.
      out.emplace_back(WindowTouch{phase, event.tfinger.x * windowWidth(),
                                   event.tfinger.y * windowHeight(), id});
      // The slot is emptied, not erased, since erasing would shift the ids of fingers still down.
      if (phase == TouchPhase::Ended) found->reset();
      break;
    }
    case SDL_KEYDOWN:
      // A held key repeats its down event; only the first press is passed on.
      if (event.key.repeat != 0) break;
      out.emplace_back(WindowKey{keyName(event.key.keysym.sym), KeyPhase::Down});
      break;
    case SDL_KEYUP:
      out.emplace_back(WindowKey{keyName(event.key.keysym.sym), KeyPhase::Up});
      break;
    case SDL_APP_DIDENTERBACKGROUND:
      out.emplace_back(SystemEvent{SystemEventType::ApplicationSuspend, {}});
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      out.emplace_back(SystemEvent{SystemEventType::ApplicationResume, {}});
      break;
    case SDL_APP_LOWMEMORY:
      out.emplace_back(SystemEvent{SystemEventType::LowMemory, {}});
      break;
    case SDL_WINDOWEVENT:
      // The button may come up while another window has the focus, so the touch is cancelled where
      // it was last seen, and a later release finds nothing held.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
        mouseDown_ = false;
        out.emplace_back(WindowTouch{TouchPhase::Cancelled, mouseX_, mouseY_, kMouseTouch});
      }
      break;
    default:
      break;
  }
}

}  // namespace vt::sdl
