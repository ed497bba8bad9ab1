/*
 * Scales a volume step to the master volume; a maximum of zero or less gives silence.
 */
#include "foundation/deviceVolume.h"

#include <algorithm>

namespace vt {

void setDevVol(AudioBackend& audio, double volume, double maximum) {
  const double share = maximum > 0 ? volume / maximum : 0;
  audio.setMasterVolume(std::clamp(share, 0.0, 1.0));
}

}  // namespace vt
