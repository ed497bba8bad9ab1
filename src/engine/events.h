#pragma once
// Touch, tap and key events as listeners receive them. Positions are content units.

#include <string>

namespace vt {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  double x = 0;
  double y = 0;
  double xStart = 0;  // where the touch began
  double yStart = 0;
  int id = 0;                       // tells fingers apart
  DisplayObject* target = nullptr;  // the object whose listener runs
};

struct TapEvent {
  double x = 0;
  double y = 0;
  DisplayObject* target = nullptr;
};

enum class KeyPhase { Down, Up };

// The back key (Escape on desktop, back on Android) is named "back".
struct KeyEvent {
  std::string keyName;
  KeyPhase phase = KeyPhase::Down;
};

inline constexpr const char* kBackKey = "back";

}  // namespace vt
