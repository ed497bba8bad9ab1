/*
 * Splits a link into journey, level and game and checks them from the outside in, stopping at the
 * deepest menu screen they reach. gotoUrl() gets that screen from processUrl(), which uses up the
 * pending start link and stores the accepted keys in the globals, and then schedules the switch.
 * The scheduled call uses this object, so the destructor cancels the timers.
 */
#include "foundation/appLinks.h"

#include <cstdio>

namespace vt {

std::optional<AppLink> urlData(std::string_view link) {
  std::vector<std::string> fields;
  bool open = false;
  char previous = '\0';
  for (const char current : link) {
    if (open) fields.back() += current;
    if (previous == '-' && current == '-') {
      if (open) {
        std::string& field = fields.back();
        // The open field has taken in the separator's own dashes: "ab--" becomes "ab". After three
        // dashes in a row it holds just one, hence the cap.
        field.erase(field.size() - std::min<size_t>(2, field.size()));
      }
      fields.emplace_back();
      open = true;
    }
    previous = current;
  }
  // Text before the first separator is no field, and the third field needs no closing separator.
  if (fields.size() < 3) return std::nullopt;
  return AppLink{fields[0], fields[1], fields[2]};
}

AppLinks::AppLinks(Globals& globals, AppLinkTargets targets, AppLinkRouting routing,
                   Scheduler& scheduler, const DebugLog& log)
    : globals_(globals),
      targets_(std::move(targets)),
      routing_(std::move(routing)),
      scheduler_(scheduler),
      log_(log) {}

AppLinks::~AppLinks() {
  for (const TimerId id : timers_) scheduler_.cancel(id);
}

std::optional<std::string> AppLinks::processUrl(const std::string& pendingLink) {
  // Returns before the start fields are cleared, so a link that comes too early stays pending.
  if (!globals_.menuCreated) {
    std::puts("ERROR: processURL function called but main scene not loaded");
    return std::nullopt;
  }
  // Callers pass the pending link itself, which is cleared next: keep a copy.
  const std::string link = pendingLink;
  globals_.vt_appStartType.reset();
  globals_.vt_appStartPlatform.reset();
  globals_.vt_appStartUrl.reset();

  const std::optional<AppLink> target = urlData(link);
  if (!target) {
    log_.vtprint("Not an app link: " + link, Channel::url);
    return std::nullopt;
  }
  const auto& [journey, level, game] = *target;
  if (!targets_.hasJourney(journey)) {
    log_.vtprint("App link to an unknown journey: " + journey, Channel::url);
    return std::nullopt;
  }
  // From here on the keys are stored only as far as they were accepted; the deeper globals keep
  // their former values.
  if (!targets_.hasLevel(journey, level)) {
    globals_.currentJourney = journey;
    return "LEVELS";
  }
  if (targets_.levelLocked(journey, level)) {
    log_.vtprint("App link to a locked level: " + targets_.requirements(journey, level),
                 Channel::url);
    globals_.currentJourney = journey;
    return "LEVELS";
  }
  if (!targets_.hasGame(journey, level, game)) {
    globals_.currentJourney = journey;
    globals_.currentLevel = level;
    return "GAMES";
  }
  globals_.currentJourney = journey;
  globals_.currentLevel = level;
  globals_.currentGame = game;
  return "SINGLEGAME";
}

void AppLinks::gotoUrl(const std::string& link) {
  const std::optional<std::string> subScreen = processUrl(link);
  if (!subScreen) return;
  if (!routing_.inMenuScene()) routing_.goToMenu(kMenuFadeMs);
  timers_.push_back(scheduler_.after(kSwitchDelayMs,
                                     [this, key = *subScreen] { routing_.switchSubScreen(key); }));
}

}  // namespace vt
