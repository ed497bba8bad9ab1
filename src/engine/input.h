#pragma once
// Touches, taps and keys. A touch goes to the objects under it, top-most first, until a
// listener returns true. An object may hold the focus of a touch: its later phases go only to
// that object, wherever the finger is; taking the focus from another object sends that one a
// cancelled phase. A touch that ends within `kTapSlop` units of where it began is also a tap.
// Objects that are invisible or at alpha 0 take neither, unless marked hit-testable.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/display.h"
#include "engine/events.h"

namespace vt {

using KeyHandler = std::function<bool(const KeyEvent&)>;

struct KeyListenerId {
  std::uint64_t value = 0;
  bool operator==(const KeyListenerId&) const = default;
};

class Input {
 public:
  static constexpr double kTapSlop = 10;  // content units

  explicit Input(Group& root) : root_(root) {}
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // A touch phase at a content position.
  void touch(TouchPhase phase, double x, double y, int id = 0);
  // A key event; true when a listener handled it.
  bool key(const std::string& keyName, KeyPhase phase);

  void setFocus(DisplayObject& object, int id = 0);
  void releaseFocus(int id = 0);
  DisplayObject* focus(int id = 0) const;
  // The touch in progress will not end in a tap (a scroll view took it for a drag).
  void cancelTap(int id = 0);

  // Newest first; a listener returning true stops the event.
  KeyListenerId addKeyListener(KeyHandler listener);
  void removeKeyListener(KeyListenerId id);

  // The objects under a content point, top-most first, that would take a touch.
  std::vector<Ref<DisplayObject>> hitTest(double x, double y) const;

 private:
  struct Touch {
    double xStart = 0;
    double yStart = 0;
    bool tapPossible = true;
    Ref<DisplayObject> focus;
  };

  static bool deliver(DisplayObject& object, const TouchEvent& event);
  void dispatchTap(double x, double y);

  Group& root_;
  std::map<int, Touch> touches_;
  std::vector<std::pair<std::uint64_t, KeyHandler>> keyListeners_;
  std::uint64_t nextKeyId_ = 1;
};

}  // namespace vt
