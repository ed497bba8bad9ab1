#pragma once
// An alert drawn in the window in the general dialog's look: the half-dark veil and the blue
// panel, the title over the message, and one framed button per label in a row. It lies on the
// engine's alert layer, above every scene, overlay and sub-screen, and keeps touches from all of
// them; the frame loop runs on while it is up. It answers once (graphics/dialogAnswer.h): the
// first tap on a button closes it and runs `onClose` with the button's 1-based index; the back
// key answers as the last button, BACK_KEY_DELAY ms after its release. An alert asked for while
// another is up waits for it and opens when it closes, in the order they were asked for.

#include <functional>
#include <string>
#include <vector>

#include "graphics/widgetContext.h"

namespace vt {

struct AlertParams {
  std::string title;
  std::string text;
  std::vector<std::string> buttons;           // "OK" alone when empty
  std::function<void(int button)> onClose{};  // the 1-based index of the button
};

void showAlert(const WidgetContext& ui, AlertParams params);

}  // namespace vt
