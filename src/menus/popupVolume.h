#pragma once
// The volume dialog "popupVolume": the volume step with "-" and "+" (0 to MAXVOLUME), heard at
// once as it changes. SAVE stores it; CANCEL and the back key store nothing and bring the
// audible volume back to the stored step, so what plays always matches what settings show.

#include <functional>

#include "engine/scenes.h"
#include "graphics/widgetContext.h"

namespace vt {

inline constexpr const char* kPopupVolume = "popupVolume";

struct VolumeParams {
  std::function<void()> saveFunc;    // must hide the overlay
  std::function<void()> cancelFunc;  // must hide the overlay
};

void addPopupVolume(SceneManager& scenes, const WidgetContext& ui);

}  // namespace vt
