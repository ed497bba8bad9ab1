/*
 * Holds the colours shared by the drawing code as named constants with channels from 0 to 1. They
 * are inline, so all files that include the header use the same objects. Some values appear under
 * two names for different uses, and those do not follow each other when one is edited.
 */
#pragma once

#include "canvas.h"

namespace vt::art::palette {

// The game's own colours.
inline const Color kBackBlue = hex("#3b5998");
inline const Color kMenuBack = hex("#9baaca");
inline const Color kMenuHead = hex("#355089");
// Half of kMenuHead in each channel: 0x35, 0x50 and 0x89 are 53, 80 and 137, which gives 26.5, 40
// and 68.5. Two hex digits cannot hold the halves, hence the fractions.
inline const Color kDarkBlue{26.5 / 255, 40 / 255.0, 68.5 / 255, 1};
inline const Color kDarkYellow = hex("#ffcc00");
inline const Color kLightYellow = hex("#ffe680");
// Same value as kDarkYellow, kept apart so that tiles can change alone.
inline const Color kTileYellow = hex("#ffcc00");
inline const Color kTileGreen = hex("#71c837");
inline const Color kRackGreen = hex("#225500");
inline const Color kDarkRackGreen = hex("#112b00");
inline const Color kLightRackGreen = hex("#285b00");
inline const Color kStartRed = hex("#ff2a2a");
inline const Color kEndBlue = hex("#5555ff");
inline const Color kDlPurple = hex("#e580ff");
inline const Color kDwPurple = hex("#d42aff");
inline const Color kTlOrange = hex("#ffb380");
inline const Color kTwOrange = hex("#ff7f2a");
inline const Color kTileFill = hex("#e3dedb");
inline const Color kTileEdge = hex("#c8beb7");
inline const Color kTileDark = hex("#ac9d93");

// Shades the artwork adds to them.
inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};
inline const Color kYellowRim = hex("#c99a00");
inline const Color kYellowInk = hex("#4a3100");
inline const Color kGreenRim = hex("#3f7d16");
inline const Color kGreenInk = hex("#112b00");
inline const Color kBonusInk = hex("#2e1238");
inline const Color kGold = hex("#ffd42a");
inline const Color kGoldDeep = hex("#f08c00");
inline const Color kGoldLine = hex("#7a4100");
inline const Color kCheckGreen = hex("#2f8f00");
inline const Color kSkin = hex("#ffd3a8");
inline const Color kSkinLine = hex("#b87a4b");
inline const Color kHair = hex("#5a3a1e");
// This, kShirtDark, kTrousers and kCap repeat kTileGreen, kGreenRim, kMenuHead and kStartRed.
inline const Color kShirt = hex("#71c837");
inline const Color kShirtDark = hex("#3f7d16");
inline const Color kTrousers = hex("#355089");
inline const Color kShoe = hex("#3a2414");
inline const Color kCap = hex("#ff2a2a");
inline const Color kOutline = hex("#2b1d12");

}  // namespace vt::art::palette
