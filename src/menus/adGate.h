#pragma once
// The interstitial-advert gate of opening a game from the games list and of NEXT on the
// pre-game screen: open when PLAY_ADS is "YES" and no advert has been shown for NO_ADS_MINS
// minutes. An open gate stamps LAST_AD at once, advert or none, and shows the loaded advert of
// the platform's placement (FAN_ID, set on a device only), then loads the next one.

#include "menus/menuContext.h"

namespace vt {

// True when an advert was shown.
bool runAdGate(const MenuContext& menu);

}  // namespace vt
