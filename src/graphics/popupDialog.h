#pragma once
// The general dialog: a modal overlay over the current scene with a message in the tile font,
// a picture or a tile word above it, and an OK button or YES and NO buttons. It never closes
// itself: the caller's callbacks close it (hidePopupDialog). Before any callback runs it gives
// the back key back to the listener that was installed when it opened. It answers once: the
// first tap on a button or release of the back key decides, and later taps and keys on it do
// nothing, so a double tap can never run both YES and NO.

#include <functional>
#include <optional>
#include <string>

#include "engine/scenes.h"
#include "engine/shapes.h"
#include "graphics/widgetContext.h"

namespace vt {

inline constexpr const char* kPopupDialog = "popupDialog";

struct PopupParams {
  std::string text;                     // the message
  bool med = false;                     // the medium font from the start
  std::optional<std::string> image{};   // a sprite-sheet frame above the message
  std::optional<std::string> header{};  // a word in letter tiles above the message
  std::function<void()> okFunc{};       // gives an OK button
  std::function<void()> yesFunc{};      // gives YES and NO buttons
  std::function<void()> noFunc{};       // NO's callback, required with yesFunc
};

// The dialog's look, for the dialogs that share it: the half-dark veil over the whole screen and
// the full-width BACK_BLUE panel, `height` high and centred vertically, on top of `view`.
struct DialogLook {
  Rect& veil;
  Rect& panel;
};
DialogLook dialogLook(const WidgetContext& ui, Group& view, double height);

// Registers the overlay scene "popupDialog" with the scene manager.
void addPopupDialog(SceneManager& scenes, const WidgetContext& ui);
// Shows the dialog at once (a fade of 0 ms) over the current scene.
void showPopupDialog(SceneManager& scenes, PopupParams params);
// Hides it with a fade of SCENE_FADE_TIME; for the callbacks.
void hidePopupDialog(SceneManager& scenes);

}  // namespace vt
