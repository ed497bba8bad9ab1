#pragma once
// The back-key and answer discipline every modal dialog shares: the listener installed when the
// dialog opened is given back before any callback runs, and the dialog answers once: the first
// tap on one of its buttons or release of the back key decides, later ones are swallowed.

#include <functional>
#include <memory>
#include <optional>

#include "engine/shapes.h"
#include "engine/timers.h"
#include "foundation/globals.h"
#include "foundation/keyListener.h"

namespace vt {

class DialogAnswer {
 public:
  // Saves the listener installed now; `installBackKey` replaces it.
  static std::shared_ptr<DialogAnswer> open(Globals& globals);

  // Installs the dialog's back key: on release it runs `callback` BACK_KEY_DELAY ms later,
  // after giving the saved listener back. Without a callback the key is taken and does nothing.
  void installBackKey(Timers& timers, std::function<void()> callback);
  // A button's action: gives the saved listener back, then runs the callback.
  std::function<void()> action(std::function<void()> callback);
  // Lets the box's tap through only while the dialog has not answered.
  void guardTap(Rect& box);
  // Answers now, unless the dialog has answered already: gives the saved listener back and runs
  // the callback.
  void answer(const std::function<void()>& callback);

  bool answered() const { return answered_; }

 private:
  explicit DialogAnswer(Globals& globals) : globals_(globals), saved_(globals.storeBackKeyFunc) {}
  void giveBack() const;

  Globals& globals_;
  std::optional<KeyListener> saved_;
  bool answered_ = false;
  std::weak_ptr<DialogAnswer> self_;
};

}  // namespace vt
