#include "graphics/widgetContext.h"

namespace vt {

void WidgetContext::playSound(const std::string& name) const {
  const auto found = globals.Sounds.find(name);
  if (found != globals.Sounds.end()) engine.audio().play(found->second, {});
}

}  // namespace vt
