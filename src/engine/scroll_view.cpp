/*
 * Scrolls by setting the content group's y to minus the offset, so the position is read back from
 * the group and not stored twice. handleTouch() and takeFocus() note the offset and finger
 * position where a drag starts, and each move is worked out from those, not from the move before.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace vt {

ScrollView::ScrollView(Input& input, Transitions& transitions, double width, double height)
    : input_(input), transitions_(transitions), width_(width), height_(height) {
  content_ = &add<Group>();
  content_->name = "scroll content";
  onTouch([this](const TouchEvent& event) { return handleTouch(event); });
}

double ScrollView::maxOffset() const {
  // Content shorter than the view gives 0, which also keeps the range of std::clamp valid: 300
  // high in a 480 high view does not scroll.
  return std::max(0.0, contentHeight_ - height_);
}

double ScrollView::clampOffset(double offset) const {
  return std::clamp(offset, 0.0, maxOffset());
}

void ScrollView::setContentHeight(double height) {
  contentHeight_ = std::max(height, 0.0);
  content_->y = -clampOffset(scrollY());
}

void ScrollView::scrollToY(double offset, double timeMs) {
  transitions_.cancel(*content_);
  const double target = -clampOffset(offset);
  if (timeMs <= 0) {
    content_->y = target;
    return;
  }
  transitions_.to(*content_, {.y = target}, {.time = timeMs, .easing = Easing::OutQuad});
}

void ScrollView::takeFocus(const TouchEvent& event) {
  transitions_.cancel(*content_);
  dragging_ = true;
  dragStartOffset_ = scrollY();
  // Starts from event.y rather than yStart, so the content does not jump by the distance the
  // finger already covered on the child.
  dragStartY_ = event.y;
  input_.setFocus(*this, event.id);
  input_.cancelTap(event.id);
}

bool ScrollView::handleTouch(const TouchEvent& event) {
  switch (event.phase) {
    case TouchPhase::Began:
      transitions_.cancel(*content_);
      dragging_ = false;
      dragStartOffset_ = scrollY();
      dragStartY_ = event.yStart;
      return true;
    case TouchPhase::Moved:
      if (!dragging_ && std::abs(event.y - dragStartY_) > Input::kTapSlop) {
        dragging_ = true;
        input_.setFocus(*this, event.id);
        input_.cancelTap(event.id);
      }
      // From offset 100, a finger going from y 200 to 150 gives 100 - (150 - 200) = 150, so y
      // becomes -150 if the content is long enough.
      if (dragging_) content_->y = -clampOffset(dragStartOffset_ - (event.y - dragStartY_));
      return true;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      if (dragging_) input_.releaseFocus(event.id);
      dragging_ = false;
      return true;
  }
  return true;
}

void ScrollView::draw(DrawContext& ctx, const Affine& toContent, double alpha) const {
  // All four corners are needed, because a rotation can put any of them outermost; the clip is the
  // upright box around them.
  const Point corners[4] = {toContent.apply({0, 0}), toContent.apply({width_, 0}),
                            toContent.apply({0, height_}), toContent.apply({width_, height_})};
  double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (const Point& p : corners) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  if (ctx.clip) {
    left = std::max(left, ctx.clip->x);
    top = std::max(top, ctx.clip->y);
    right = std::min(right, ctx.clip->x + ctx.clip->width);
    bottom = std::min(bottom, ctx.clip->y + ctx.clip->height);
  }
  if (right <= left || bottom <= top) return;
  DrawContext inner{ctx.list, Box{left, top, right - left, bottom - top}};
  Group::draw(inner, toContent, alpha);
}

void ScrollView::hitChildren(Point content, const Affine& toContent,
                             std::vector<Ref<DisplayObject>>& hits) {
  // A view scaled to nothing has no inverse, so its children take no hits.
  if (!toContent.invertible() || !bounds().contains(toContent.inverse().apply(content))) return;
  Group::hitChildren(content, toContent, hits);
}

}  // namespace vt
