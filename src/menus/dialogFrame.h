#pragma once
// What the voice and volume dialogs share: the half-dark veil and the blue band, and the back
// key taken over while the dialog is open. The first tap on SAVE or CANCEL or the back key's
// release answers; the back-key listener the dialog found is given back before any callback.

#include <functional>
#include <memory>
#include <optional>

#include "engine/shapes.h"
#include "foundation/keyListener.h"
#include "menus/menuContext.h"

namespace vt {

class DialogAnswer {
 public:
  // Saves the listener now installed and installs one that runs cancel BACK_KEY_DELAY ms after
  // the back key's release.
  static std::shared_ptr<DialogAnswer> open(const MenuContext& menu, std::function<void()> cancel);

  // Gives the saved listener back and runs the callback, once for the dialog's life.
  void answer(const std::function<void()>& callback);
  bool answered() const { return answered_; }

 private:
  explicit DialogAnswer(const MenuContext& menu) : menu_(menu) {}
  const MenuContext& menu_;
  std::optional<KeyListener> saved_;
  bool answered_ = false;
};

// The veil over the whole screen and a full-width BACK_BLUE band from `top`, `height` high.
Rect& dialogBand(const MenuContext& menu, Group& view, double top, double height);

}  // namespace vt
