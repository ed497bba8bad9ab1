/*
 * Packs five lookups into one value; each lambda refers to the caller's two stores instead of
 * copying them, so an answer reflects the stores at the moment it is asked.
 */
#include "model/appLinkTargets.h"

namespace vt {

AppLinkTargets appLinkTargets(const StaticLevelGameData& catalogue,
                              const DynamicLevelGameData& progress) {
  AppLinkTargets targets;
  targets.hasJourney = [&](const std::string& journey) {
    return progress.getJourneyDetailsUrl(journey) && catalogue.getJourneyDataUrl(journey);
  };
  targets.hasLevel = [&](const std::string& journey, const std::string& level) {
    return progress.getLevelDetailsUrl(journey, level) &&
           catalogue.getJourneyLevelDataUrl(journey, level);
  };
  // This lookup and requirements ask the progress store alone, so neither answer says whether the
  // catalogue holds the level.
  targets.levelLocked = [&](const std::string& journey, const std::string& level) {
    return progress.readLevelDepn(journey, level).any;
  };
  targets.requirements = [&](const std::string& journey, const std::string& level) {
    return progress.readLevelDepnEnglish(journey, level);
  };
  targets.hasGame = [&](const std::string& journey, const std::string& level,
                        const std::string& game) {
    return progress.getGameDetailsUrl(journey, level, game) &&
           catalogue.getJourneyLevelGameDataUrl(journey, level, game);
  };
  return targets;
}

}  // namespace vt
