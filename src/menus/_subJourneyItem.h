#pragma once
// A journey of the journeys list: its picture, name and status in one box. The picture end
// opens the journey's description; the rest of the box selects the journey. A journey not yet
// finished shows a walking figure that turns every 10 loops, the first turn later the further
// down the list it stands.

#include <functional>
#include <string>

#include "graphics/widgetContext.h"
#include "menus/listItem.h"

namespace vt {

class SubJourneyItem : public ListItem {
 public:
  // position counts from 1. beforePopup and afterPopup run around the description dialog;
  // when beforePopup gives false (the list's screen takes no dialog now) none opens.
  SubJourneyItem(const WidgetContext& ui, Group& parent, double topY, const std::string& journeyKey,
                 double width, std::function<void()> onSelect, std::function<bool()> beforePopup,
                 std::function<void()> afterPopup, int position);

 private:
  void walk(Group& group, double x, double y, bool facingLeft, int loops);

  const WidgetContext& ui_;
  Lifetime life_;
};

}  // namespace vt
