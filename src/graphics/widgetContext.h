#pragma once
// What the shared widgets draw with beside the services: the sprite sheets and the text
// factories, made once the registry is loaded. One per app; widgets keep a reference to it.

#include <string>

#include "foundation/services.h"
#include "graphics/graphicSheetsInterface.h"
#include "graphics/textFactories.h"

namespace vt {

struct WidgetContext {
  const Services& services;
  const GraphicSheetsInterface& gsi;
  const TextFactories& text;

  // Plays a sound of the registry's Sounds; a name not loaded plays nothing.
  void playSound(const std::string& name) const;
};

}  // namespace vt
