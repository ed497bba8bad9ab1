#include "graphics/mkBack.h"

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

}  // namespace vt
