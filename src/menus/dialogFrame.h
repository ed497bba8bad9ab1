#pragma once
// What the voice and volume dialogs share: the half-dark veil and the blue band. Their answers
// and back key follow every dialog's rule (graphics/dialogAnswer.h).

#include "engine/engine.h"
#include "engine/shapes.h"
#include "foundation/scaling.h"

namespace vt {

// The veil over the whole screen and a full-width BACK_BLUE band from `top`, `height` high.
Rect& dialogBand(Engine& engine, const Scaling& layout, Group& view, double top, double height);

}  // namespace vt
