/*
 * Routes key events through the one listener slot in Globals and builds the listener that answers
 * a back-key release with a delayed action.
 */
#include "foundation/backKey.h"

#include "foundation/constants.h"

namespace vt {

void setBackKey(Globals& globals, KeyListener listener) {
  globals.storeBackKeyFunc = std::move(listener);
}

bool dispatchKey(const Globals& globals, const KeyInput& key) {
  if (!globals.storeBackKeyFunc || !*globals.storeBackKeyFunc) return false;
  // A copy: the listener may install another one while it runs.
  const KeyListener listener = *globals.storeBackKeyFunc;
  return listener(key);
}

KeyListener backKeyAction(Scheduler& scheduler, std::function<void()> action) {
  // The scheduler is held by reference, so it must outlive this listener; the action is owned.
  return [&scheduler, action = std::move(action)](const KeyInput& key) {
    if (key.keyName != "back" || key.phase != "up") return false;
    scheduler.after(constants::BACK_KEY_DELAY, action);
    return true;
  };
}

}  // namespace vt
