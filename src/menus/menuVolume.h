#pragma once
// The master audio volume from a volume step: step / MAXVOLUME.

#include "engine/engine.h"
#include "foundation/sFuncs.h"

namespace vt {

void setDevVol(Engine& engine, double volume, double maxVolume);
// The step stored under VOLUME, within 0 to MAXVOLUME (a value that is not a number reads 0).
int storedVolume(SettingsStore& settings);

}  // namespace vt
