#pragma once
// Paces interstitial adverts by the settings key LAST_AD (seconds since the epoch, 0 = never).

#include <cstdint>

#include "foundation/sFuncs.h"

namespace vt {

// True when no advert has been shown yet, or more than minutes x 60 seconds have passed since
// the last one. A LAST_AD that is not a number counts as never.
bool noAdsForMinutes(SettingsStore& settings, double minutes, std::int64_t nowSeconds);

}  // namespace vt
