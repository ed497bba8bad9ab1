#pragma once
// The factory reset: every trace of play wiped and the app closed. From the moment it starts
// the player's input is swallowed, the menu is torn down with its timers and the outside
// services are told to drop their requests, so nothing can write into the documents folder
// while it is being wiped. Each store is rewritten whole from its defaults, so the folder holds
// the old or the default store files at any instant, never a torn one.

#include <functional>

#include "engine/scenes.h"
#include "menus/menuContext.h"

namespace vt {

inline constexpr const char* kEmptyScene = "emptyScene";
inline constexpr double kRestartExitMs = 3000;

// Registers the black RESTART APP scene "emptyScene".
void addEmptyScene(SceneManager& scenes, const MenuContext& menu);

// Goes to "emptyScene" at once, quiets the game, wipes profile, saved games, stores and
// progress, and closes the app (status 0: a close asked for) after 3000 ms.
void totalWipe(const MenuContext& menu);

}  // namespace vt
