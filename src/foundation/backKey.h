#pragma once
// The one key listener of the program. setBackKey replaces whatever listener is installed; a
// screen or dialog that takes the key over keeps the previous one (globals.storeBackKeyFunc)
// and gives it back to setBackKey when it closes, before running any of its callbacks.

#include <functional>

#include "foundation/globals.h"
#include "foundation/keyListener.h"
#include "foundation/scheduler.h"

namespace vt {

void setBackKey(Globals& globals, KeyListener listener);

// Hands a key event to the installed listener; false when there is none or it declines. The
// engine calls this for every key event.
bool dispatchKey(const Globals& globals, const KeyInput& key);

// The usual listener: on the back key's release it runs action BACK_KEY_DELAY ms later and
// claims the key; every other key and phase is left to the system.
KeyListener backKeyAction(Scheduler& scheduler, std::function<void()> action);

}  // namespace vt
