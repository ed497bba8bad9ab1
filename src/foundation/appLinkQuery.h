#pragma once
// What an app link may name, as the app links ask it. Declared apart from the app links so that
// the model can answer it without seeing the registry.

#include <functional>
#include <string>

namespace vt {

// What a link may name, answered by the level catalogue and the progress store together: each
// answer is true only when both hold the key.
struct AppLinkTargets {
  std::function<bool(const std::string& journey)> hasJourney;
  std::function<bool(const std::string& journey, const std::string& level)> hasLevel;
  // True while the level has unmet requirements; with the sentence that lists them.
  std::function<bool(const std::string& journey, const std::string& level)> levelLocked;
  std::function<std::string(const std::string& journey, const std::string& level)> requirements;
  std::function<bool(const std::string& journey, const std::string& level, const std::string& game)>
      hasGame;
};

}  // namespace vt
