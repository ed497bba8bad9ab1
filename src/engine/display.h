#pragma once
// The display tree. A `Group` owns its children and draws them in order, the last on top.
// Every object has a position (its anchor point in the parent's units), anchors (0..1 across its
// own box; groups ignore them), scales, a rotation in degrees, an alpha and a visible flag.
// Removing an object destroys it and every descendant; `Ref` handles to them read as empty,
// which also ends their transitions and any touch focus they held.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/events.h"
#include "engine/geometry.h"
#include "engine/ref.h"

namespace vt {

class DisplayObject;
class Group;

// A listener returns true when it has handled the event, which stops it going further.
using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;

// Per-frame update of the tree; objects queue their callbacks with `defer` so that listeners
// may change the tree only after the walk.
struct TickContext {
  double nowMs = 0;
  std::vector<std::function<void()>> deferred;
  void defer(std::function<void()> fn) { deferred.push_back(std::move(fn)); }
};

// Where a frame's items go, with the clip box in force.
struct DrawContext {
  DrawList& list;
  std::optional<Box> clip;
};

class DisplayObject {
 public:
  DisplayObject() = default;
  virtual ~DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  double x = 0;
  double y = 0;
  double anchorX = 0.5;
  double anchorY = 0.5;
  double xScale = 1;
  double yScale = 1;
  double rotation = 0;  // degrees, clockwise on screen
  double alpha = 1;
  bool visible = true;
  // Takes touches even while invisible or at alpha 0.
  bool hitTestable = false;
  // Free text for finding objects in tests and logs.
  std::string name;

  Group* parent() const { return parent_; }
  // Destroys the object (its parent owns it); an object in no group is left alone.
  void removeSelf();
  void toFront();
  void toBack();

  Ref<DisplayObject> ref() const { return {const_cast<DisplayObject*>(this), life_.watch()}; }
  template <class T>
  Ref<T> refAs() {
    return {static_cast<T*>(this), life_.watch()};
  }

  // Local units have the object's anchor point as origin, before its scale and rotation.
  Point localToContent(Point local) const;
  Point contentToLocal(Point content) const;
  Affine localTransform() const;
  Affine contentTransform() const;
  // The object's own box in local units (empty for a group).
  virtual Box bounds() const { return {}; }
  // The box around the object (and its children) in content units.
  virtual std::optional<Box> contentBounds() const;
  // Visible and alpha above 0, up to the root.
  bool shownOnScreen() const;

  void onTouch(TouchListener listener) { touch_ = std::move(listener); }
  void onTap(TapListener listener) { tap_ = std::move(listener); }
  const TouchListener& touchListener() const { return touch_; }
  const TapListener& tapListener() const { return tap_; }

  // Engine side: drawing, hit-testing and the per-frame update.
  void drawTree(DrawContext& ctx, const Affine& parentToContent, double parentAlpha) const;
  void hitTree(Point content, const Affine& parentToContent, std::vector<Ref<DisplayObject>>& hits);
  virtual void tick(TickContext&) {}

 protected:
  // Adds the object's own items; `toContent` maps local units, `alpha` is effective.
  virtual void draw(DrawContext&, const Affine& /*toContent*/, double /*alpha*/) const {}
  virtual bool hitsSelf(Point local) const;
  // Children to hit-test, top-most first; a group hit-tests them before itself.
  virtual void hitChildren(Point, const Affine&, std::vector<Ref<DisplayObject>>&) {}
  // The box of `width` x `height` placed by the anchors.
  Box anchoredBox(double width, double height) const {
    return {-anchorX * width, -anchorY * height, width, height};
  }

 private:
  friend class Group;
  Group* parent_ = nullptr;
  Lifetime life_;
  TouchListener touch_;
  TapListener tap_;
};

class Group : public DisplayObject {
 public:
  // Takes ownership and puts the child on top; gives the child back for further set-up.
  template <class T>
  T& insert(std::unique_ptr<T> child) {
    T& object = *child;
    adopt(std::move(child), children_.size());
    return object;
  }
  template <class T>
  T& insert(std::size_t index, std::unique_ptr<T> child) {
    T& object = *child;
    adopt(std::move(child), index);
    return object;
  }
  // Moves an object that another group owns to the top of this one.
  DisplayObject& insert(DisplayObject& existing);
  // Makes a T from the arguments and inserts it on top.
  template <class T, class... Args>
  T& add(Args&&... args) {
    return insert(std::make_unique<T>(std::forward<Args>(args)...));
  }

  // Destroys the child.
  void remove(DisplayObject& child);
  // Hands the child over to the caller.
  std::unique_ptr<DisplayObject> release(DisplayObject& child);
  void clear();

  std::size_t numChildren() const { return children_.size(); }
  DisplayObject& child(std::size_t index) const { return *children_.at(index); }
  std::optional<std::size_t> indexOf(const DisplayObject& child) const;
  void moveChild(DisplayObject& child, std::size_t index);

  std::optional<Box> contentBounds() const override;
  void tick(TickContext& ctx) override;

 protected:
  void draw(DrawContext& ctx, const Affine& toContent, double alpha) const override;
  bool hitsSelf(Point) const override { return false; }
  void hitChildren(Point content, const Affine& toContent,
                   std::vector<Ref<DisplayObject>>& hits) override;

 private:
  void adopt(std::unique_ptr<DisplayObject> child, std::size_t index);
  std::vector<std::unique_ptr<DisplayObject>> children_;
};

}  // namespace vt
