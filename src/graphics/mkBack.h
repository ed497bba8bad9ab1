#pragma once
// The full-screen backdrop: a rectangle centred on the content area, as many units wide and high
// as the window has pixels plus 20 (a window cover, coverWindow), so it covers the screen
// whatever the letter-box, and keeps covering it as the window is resized.

#include <memory>

#include "engine/content_area.h"
#include "engine/display.h"
#include "engine/shapes.h"
#include "foundation/constants.h"
#include "foundation/scaling.h"

namespace vt {

std::unique_ptr<Rect> mkBack(const ContentMapping& screen, const Scaling& layout,
                             Color colour = constants::COLORS.BACK_BLUE);
// The same, inserted on top of `group`.
Rect& mkBack(const ContentMapping& screen, const Scaling& layout, Group& group,
             Color colour = constants::COLORS.BACK_BLUE);

}  // namespace vt
