#pragma once
// What the layers below the menus may ask of the menu scene's front screen (kept in the
// registry as fscreen): the name of the sub-screen showing, a redraw of it, fading it out and
// in around a dialog, and switching to another sub-screen by key. The menus fill it in.

#include <functional>
#include <string>

namespace vt {

class FrontScreenInterface {
 public:
  virtual ~FrontScreenInterface() = default;
  virtual std::string getName() const = 0;
  virtual void reRender() = 0;
  virtual void fadeout(std::function<void()> after = {}) = 0;
  virtual void fadein() = 0;
  virtual void switchTo(const std::string& key) = 0;
};

}  // namespace vt
