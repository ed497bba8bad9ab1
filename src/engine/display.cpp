/*
 * Keeps a tree of display objects in which each Group owns its children and each child points back
 * to its parent. Positions are local to the parent; drawing and hit-testing pass the combined
 * transform down the tree, while single queries such as contentTransform() climb up through
 * parent_. The order of children_ is the stacking order, back to front. Changes of membership go
 * through adopt() and release(), which keep parent_ and ownership in step.
 */
#include "engine/display.h"

#include <algorithm>

#include "base/fatal.h"

namespace vt {

namespace {

// An absent box means "nothing there" and leaves the other unchanged, so an empty group does not
// pull the union towards 0,0.
std::optional<Box> unite(std::optional<Box> a, std::optional<Box> b) {
  if (!a) return b;
  if (!b) return a;
  const double left = std::min(a->x, b->x);
  const double top = std::min(a->y, b->y);
  const double right = std::max(a->x + a->width, b->x + b->width);
  const double bottom = std::max(a->y + a->height, b->y + b->height);
  return Box{left, top, right - left, bottom - top};
}

}  // namespace

// The parent destroys the object, so neither it nor a plain reference to it may be used
// afterwards. An object without a parent is left alone.
void DisplayObject::removeSelf() {
  if (parent_ != nullptr) parent_->remove(*this);
}

void DisplayObject::toFront() {
  if (parent_ != nullptr) parent_->moveChild(*this, parent_->numChildren() - 1);
}

void DisplayObject::toBack() {
  if (parent_ != nullptr) parent_->moveChild(*this, 0);
}

// Read from right to left: scale, then rotate, then move. With x = 10, xScale = 2 and no rotation,
// the local point (3, 0) lands at 16 in the parent.
Affine DisplayObject::localTransform() const {
  return Affine::translation(x, y) * Affine::rotationDegrees(rotation) *
         Affine::scaling(xScale, yScale);
}

Affine DisplayObject::contentTransform() const {
  Affine result = localTransform();
  for (const Group* up = parent_; up != nullptr; up = up->parent_) {
    result = up->localTransform() * result;
  }
  return result;
}

Point DisplayObject::localToContent(Point local) const {
  return contentTransform().apply(local);
}

Point DisplayObject::contentToLocal(Point content) const {
  return contentTransform().inverse().apply(content);
}

std::optional<Box> DisplayObject::contentBounds() const {
  const Box box = bounds();
  const Affine t = contentTransform();
  // All four corners are needed because rotation can make any of them the outermost: a 10 by 10
  // square turned by 45 degrees needs a box about 14.14 wide.
  const Point corners[4] = {t.apply({box.x, box.y}), t.apply({box.x + box.width, box.y}),
                            t.apply({box.x, box.y + box.height}),
                            t.apply({box.x + box.width, box.y + box.height})};
  double left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
  for (const Point& p : corners) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  return Box{left, top, right - left, bottom - top};
}

bool DisplayObject::shownOnScreen() const {
  for (const DisplayObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->visible || o->alpha <= 0) return false;
  }
  return true;
}

bool DisplayObject::hitsSelf(Point local) const {
  return bounds().contains(local);
}

void DisplayObject::drawTree(DrawContext& ctx, const Affine& parentToContent,
                             double parentAlpha) const {
  if (!visible || alpha <= 0) return;
  // Opacity multiplies down the tree, so 0.5 inside 0.5 draws at 0.25. Values above 1 are capped
  // so that a child cannot cancel its parent's fading.
  draw(ctx, parentToContent * localTransform(), parentAlpha * std::min(alpha, 1.0));
}

void DisplayObject::hitTree(Point content, const Affine& parentToContent,
                            std::vector<Ref<DisplayObject>>& hits) {
  // hitTestable keeps a hidden or fully transparent object touchable.
  if ((!visible || alpha <= 0) && !hitTestable) return;
  const Affine toContent = parentToContent * localTransform();
  const std::size_t before = hits.size();
  hitChildren(content, toContent, hits);
  // A hit child makes its group a hit too, without asking hitsSelf(). Since the group is added
  // after its children, the list runs from the innermost object outwards.
  if (hits.size() > before) {
    hits.push_back(ref());
    return;
  }
  // A scale of 0 cannot be inverted, and such an object has no area to hit.
  if (toContent.invertible() && hitsSelf(toContent.inverse().apply(content))) {
    hits.push_back(ref());
  }
}

DisplayObject& Group::insert(DisplayObject& existing) {
  // Climbing from this group to the root finds the case where existing is an ancestor, which would
  // close the tree into a loop.
  for (const DisplayObject* up = this; up != nullptr; up = up->parent()) {
    if (up == &existing) fatal("A group cannot be inserted into itself or its own children.");
  }
  if (existing.parent_ == nullptr) {
    fatal("Only an object inside a group can be moved to another group.");
  }
  // The two arguments may be evaluated in either order, so within one group the size may still
  // count the released child; adopt() clamps the index. The object's x and y are not converted to
  // the new parent.
  adopt(existing.parent_->release(existing), children_.size());
  return existing;
}

void Group::adopt(std::unique_ptr<DisplayObject> child, std::size_t index) {
  if (!child) fatal("Cannot insert an empty object into a group.");
  child->parent_ = this;
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void Group::remove(DisplayObject& child) {
  release(child).reset();
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& child) {
  const auto at = std::find_if(children_.begin(), children_.end(),
                               [&](const auto& c) { return c.get() == &child; });
  if (at == children_.end()) fatal("Cannot remove an object that is not in this group.");
  std::unique_ptr<DisplayObject> owned = std::move(*at);
  children_.erase(at);
  owned->parent_ = nullptr;
  return owned;
}

void Group::clear() {
  // Take the children out first so that destructors never see a half-cleared list.
  std::vector<std::unique_ptr<DisplayObject>> gone = std::move(children_);
  children_.clear();
  // The children die when gone leaves scope, by then without a parent, so they cannot reach back
  // into this group.
  for (auto& child : gone) child->parent_ = nullptr;
}

std::optional<std::size_t> Group::indexOf(const DisplayObject& child) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == &child) return i;
  }
  return std::nullopt;
}

void Group::moveChild(DisplayObject& child, std::size_t index) {
  const auto from = indexOf(child);
  if (!from) fatal("Cannot move an object that is not in this group.");
  std::unique_ptr<DisplayObject> owned = std::move(children_[*from]);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(*from));
  // The index counts positions after the child has been taken out: in A, B, C, moving A to 1 gives
  // B, A, C, and to 2 gives B, C, A.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

std::optional<Box> Group::contentBounds() const {
  std::optional<Box> result;
  for (const auto& child : children_) result = unite(result, child->contentBounds());
  return result;
}

void Group::tick(TickContext& ctx) {
  for (const auto& child : children_) child->tick(ctx);
}

void Group::draw(DrawContext& ctx, const Affine& toContent, double alpha) const {
  for (const auto& child : children_) child->drawTree(ctx, toContent, alpha);
}

void Group::hitChildren(Point content, const Affine& toContent,
                        std::vector<Ref<DisplayObject>>& hits) {
  // Goes backwards so that the child drawn last, on top of the others, is reported first.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    (*it)->hitTree(content, toContent, hits);
  }
}

}  // namespace vt
