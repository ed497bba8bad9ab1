/*
 * Builds three lookup functions that turn catalogue keys into display names; each holds the
 * catalogue by reference and queries it when called, so no name is copied when the set is made.
 */
#include "model/eventNames.h"

namespace vt {

EventNames eventNames(const StaticLevelGameData& catalogue) {
  EventNames names;
  names.journey = [&catalogue](const std::string& journey) {
    return catalogue.getJourneyData(journey).displayName;
  };
  names.level = [&catalogue](const std::string& journey, const std::string& level) {
    return catalogue.getJourneyLevelData(journey, level).displayName;
  };
  names.game = [&catalogue](const std::string& journey, const std::string& level,
                            const std::string& game) {
    return catalogue.getJourneyLevelGameData(journey, level, game).displayName;
  };
  return names;
}

}  // namespace vt
