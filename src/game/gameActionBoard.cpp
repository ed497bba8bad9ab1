/*
 * Builds the bar of buttons for a game: a centre button, an exit box, and recall and shuffle boxes
 * that lie on the same spot. Both of these exist from the start, and the show methods switch
 * between them by alpha alone. Everything hangs in one group, so removing that group, as the
 * destructor does, takes the whole bar away. The members are Refs, tested for null before use,
 * since the objects may go before this one does.
 */
#include "game/gameActionBoard.h"

#include <memory>
#include <utility>

#include "foundation/constants.h"
#include "graphics/_subMenuItem.h"
#include "graphics/makeClickFunc.h"

namespace vt {

namespace {
using namespace constants;

constexpr double kBoxRadius = 12;
constexpr double kBoxStroke = 2;

// The button built with the bar is silent; those put in later by `changeButton` are not.
MenuItemOptions centreButtonOptions(bool silent) {
  return {.SIZE = "MEDIUM", .EXTERIOR = "LARGE", .SILENT = silent};
}
}  // namespace

GameActionBoard::GameActionBoard(const WidgetContext& ui, Group& parent, Action play, Action exit,
                                 Action recall, Action shuffle)
    : ui_(ui) {
  const Scaling& l = ui.services.layout;
  Group& bar = parent.add<Group>();
  bar.name = "gameActionBoard";
  group_ = bar.refAs<Group>();

  Group& button = bar.insert(subMenuItem(ui, "PLAY", std::move(play), l.LOCAL_PLAY_X_CENTER,
                                         l.LOCAL_PLAY_Y_CENTER, centreButtonOptions(true)));
  playBtn_ = button.refAs<Group>();
  // Measured from the centre button so that the boxes match its height. It must be set before the
  // first `makeBox`, which reads it.
  boxHeight_ = menuItemBox(button).height;

  const auto icon = [&](const char* frame, double width, double height, double leftX) -> Image& {
    Image& image = ui.gsi.getImage(frame, width, height, bar);
    image.anchorX = 0;
    image.x = leftX;
    image.y = l.LOCAL_PLAY_Y_CENTER;
    return image;
  };

  lbox_ = makeBox(bar, l.LOCAL_EXIT_X, std::move(exit)).refAs<Rect>();
  // A third of a tile wide and starting a third in, the icon sits in the middle of its box.
  exitButton_ = icon("GB_BACK_ONLY", l.LOCAL_TILE_W / 3, l.LOCAL_TILE_H / 3,
                     l.LOCAL_EXIT_X + l.LOCAL_TILE_W / 3)
                    .refAs<Image>();

  // Recall and shuffle share the right-hand place: the box's right edge at LOCAL_RECALL_X, the
  // icon half a tile wide, centred in it.
  const double boxLeft = l.LOCAL_RECALL_X - l.LOCAL_TILE_W;
  // With a tile of 80 and LOCAL_RECALL_X at 400, the box spans 320 to 400 and the icon 340 to 380.
  const double iconLeft = l.LOCAL_RECALL_X - l.LOCAL_TILE_W / 4 - l.LOCAL_TILE_W / 2;
  rbox_ = makeBox(bar, boxLeft, std::move(recall)).refAs<Rect>();
  recallButton_ =
      icon("GB_RETURN_ONLY", l.LOCAL_TILE_W / 2, l.LOCAL_TILE_H / 2, iconLeft).refAs<Image>();
  sbox_ = makeBox(bar, boxLeft, std::move(shuffle)).refAs<Rect>();
  shuffleButton_ =
      icon("GB_MIX_ONLY", l.LOCAL_TILE_W / 2, l.LOCAL_TILE_H / 2, iconLeft).refAs<Image>();
  // Until now both pairs are visible on top of each other; this leaves shuffle showing.
  showShuffle();
}

GameActionBoard::~GameActionBoard() {
  remove();
}

Rect& GameActionBoard::makeBox(Group& bar, double leftX, Action action) {
  const Scaling& l = ui_.services.layout;
  Rect& box = bar.add<Rect>(l.LOCAL_TILE_W, boxHeight_, kBoxRadius);
  box.anchorX = 0;
  box.x = leftX;
  box.y = l.LOCAL_PLAY_Y_CENTER;
  box.fill = menuHeadColour();
  box.stroke = rgba(COLORS.DARK_BLUE);
  box.strokeWidth = kBoxStroke;
  box.onTap(makeClickFunc(ui_, box, std::move(action)));
  return box;
}

// Only the alpha changes: a hidden object stays in the bar and keeps its tap listener.
void GameActionBoard::show(DisplayObject* object, bool shown) {
  if (object != nullptr) object->alpha = shown ? 1 : 0;
}

void GameActionBoard::showShuffle() {
  show(rbox(), false);
  show(recallButton(), false);
  show(sbox(), true);
  show(shuffleButton(), true);
}

void GameActionBoard::showRecall() {
  show(rbox(), true);
  show(recallButton(), true);
  show(sbox(), false);
  show(shuffleButton(), false);
}

// Hides the shuffle pair as well as recall, leaving the right-hand place empty.
void GameActionBoard::recallInvisible() {
  show(rbox(), false);
  show(recallButton(), false);
  show(sbox(), false);
  show(shuffleButton(), false);
}

// Swaps the centre button for one with another label and action; does nothing once the bar has
// gone.
void GameActionBoard::changeButton(std::string_view label, Action action) {
  Group* bar = group();
  if (bar == nullptr) return;
  const Scaling& l = ui_.services.layout;
  std::size_t at = 0;
  if (Group* old = playBtn()) {
    // The index is read before the old button leaves the bar, so that the new one takes the same
    // place in the drawing order. Without an old button it goes in at 0, beneath the rest.
    at = bar->indexOf(*old).value_or(0);
    old->removeSelf();
  }
  Group& button = bar->insert(at, subMenuItem(ui_, label, std::move(action), l.LOCAL_PLAY_X_CENTER,
                                              l.LOCAL_PLAY_Y_CENTER, centreButtonOptions(false)));
  // The Ref has to follow the new button, or the next change would not find it to remove.
  playBtn_ = button.refAs<Group>();
}

void GameActionBoard::remove() {
  if (Group* bar = group()) bar->removeSelf();
}

}  // namespace vt
