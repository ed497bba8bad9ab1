#pragma once
// The push-notification plug-in: started with the service's identifiers and a callback for
// notifications that arrive while the game runs; it reports this installation's identifier and
// the device's push token (none when registration failed) to the callback handed to it.

#include <functional>
#include <optional>
#include <string>

namespace vt {

struct PushMessage {
  std::string title;
  std::string text;
};

using IdsCallback =
    std::function<void(const std::string& playerId, const std::optional<std::string>& pushToken)>;

class PushNotifications {
 public:
  virtual ~PushNotifications() = default;
  virtual void setAutoRegister(bool on) = 0;
  virtual void init(const std::string& serviceId, const std::string& senderId,
                    std::function<void(const PushMessage&)> onNotification) = 0;
  // The system's own permission request.
  virtual void registerForPushNotifications() = 0;
  virtual void idsAvailable(IdsCallback callback) = 0;
  virtual void clearAllNotifications() = 0;
};

}  // namespace vt
