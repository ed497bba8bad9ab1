#pragma once
// The full-screen backdrop: a rectangle centred on the content area, as many units wide and high
// as the window has pixels plus 20 (a window cover, coverWindow), so it covers the screen
// whatever the letter-box, and keeps covering it as the window is resized. Also the unseen
// cover that swallows every tap while a screen goes.

#include <memory>
#include <string>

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

// An unseen cover three screens wide and high, centred on the content area and added on top of
// `group`: every touch and tap that reaches it is taken and goes no further.
Rect& tapCover(const Scaling& layout, Group& group, std::string name);

}  // namespace vt
