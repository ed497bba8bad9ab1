/*
 * Starts the push plug-in and takes one of three ways to the menu: already registered, after an
 * alert on iOS, or straight on. The identifiers arrive through a callback, and IdsAvailable()
 * stores the flag that run() reads the next time. Callbacks given to the plug-in and the alert
 * hold a weak pointer, as they may outlive this object.
 */
#include "startup/pushSetup.h"

#include "foundation/constants.h"
#include "foundation/smallUtils.h"

namespace vt {

PushSetup::~PushSetup() {
  *alive_ = false;
  if (resumeListener_ != 0) ctx_.services.engine.removeSystemListener(resumeListener_);
  ctx_.services.scheduler.cancel(first_);
  ctx_.services.scheduler.cancel(second_);
}

void PushSetup::run() {
  PushNotifications& push = ctx_.plugins.push;
  // An id of 0 means not yet listening, so a second run() does not add a second listener.
  if (resumeListener_ == 0) {
    resumeListener_ = ctx_.services.engine.onSystemEvent([this](const SystemEvent& event) {
      if (event.type == SystemEventType::ApplicationResume) {
        ctx_.plugins.push.clearAllNotifications();
      }
    });
  }
  push.setAutoRegister(false);
  push.init(std::string(constants::PUSH_SERVICE_ID), std::string(constants::FIREBASE_PROJECT_ID),
            [this, alive = std::weak_ptr<bool>(alive_)](const PushMessage& message) {
              if (!alive.expired()) DidReceiveRemoteNotification(message);
            });

  SettingsStore& settings = *ctx_.services.globals.settings;
  const bool registered = settings.sRead("IOS_REGISTERED").toText() == "YES";
  const std::string platformName =
      ctx_.services.engine.system().platform() == "android" ? "Android" : "iOS";
  // IdsAvailable() writes this flag on Android as well, so despite its name the branch serves both
  // platforms.
  if (registered) {
    handIds();
    push.clearAllNotifications();
    goOn();
  } else if (getPlatform(platformName) == "apple") {
    ctx_.alert({.title = kAlertTitle,
                .text = kAlertText,
                .buttons = {"OK"},
                .onClose = [this, alive = std::weak_ptr<bool>(alive_)](int) {
                  // The button index is ignored: closing the alert in whatever way registers and
                  // goes on.
                  if (alive.expired()) return;
                  ctx_.plugins.push.registerForPushNotifications();
                  handIds();
                  goOn();
                }});
  } else {
    handIds();
    // The menu does not wait for the identifiers; they may be reported before or after it opens.
    goOn();
  }
}

void PushSetup::handIds() {
  ctx_.plugins.push.idsAvailable(
      [this, alive = std::weak_ptr<bool>(alive_)](const std::string& playerId,
                                                  const std::optional<std::string>& token) {
        if (!alive.expired()) IdsAvailable(playerId, token);
      });
}

void PushSetup::IdsAvailable(const std::string& playerId,
                             const std::optional<std::string>& pushToken) {
  SettingsStore& settings = *ctx_.services.globals.settings;
  // Without a token just the flag is written, so an identifier and token stored earlier stay in
  // the settings.
  if (pushToken) {
    settings.sWrite("IOS_PLAYER_ID", playerId);
    settings.sWrite("IOS_PUSH_TOKEN", *pushToken);
    settings.sWrite("IOS_REGISTERED", "YES");
  } else {
    settings.sWrite("IOS_REGISTERED", "NO");
  }
}

void PushSetup::DidReceiveRemoteNotification(const PushMessage& message) {
  ctx_.console("Push notification: " + message.title + " " + message.text);
}

void PushSetup::goOn() {
  // The menu opens after 100 + 100 = 200 ms. Each id returns to 0 as its timer fires, and the
  // destructor cancels whichever is still waiting.
  first_ = ctx_.services.scheduler.after(kStepMs, [this] {
    first_ = 0;
    second_ = ctx_.services.scheduler.after(kStepMs, [this] {
      second_ = 0;
      ctx_.services.engine.scenes().go(kMenuScene);
    });
  });
}

}  // namespace vt
