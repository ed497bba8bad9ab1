#pragma once
// The display names that event-log records carry, from the level catalogue.

#include "foundation/eventLog.h"
#include "model/staticLevelGameData.h"

namespace vt {

// Journey and level display names and the game's name; callers pass catalogue keys only. The
// catalogue must outlive the names.
EventNames eventNames(const StaticLevelGameData& catalogue);

}  // namespace vt
