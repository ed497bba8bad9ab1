#pragma once
// What an app link may name: a key counts only when both the level catalogue and the progress
// store hold it. Only the lookups for outside keys are used, so no link can stop the game.

#include "foundation/appLinkQuery.h"
#include "model/dynamicLevelGameData.h"
#include "model/staticLevelGameData.h"

namespace vt {

// Both must outlive the targets.
AppLinkTargets appLinkTargets(const StaticLevelGameData& catalogue,
                              const DynamicLevelGameData& progress);

}  // namespace vt
