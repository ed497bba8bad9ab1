#pragma once
// What the voice and volume dialogs share: the half-dark veil and the blue band. Their back key
// and single answer follow the shared dialog discipline (graphics/dialogAnswer.h).

#include <functional>
#include <memory>
#include <optional>

#include "engine/shapes.h"
#include "graphics/dialogAnswer.h"
#include "menus/menuContext.h"

namespace vt {

// The veil over the whole screen and a full-width BACK_BLUE band from `top`, `height` high.
Rect& dialogBand(const MenuContext& menu, Group& view, double top, double height);

}  // namespace vt
