#pragma once
// App links: a URL naming a journey, a level and a game ("...000--<journey>--<level>--<game>--000")
// that opens the deepest menu sub-screen it reaches. Link text is outside input: its keys are
// only ever looked up, never used to build a path.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/appLinkQuery.h"
#include "foundation/dbug.h"
#include "foundation/globals.h"
#include "foundation/scheduler.h"

namespace vt {

struct AppLink {
  std::string journey;
  std::string level;
  std::string game;

  bool operator==(const AppLink&) const = default;
};

// The first three fields between "--" separators; nothing for a text with fewer than three.
// Every "-" that follows a "-" completes a separator, so "---" holds an empty field.
std::optional<AppLink> urlData(std::string_view link);

// How the running game is moved: the menus provide these.
struct AppLinkRouting {
  std::function<bool()> inMenuScene;
  std::function<void(int fadeMs)> goToMenu;
  std::function<void(const std::string& subScreen)> switchSubScreen;  // the front screen's switch
};

class AppLinks {
 public:
  static constexpr int kMenuFadeMs = 100;
  static constexpr std::int64_t kSwitchDelayMs = 400;

  AppLinks(Globals& globals, AppLinkTargets targets, AppLinkRouting routing, Scheduler& scheduler,
           const DebugLog& log);
  ~AppLinks();
  AppLinks(const AppLinks&) = delete;
  AppLinks& operator=(const AppLinks&) = delete;

  // Consumes the pending link (once the menu scene exists) and gives the sub-screen it leads to,
  // "LEVELS", "GAMES" or "SINGLEGAME", after setting the current journey, level and game for it;
  // nothing when it leads nowhere.
  std::optional<std::string> processUrl(const std::string& link);

  // Routes the running game: back to the menu scene when elsewhere, and the sub-screen switch
  // 400 ms after the call.
  void gotoUrl(const std::string& link);

 private:
  Globals& globals_;
  AppLinkTargets targets_;
  AppLinkRouting routing_;
  Scheduler& scheduler_;
  const DebugLog& log_;
  std::vector<TimerId> timers_;
};

}  // namespace vt
