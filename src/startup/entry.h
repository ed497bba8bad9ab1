#pragma once
// The entry: run once at launch. It records a launch link as pending, listens to the system's
// events for the life of the process (links that open the running game), hides the status bar
// and goes to the loading scene; on a device once the social-network plug-in is set up, or when
// the plug-in has not answered within kSocialInitTimeoutMs, so that a plug-in that never answers
// cannot hold the game on a black screen.

#include <cstdint>
#include <optional>

#include "startup/linkCapture.h"
#include "startup/startupContext.h"

namespace vt {

class Entry {
 public:
  static constexpr std::int64_t kSocialInitTimeoutMs = 5000;
  static constexpr std::int64_t kRouteDelayMs = 100;

  explicit Entry(StartupContext& context);
  ~Entry();
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;

  void run(const std::optional<LaunchRecord>& launch);

  // The system opened the running game, maybe with a link.
  void applicationOpen(const std::optional<LaunchRecord>& record);

 private:
  void goToSplash();

  StartupContext& ctx_;
  std::uint64_t systemListener_ = 0;
  TimerId initTimeout_ = 0;
  TimerId route_ = 0;
  bool splashStarted_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vt
