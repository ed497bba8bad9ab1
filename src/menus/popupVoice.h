#pragma once
// The voice dialog "popupVoice": Female, Male or Messages Off for the completion voice (VOICE
// "F", "M" or "O"), kept only by SAVE. SAVE, CANCEL and the back key all end in closeFunc.

#include <functional>

#include "engine/scenes.h"
#include "graphics/widgetContext.h"

namespace vt {

inline constexpr const char* kPopupVoice = "popupVoice";

struct VoiceParams {
  std::function<void()> closeFunc;  // must hide the overlay
};

void addPopupVoice(SceneManager& scenes, const WidgetContext& ui);

}  // namespace vt
