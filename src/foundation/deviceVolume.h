#pragma once
// The device's master volume as the game sets it: a volume step out of its maximum.

#include "engine/platform.h"

namespace vt {

// Sets the master audio volume to volume / maximum, kept within 0..1.
void setDevVol(AudioBackend& audio, double volume, double maximum);

}  // namespace vt
