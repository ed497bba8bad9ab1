/*
 * Looks the name up with find, so an unknown one is simply passed over.
 */
#include "graphics/widgetContext.h"

namespace vt {

void WidgetContext::playSound(const std::string& name) const {
  const auto found = services.globals.Sounds.find(name);
  if (found != services.globals.Sounds.end()) services.engine.audio().play(found->second, {});
}

}  // namespace vt
