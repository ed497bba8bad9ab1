#pragma once
// The action bar under the rack: the centre button (PLAY while playing, DONE once complete), the
// exit box at the left, and at the right either the recall box or the shuffle box, which share
// one place and are never shown together. It only draws and forwards taps; its callers decide
// which right-hand box shows.

#include <functional>
#include <string_view>

#include "engine/display.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "graphics/widgetContext.h"

namespace vt {

class GameActionBoard {
 public:
  using Action = std::function<void()>;

  // Builds the bar on top of `parent`: a silent PLAY button running `play`, the exit box, and
  // the shuffle box shown with the recall box hidden.
  GameActionBoard(const WidgetContext& ui, Group& parent, Action play, Action exit, Action recall,
                  Action shuffle);
  GameActionBoard(const GameActionBoard&) = delete;
  GameActionBoard& operator=(const GameActionBoard&) = delete;
  ~GameActionBoard();

  // The right-hand place: recall hidden and shuffle shown; recall shown and shuffle hidden;
  // nothing shown. A hidden box takes no taps.
  void showShuffle();
  void showRecall();
  void recallInvisible();
  // Replaces the centre button by a framed button with this label and action (not silent).
  void changeButton(std::string_view label, Action action);
  // Takes the bar's group off the screen.
  void remove();

  // The bar's members, or nullptr once the bar is gone.
  Group* group() const { return group_.get(); }
  Group* playBtn() const { return playBtn_.get(); }
  Rect* lbox() const { return lbox_.get(); }
  Image* exitButton() const { return exitButton_.get(); }
  Rect* rbox() const { return rbox_.get(); }
  Image* recallButton() const { return recallButton_.get(); }
  Rect* sbox() const { return sbox_.get(); }
  Image* shuffleButton() const { return shuffleButton_.get(); }

 private:
  Rect& makeBox(Group& bar, double leftX, Action action);
  static void show(DisplayObject* object, bool shown);

  const WidgetContext& ui_;
  Ref<Group> group_;
  Ref<Group> playBtn_;
  Ref<Rect> lbox_;
  Ref<Image> exitButton_;
  Ref<Rect> rbox_;
  Ref<Image> recallButton_;
  Ref<Rect> sbox_;
  Ref<Image> shuffleButton_;
  // Height of the centre button when the bar was built: the boxes keep it.
  double boxHeight_ = 0;
};

}  // namespace vt
