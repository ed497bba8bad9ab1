/*
 * Lays a journey's picture, name and status along one middle line and puts two invisible tap areas
 * over them, as the visible box has no tap handler of its own. The select area records the journey
 * in the globals before it calls onSelect; the description area asks beforePopup first and then
 * opens the dialog. For an unfinished journey the constructor starts walk, which replaces each
 * ended sprite with one facing the other way, and so goes on for as long as the item and its group
 * exist.
 */
#include "menus/_subJourneyItem.h"

#include "base/fatal.h"
#include "engine/shapes.h"
#include "foundation/constants.h"
#include "foundation/displayForms.h"
#include "graphics/makeClickFunc.h"
#include "menus/menuContext.h"
#include "model/dynamicLevelGameData.h"
#include "model/staticLevelGameData.h"

namespace vt {

namespace {

// Takes off one trailing ".png", in lower case only: "map.png" gives "map", while "map" and
// "map.PNG" come back unchanged.
std::string stripPng(const std::string& name) {
  const std::string suffix = ".png";
  if (name.size() >= suffix.size() && name.ends_with(suffix)) {
    return name.substr(0, name.size() - suffix.size());
  }
  return name;
}

// x is the left edge (anchorX 0) and y the middle. Alpha 0 hides the area, and hitTestable lets it
// take taps all the same.
Rect& tapArea(Group& group, double left, double width, double height, double y) {
  Rect& area = group.add<Rect>(width, height);
  area.anchorX = 0;
  area.x = left;
  area.y = y;
  area.alpha = 0;
  area.hitTestable = true;
  return area;
}

}  // namespace

SubJourneyItem::SubJourneyItem(const WidgetContext& ui, Group& parent, double topY,
                               const std::string& journeyKey, double width,
                               std::function<void()> onSelect, std::function<bool()> beforePopup,
                               std::function<void()> afterPopup, int position)
    : ui_(ui) {
  const Scaling& l = ui.services.layout;
  const double TW = l.LOCAL_TILE_W;
  const double TH = l.LOCAL_TILE_H;
  const JourneyData& journey = ui.services.catalogue().getJourneyData(journeyKey);
  const std::string status = ui.services.progress().getJourneyDetails(journeyKey).gstatus;

  Group& group = makeGroup(parent);
  group.name = journeyKey;
  height_ = 1.5 * TH;
  const double boxW = width - 1.5 * TW;
  const double midY = topY + height_ / 2;
  const double left = (l.LOCAL_WIDTH - boxW) / 2;

  Rect& box = menuBox(group, boxW, height_);
  box.x = l.LOCAL_WIDTH / 2;
  box.y = midY;
  box.name = "box";

  group.insert(ui.text.largeMenuText(journeyDisplay(journeyKey), l.LOCAL_WIDTH / 2, midY));

  const std::string picture = journey.image ? stripPng(*journey.image) : "Y_blank";
  const double pictureLeft = left + 0.25 * TW;
  Image& image = ui.gsi.getImage(picture, TW, TH, group);
  image.x = pictureLeft + TW / 2;
  image.y = midY;
  image.name = "picture";

  // Mirrors the picture: both tiles stand a quarter tile in from their end of the box.
  const double statusX = left + boxW - 0.25 * TW - TW / 2;
  if (status == constants::GSTATUS.GS || status == constants::GSTATUS.COMP) {
    Image& tile =
        ui.gsi.getImage(status == constants::GSTATUS.GS ? "Y_GS" : "Y_COMP", TW, TH, group);
    tile.x = statusX;
    tile.y = midY;
    tile.name = "status";
  } else if (status == constants::GSTATUS.NONE) {
    // The first walk lasts 10 loops for position 1 and 30 for position 3; later walks last 10
    // each, so neighbours in the list keep turning at different times.
    walk(group, statusX, midY, true, 10 * position);
  } else {
    fatal("Journey status unknown: " + status);
  }

  // With LOCAL_WIDTH and width 320 and TW 40, the box runs from 30 to 290, the description area
  // from 40 to 104 and the select area from 114 to 290. The gap of 10 keeps the two from
  // overlapping.
  const double descW = 1.6 * TW;
  Rect& description = tapArea(group, pictureLeft, descW, 1.2 * TH, midY);
  description.name = "description";
  const double selectLeft = pictureLeft + descW + 10;
  Rect& select = tapArea(group, selectLeft, left + boxW - selectLeft, 1.2 * TH, midY);
  select.name = "select";
  Globals& globals = ui.services.globals;
  select.onTap(makeClickFunc(ui, box, [&globals, journeyKey, onSelect = std::move(onSelect)] {
    globals.currentJourney = journeyKey;
    if (onSelect) onSelect();
  }));

  // Without a text the description area gets no handler, and a tap there does not select the
  // journey either, since the select area begins further right.
  if (journey.text) {
    const Services* m = &ui.services;
    std::string text = *journey.text + journeyGamesText(journey);
    description.onTap([m, text, picture, beforePopup = std::move(beforePopup),
                       afterPopup = std::move(afterPopup)](const TapEvent&) {
      // One dialog at a time: a tap while another is open does nothing.
      if (m->engine.scenes().overlay()) return true;
      if (beforePopup && !beforePopup()) return true;
      // The description can be opened many times, so the OK callback copies afterPopup instead of
      // moving it out of the handler. The dialog is told to hide before afterPopup runs.
      showMenuDialog(*m, {.text = text, .med = true, .image = picture, .okFunc = [m, afterPopup] {
                            hideMenuOverlay(*m);
                            if (afterPopup) afterPopup();
                          }});
      return true;
    });
  }
}

void SubJourneyItem::walk(Group& group, double x, double y, bool facingLeft, int loops) {
  const std::vector<std::string> left{"40_vtl3", "40_vtl2", "40_vtl1"};
  const std::vector<std::string> right{"40_vtr3", "40_vtr2", "40_vtr1"};
  const double TW = ui_.services.layout.LOCAL_TILE_W;
  const double TH = ui_.services.layout.LOCAL_TILE_H;
  Sprite& figure = group.insert(
      ui_.gsi.getSprite(facingLeft ? left : right, 300, loops, LoopDirection::Bounce, TW, TH));
  figure.x = x;
  figure.y = y;
  figure.name = facingLeft ? "walking left" : "walking right";
  Ref<Sprite> me = figure.refAs<Sprite>();
  Ref<Group> owner = group.refAs<Group>();
  std::weak_ptr<char> alive = life_.watch();
  // The sprite can end after the item or its group has gone. The item's lifetime and the group are
  // both checked before this is used; only then is the old figure removed and the next one started
  // in its place.
  figure.onEnded([this, me, owner, alive, x, y, facingLeft] {
    if (alive.expired() || !owner) return;
    if (Sprite* s = me.get()) s->removeSelf();
    walk(*owner.get(), x, y, !facingLeft, 10);
  });
  figure.play();
}

}  // namespace vt
