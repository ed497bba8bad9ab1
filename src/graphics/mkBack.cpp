/*
 * Builds the rectangles that hide or block a whole screen: the backdrop is made free-standing
 * first, and the group form only inserts that same rectangle.
 */
#include "graphics/mkBack.h"

#include <utility>

namespace vt {

std::unique_ptr<Rect> mkBack(const ContentMapping& screen, const Scaling& layout, Color colour) {
  auto back = std::make_unique<Rect>(0, 0);
  coverWindow(*back, screen);
  back->x = layout.LOCAL_WIDTH / 2;
  back->y = layout.LOCAL_HEIGHT / 2;
  back->fill = rgba(colour);
  return back;
}

Rect& mkBack(const ContentMapping& screen, const Scaling& layout, Group& group, Color colour) {
  return group.insert(mkBack(screen, layout, colour));
}

Rect& tapCover(const Scaling& layout, Group& group, std::string name) {
  // Centred, it reaches one content size past each edge: with a LOCAL_WIDTH of 320 it runs from
  // -320 to 640.
  Rect& cover = group.add<Rect>(3 * layout.LOCAL_WIDTH, 3 * layout.LOCAL_HEIGHT);
  cover.x = layout.LOCAL_WIDTH / 2;
  cover.y = layout.LOCAL_HEIGHT / 2;
  cover.alpha = 0;
  cover.hitTestable = true;
  cover.name = std::move(name);
  cover.onTouch([](const TouchEvent&) { return true; });
  cover.onTap([](const TapEvent&) { return true; });
  return cover;
}

}  // namespace vt
