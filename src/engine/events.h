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

// What the operating system tells the app: opened with a link, back from the background, sent
// to the background, short of memory.
enum class SystemEventType { ApplicationOpen, ApplicationResume, ApplicationSuspend, LowMemory };

struct SystemEvent {
  SystemEventType type = SystemEventType::ApplicationOpen;
  std::string url;  // the link of an ApplicationOpen, when it carries one
};

}  // namespace vt
