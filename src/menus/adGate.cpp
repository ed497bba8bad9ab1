/*
 * Tests the setting, then the time since the last stamp, then whether an advert is ready.
 */
#include "menus/adGate.h"

#include "foundation/adPacing.h"
#include "foundation/constants.h"

namespace vt {

bool runAdGate(const MenuContext& menu) {
  SettingsStore& settings = menu.services().settings();
  const std::int64_t now = menu.services().nowSeconds();
  if (settings.sRead("PLAY_ADS").text() != "YES") return false;
  if (!noAdsForMinutes(settings, constants::NO_ADS_MINS, now)) return false;
  // Written before the readiness test, so a call that finds no advert loaded starts the waiting
  // time anew as well.
  settings.sWrite("LAST_AD", SettingValue(static_cast<long long>(now)));
  const std::optional<std::string>& placement = menu.services().globals.FAN_ID;
  InterstitialAds* ads = menu.ads;
  // The order matters: placement and ads are tested before either is dereferenced.
  if (!placement || ads == nullptr || !ads->isLoaded(*placement)) {
    menu.services().log.vtprint("No interstitial ready", Channel::ads);
    return false;
  }
  ads->show(*placement);
  ads->load(*placement);
  menu.services().events.gaShowAd("FAN");
  return true;
}

}  // namespace vt
