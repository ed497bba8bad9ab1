#pragma once
// What the voice and volume dialogs share: the half-dark veil and the blue band. Their answers
// and back key follow every dialog's rule (graphics/dialogAnswer.h).

#include "engine/shapes.h"
#include "menus/menuContext.h"

namespace vt {

// The veil over the whole screen and a full-width BACK_BLUE band from `top`, `height` high.
Rect& dialogBand(const MenuContext& menu, Group& view, double top, double height);

}  // namespace vt
