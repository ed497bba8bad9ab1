/*
 * Answers plug-in calls through zero-delay timers, so that a reply comes after the call has
 * returned. Each object that answers keeps the ids of its waiting timers and cancels them in its
 * destructor, because some of the callbacks use the object itself. The Timers object must
 * therefore outlive the plug-ins.
 */
#include "plugins/offlinePlugins.h"

#include <utility>

namespace vt {

namespace {

void cancelAll(Timers& timers, std::vector<TimerId>& pending) {
  for (const TimerId id : pending) timers.cancel(id);
  pending.clear();
}

// Keeps the ids of the answers still to come, so that the list does not grow with every call.
void keep(Timers& timers, std::vector<TimerId>& pending, TimerId id) {
  // Answered ids go out before the new one comes in: after three answered calls, a fourth leaves a
  // list of one.
  std::erase_if(pending, [&](TimerId old) { return !timers.pending(old); });
  pending.push_back(id);
}

}  // namespace

OfflineSocialNetwork::~OfflineSocialNetwork() {
  cancelAll(timers_, pending_);
}

void OfflineSocialNetwork::init(std::function<void()> done) {
  keep(timers_, pending_, timers_.after(0, [done = std::move(done)] {
    if (done) done();
  }));
}

void OfflineSocialNetwork::login(SocialListener listener, std::vector<std::string>) {
  // Stored before the answer is queued, and read only when the timer fires: a second log-in made
  // before then hears both answers.
  listener_ = std::move(listener);
  // A desktop has no social network to log in to: the player is taken as having said no.
  answer({.type = SocialEventType::Login, .phase = LoginPhase::Cancelled, .kind = {}});
}

void OfflineSocialNetwork::request(const std::string&, const std::string&, const SocialParams&,
                                   const std::string& kind) {
  // The reply carries the caller's kind back. Before the first log-in there is no listener, and
  // the reply is dropped.
  answer({.type = SocialEventType::Request, .isError = true, .response = kNoNetwork, .kind = kind});
}

void OfflineSocialNetwork::showShareDialog(const SharePost&, const std::string& kind) {
  answer({.type = SocialEventType::Dialog, .isError = true, .response = kNoNetwork, .kind = kind});
}

void OfflineSocialNetwork::showInviteDialog(const InviteRequest&, const std::string& kind) {
  answer({.type = SocialEventType::Dialog, .isError = true, .response = kNoNetwork, .kind = kind});
}

void OfflineSocialNetwork::answer(SocialEvent event) {
  keep(timers_, pending_, timers_.after(0, [this, event = std::move(event)] {
    if (listener_) {
      const SocialListener listener = listener_;  // the listener may log in again
      listener(event);
    }
  }));
}

OfflineInterstitialAds::~OfflineInterstitialAds() {
  cancelAll(timers_, pending_);
}

void OfflineInterstitialAds::init(AdListener listener) {
  listener_ = std::move(listener);
  answer({.phase = AdPhase::Init, .isError = false, .type = {}, .placementId = {}, .response = {}});
}

void OfflineInterstitialAds::load(const std::string& placementId) {
  // The identifier is copied into the event, since the caller's string may be gone when the timer
  // fires.
  answer({.phase = AdPhase::Failed,
          .isError = true,
          .type = "interstitial",
          .placementId = placementId,
          .response = kAdNoNetwork});
}

void OfflineInterstitialAds::answer(AdEvent event) {
  keep(timers_, pending_, timers_.after(0, [this, event = std::move(event)] {
    if (listener_) {
      // The copy keeps the running function alive if it calls init again, which replaces
      // listener_.
      const AdListener listener = listener_;
      listener(event);
    }
  }));
}

OfflinePushNotifications::~OfflinePushNotifications() {
  cancelAll(timers_, pending_);
}

void OfflinePushNotifications::idsAvailable(IdsCallback callback) {
  keep(timers_, pending_, timers_.after(0, [this, callback = std::move(callback)] {
    // No token is how a failed registration is reported; the player identifier is still handed
    // over.
    if (callback) callback(playerId_, std::nullopt);
  }));
}

}  // namespace vt
