#pragma once
// A key event as the game's listeners see it, and the listener type. The engine delivers its
// key events through this shape; the game installs exactly one listener (see backKey.h).

#include <functional>
#include <string>

namespace vt {

struct KeyInput {
  std::string keyName;  // "back" for the back key (Escape on desktop, Android back)
  std::string phase;    // "down" or "up"
};

// Returns true when it has dealt with the key, which keeps the system's own action from running.
using KeyListener = std::function<bool(const KeyInput&)>;

}  // namespace vt
