/*
 * Compares seconds strictly: for 2 minutes, 120 seconds since the last advert is too soon and 121
 * is enough.
 */
#include "foundation/adPacing.h"

namespace vt {

bool noAdsForMinutes(SettingsStore& settings, double minutes, std::int64_t nowSeconds) {
  const SettingValue lastAd = settings.sRead("LAST_AD");
  if (!lastAd.isNumber() || lastAd.number() == 0) return true;
  return static_cast<double>(nowSeconds) - lastAd.number() > minutes * 60;
}

}  // namespace vt
