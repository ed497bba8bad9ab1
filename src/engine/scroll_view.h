#pragma once
// A vertically scrolling window onto a content group, without a background. Its position is
// its top-left corner. A finger that moves more than the tap slop up or down drags the content
// (clamped to its height) and no longer ends in a tap; a finger that stays put is a tap on
// whatever lies under it. A child that handles touches itself hands a drag over with takeFocus.

#include "engine/display.h"
#include "engine/input.h"
#include "engine/transitions.h"

namespace vt {

class ScrollView : public Group {
 public:
  ScrollView(Input& input, Transitions& transitions, double width, double height);

  Group& content() { return *content_; }
  double viewWidth() const { return width_; }
  double viewHeight() const { return height_; }
  void setContentHeight(double height);
  double contentHeight() const { return contentHeight_; }

  // How far the content is scrolled: the content point now at the view's top.
  double scrollY() const { return -content_->y; }
  // Scrolls so that the content point `offset` comes to the top, clamped to the content.
  void scrollToY(double offset, double timeMs = 400);
  // Starts a drag from a touch that a child received.
  void takeFocus(const TouchEvent& event);

  Box bounds() const override { return {0, 0, width_, height_}; }

 protected:
  void draw(DrawContext& ctx, const Affine& toContent, double alpha) const override;
  bool hitsSelf(Point local) const override { return bounds().contains(local); }
  void hitChildren(Point content, const Affine& toContent,
                   std::vector<Ref<DisplayObject>>& hits) override;

 private:
  bool handleTouch(const TouchEvent& event);
  double clampOffset(double offset) const;
  double maxOffset() const;

  Input& input_;
  Transitions& transitions_;
  double width_;
  double height_;
  double contentHeight_ = 0;
  Group* content_ = nullptr;
  bool dragging_ = false;
  double dragStartOffset_ = 0;
  double dragStartY_ = 0;
};

}  // namespace vt
