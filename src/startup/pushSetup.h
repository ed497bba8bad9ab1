#pragma once
// Push notifications, everywhere but the simulator: started with the service's identifiers, the
// installation's identifiers stored when the plug-in reports them, notifications cleared when
// the game comes back from the background. On iOS, until a push token has once been reported,
// the alert "Push Notifications" comes first and the game goes on when it is dismissed. Going
// on ends in the scene "menu", 100 ms and then another 100 ms later.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "startup/startupContext.h"

namespace vt {

class PushSetup {
 public:
  static constexpr std::int64_t kStepMs = 100;
  static constexpr const char* kAlertTitle = "Push Notifications";
  static constexpr const char* kAlertText =
      "Enable notifications and we will let you know when a new puzzle becomes available.";

  explicit PushSetup(StartupContext& context) : ctx_(context) {}
  ~PushSetup();
  PushSetup(const PushSetup&) = delete;
  PushSetup& operator=(const PushSetup&) = delete;

  void run();

  // The plug-in's callbacks.
  void IdsAvailable(const std::string& playerId, const std::optional<std::string>& pushToken);
  void DidReceiveRemoteNotification(const PushMessage& message);

 private:
  void handIds();
  void goOn();

  StartupContext& ctx_;
  std::uint64_t resumeListener_ = 0;
  TimerId first_ = 0;
  TimerId second_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vt
