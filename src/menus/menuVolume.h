#pragma once
// The volume step the player chose, as the settings hold it.

#include "foundation/deviceVolume.h"
#include "foundation/sFuncs.h"

namespace vt {

// The step stored under VOLUME, within 0 to MAXVOLUME (a value that is not a number reads 0).
int storedVolume(SettingsStore& settings);

}  // namespace vt
