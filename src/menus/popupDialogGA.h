#pragma once
// The players' statistics dialog: a modal overlay with the statistics icon and four text blocks
// (how many attempted the game, how many completed it, "And of these;", how many won its gold
// star) and an OK button, with the general dialog's back-key discipline.

#include <functional>
#include <string>

#include "engine/scenes.h"
#include "graphics/widgetContext.h"

namespace vt {

inline constexpr const char* kPopupDialogGA = "popupDialogGA";

struct PopupGAParams {
  std::string headText;
  std::string compText;
  std::string gsText;
  std::function<void()> okFunc{};  // OK, and the back key without noFunc; it must hide the dialog
  std::function<void()> noFunc{};  // when given, the back key runs it instead
};

// Registers the overlay scene "popupDialogGA" with the scene manager.
void addPopupDialogGA(SceneManager& scenes, const WidgetContext& ui);
// Shows it at once (a fade of 0 ms) over the current scene.
void showPopupDialogGA(SceneManager& scenes, PopupGAParams params);

}  // namespace vt
