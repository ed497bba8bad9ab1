/*
 * Turns volume steps into a master volume from 0 to 1; step 5 of a maximum of 10 plays at 0.5.
 */
#include "menus/menuVolume.h"

#include <algorithm>
#include <cmath>

#include "foundation/constants.h"

namespace vt {

void setDevVol(Engine& engine, double volume, double maxVolume) {
  engine.audio().setMasterVolume(std::clamp(volume / maxVolume, 0.0, 1.0));
}

int storedVolume(SettingsStore& settings) {
  const double value = settings.sRead("VOLUME").number();
  // Tested first because lround has no defined result for NaN or infinity.
  if (!std::isfinite(value)) return 0;
  return std::clamp(static_cast<int>(std::lround(value)), 0, constants::MAXVOLUME);
}

}  // namespace vt
