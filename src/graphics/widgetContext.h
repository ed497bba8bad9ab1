#pragma once
// What the shared widgets draw, time and play with: the engine, the registry, the layout table,
// the sprite sheets and the text factories. One per app; widgets keep a reference to it.

#include <string>

#include "engine/engine.h"
#include "foundation/globals.h"
#include "foundation/scaling.h"
#include "graphics/graphicSheetsInterface.h"
#include "graphics/textFactories.h"

namespace vt {

struct WidgetContext {
  Engine& engine;
  Globals& globals;
  const Scaling& layout;
  const GraphicSheetsInterface& gsi;
  const TextFactories& text;

  // Plays a sound of the registry's Sounds; a name not loaded plays nothing.
  void playSound(const std::string& name) const;
};

}  // namespace vt
