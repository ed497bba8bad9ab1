#pragma once
// What the three list items share: a display group inside the list's scroll view, the room the
// item takes, and its end.

#include "engine/display.h"
#include "engine/ref.h"

namespace vt {

class ListItem {
 public:
  virtual ~ListItem() = default;
  ListItem() = default;
  ListItem(const ListItem&) = delete;
  ListItem& operator=(const ListItem&) = delete;

  // The item's group; nothing once destroyed or removed with its list.
  Group* getGroup() const { return group_.get(); }
  double getHeight() const { return height_; }
  // Stops the item's timers and removes its group; a second call does nothing.
  virtual void destroy() {
    if (Group* group = group_.get()) group->removeSelf();
    group_ = {};
  }

 protected:
  Group& makeGroup(Group& parent) {
    Group& group = parent.add<Group>();
    group_ = group.refAs<Group>();
    return group;
  }
  Ref<Group> group_;
  double height_ = 0;
};

}  // namespace vt
