/*
 * Lays the whole item out once in the constructor, from the catalogue's game data and the saved
 * progress. Only the blink timer of a game in progress runs on after that; its id stays in blink_
 * so that destroy can cancel it before the base class takes its turn. A tap goes through the click
 * wrapper to the advert gate, then stores the game key as the current game and last calls
 * onSelect, which therefore finds the choice already in place.
 */
#include "menus/_subGameItem.h"

#include "base/fatal.h"
#include "engine/shapes.h"
#include "foundation/constants.h"
#include "foundation/displayForms.h"
#include "graphics/makeClickFunc.h"
#include "menus/adGate.h"

namespace vt {

SubGameItem::SubGameItem(const MenuContext& menu, Group& parent, double topY,
                         const std::string& journeyKey, const std::string& levelKey,
                         const std::string& gameKey, std::function<void()> onSelect)
    : menu_(menu) {
  const WidgetContext& ui = menu.ui;
  const Scaling& l = ui.services.layout;
  const double TW = l.LOCAL_TILE_W;
  const double TH = l.LOCAL_TILE_H;
  const GameSummaryData& game =
      ui.services.catalogue().getJourneyLevelGameData(journeyKey, levelKey, gameKey);
  const GameProgress& details =
      ui.services.progress().getGameDetails(journeyKey, levelKey, gameKey);

  Group& group = makeGroup(parent);
  group.name = gameKey;
  // The extra half tile makes room for the score line: with TH 40 the box is 120 high with a hi
  // score and 100 without.
  height_ = (details.hiscore > 0 ? 3 : 2.5) * TH;
  const double centreX = l.LOCAL_WIDTH / 2;

  Rect& box = menuBox(group, 8 * TW, height_);
  box.anchorY = 0;
  box.x = centreX;
  box.y = topY;
  box.name = "box";

  // Every line below is measured from titleY, so moving the title moves the difficulty, the status
  // tile and the score with it.
  const double titleY = topY + height_ / 6;
  auto title = ui.text.largeMenuText(game.displayName, centreX, titleY);
  title->name = "title";
  group.insert(std::move(title));
  if (game.difficulty && *game.difficulty > 0) {
    auto difficulty = ui.text.smallMenuText("Difficulty: " + diffEng(*game.difficulty), centreX,
                                            titleY + 0.5 * TH);
    difficulty->name = "difficulty";
    group.insert(std::move(difficulty));
  }

  const double tileY = titleY + 1.3 * TH;
  auto tile = [&](const char* frame) -> Image& {
    Image& image = ui.gsi.getImage(frame, TW, TH, group);
    image.x = centreX;
    image.y = tileY;
    image.name = "status";
    return image;
  };
  if (details.gstatus == constants::GSTATUS.GS) {
    tile("Y_GS");
  } else if (details.gstatus == constants::GSTATUS.COMP) {
    tile("Y_COMP");
  } else if (details.gstatus == constants::GSTATUS.NONE) {
    if (details.isCurrentGame) {
      Image& blank = tile("Y_blank");
      blank.visible = false;
      Image& marker = tile("Y_LEFT1");
      marker.name = "in progress";
      Ref<Image> on = marker.refAs<Image>();
      Ref<Image> off = blank.refAs<Image>();
      // The callback holds Refs, not pointers, so a tick that finds either image gone does
      // nothing. The marker starts visible and the blank hidden, and each tick gives the blank the
      // opposite of the marker's new state, so one of the two shows at a time.
      blink_ = ui.services.engine.timers().every(1000, [on, off] {
        Image* a = on.get();
        Image* b = off.get();
        if (a == nullptr || b == nullptr) return;
        a->visible = !a->visible;
        b->visible = !a->visible;
      });
    } else {
      tile("Y_blank");
    }
  } else {
    fatal("Error");
  }

  if (details.hiscore > 0) {
    auto best = ui.text.smallMenuText("Hi Score: " + std::to_string(details.hiscore), centreX,
                                      tileY + 0.8 * TH);
    best->name = "hi score";
    group.insert(std::move(best));
  }

  // The handler keeps a pointer to the context, which must therefore outlive the box.
  const MenuContext* m = &menu;
  box.onTap(makeClickFunc(ui, box, [m, gameKey, onSelect = std::move(onSelect)] {
    runAdGate(*m);
    m->services().globals.currentGame = gameKey;
    if (onSelect) onSelect();
  }));
}

SubGameItem::~SubGameItem() {
  SubGameItem::destroy();
}

void SubGameItem::destroy() {
  if (blink_ != 0) menu_.services().engine.timers().cancel(blink_);
  // 0 means no timer, so a later call, such as the destructor's after an explicit destroy, cancels
  // nothing twice.
  blink_ = 0;
  ListItem::destroy();
}

}  // namespace vt
