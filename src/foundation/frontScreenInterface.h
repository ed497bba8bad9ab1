#pragma once
// What the layers below the menus may ask of the menu scene's front screen (the registry's
// fscreen): which sub-screen shows, a redraw, fading it out around an overlay or a scene change
// and in again, and a switch to another sub-screen. The menus implement it.

#include <functional>
#include <optional>
#include <string>

namespace vt {

class FrontScreenInterface {
 public:
  virtual ~FrontScreenInterface() = default;
  // "FACEBOOK", "JOURNEYS", "SINGLEGAME", or nothing for the other sub-screens.
  virtual std::optional<std::string> getName() const = 0;
  virtual std::string getCurrentKey() const = 0;
  virtual void reRender() = 0;
  virtual void fadein() = 0;
  // After the fade, `after` runs and then `next`.
  virtual void fadeout(std::function<void()> next = {}, std::function<void()> after = {}) = 0;
  // Fades the shown sub-screen out and the one of `key` in; a switch asked for while another is
  // still under way waits for it.
  virtual void switchWhenFree(const std::string& key) = 0;
};

}  // namespace vt
