/*
 * Implements five plug-in interfaces in memory, with nothing happening on its own. Calls from the
 * game are noted in public fields that the test reads, while the listeners and callbacks they
 * bring are stored until the test invokes them. FakePlugins owns one fake of each kind and bundles
 * them for the game, so a test drives the same objects that the game talks to.
 */
#pragma once
// Scripted plug-ins: each records what the game asks of it, and the test answers reply by
// reply. Answers are delivered when the test calls for them, straight to the listener.

#include <optional>
#include <string>
#include <vector>

#include "plugins/offlinePlugins.h"

namespace vt::test {

class FakeSocialNetwork : public SocialNetwork {
 public:
  struct Login {
    std::vector<std::string> permissions;
  };
  struct Request {
    std::string path;
    std::string method;
    SocialParams params;
    std::string kind;
  };
  struct Dialog {
    std::string action;  // "link" or "requests"
    SocialParams params;
    std::string kind;
  };

  void init(std::function<void()> done) override { initDone_ = std::move(done); }
  void login(SocialListener listener, std::vector<std::string> permissions) override {
    // Each login replaces the listener, and request and dialog answers go through it too, so
    // before the first login they are dropped silently.
    listener_ = std::move(listener);
    logins.push_back({std::move(permissions)});
  }
  void logout() override { ++logouts; }
  std::optional<AccessToken> getCurrentAccessToken() const override { return token; }
  void request(const std::string& path, const std::string& method, const SocialParams& params,
               const std::string& kind) override {
    requests.push_back({path, method, params, kind});
  }
  void showShareDialog(const SharePost& post, const std::string& kind) override {
    dialogs.push_back({"link", shareParams(post), kind});
  }
  void showInviteDialog(const InviteRequest& invite, const std::string& kind) override {
    dialogs.push_back({"requests", {{"message", invite.message}, {"to", invite.to}}, kind});
  }

  // The plug-in's set-up completes; false when nobody waits for it.
  bool completeInit() {
    if (!initDone_) return false;
    // Taken out and cleared before the call, so a callback that calls init again keeps its new
    // registration. The explicit null is needed because a moved-from std::function has an
    // unspecified value.
    auto done = std::move(initDone_);
    initDone_ = nullptr;
    done();
    return true;
  }
  // True only while a callback waits: it turns false again once completeInit has run.
  bool initStarted() const { return static_cast<bool>(initDone_); }

  // The error flag follows from the phase: Failed sets it, any other phase leaves it false.
  void loginResult(LoginPhase phase, std::string response = {}) {
    deliver({.type = SocialEventType::Login,
             .phase = phase,
             .isError = phase == LoginPhase::Failed,
             .response = std::move(response),
             .kind = {}});
  }
  // Answers the request at `index` (0 the first ever sent) with its own kind.
  void reply(std::size_t index, bool isError, std::string response) {
    // Nothing here removes a request once it is answered, so indexes stay stable and one request
    // can be answered twice. An index past the end throws std::out_of_range.
    deliver({.type = SocialEventType::Request,
             .phase = {},
             .isError = isError,
             .response = std::move(response),
             .kind = requests.at(index).kind});
  }
  // Share and invite dialogs count in one list: after a share and then an invite, the invite is
  // index 1.
  void dialogResult(std::size_t index, bool isError, std::string response) {
    deliver({.type = SocialEventType::Dialog,
             .phase = {},
             .isError = isError,
             .response = std::move(response),
             .kind = dialogs.at(index).kind});
  }
  void deliver(const SocialEvent& event) {
    if (listener_) {
      // Calls a copy, because a listener that logs in again replaces listener_ while it is still
      // running.
      const SocialListener listener = listener_;
      listener(event);
    }
  }

  std::vector<Login> logins;
  std::vector<Request> requests;
  std::vector<Dialog> dialogs;
  int logouts = 0;
  // Set by the test alone; login, loginResult and logout leave it as it is.
  std::optional<AccessToken> token;

 private:
  SocialListener listener_;
  std::function<void()> initDone_;
};

class FakeInterstitialAds : public InterstitialAds {
 public:
  void init(AdListener listener) override {
    listener_ = std::move(listener);
    ++inits;
  }
  void load(const std::string& placementId) override { loads.push_back(placementId); }
  bool isLoaded(const std::string& placementId) const override {
    return loaded && *loaded == placementId;
  }
  void show(const std::string& placementId) override { shows.push_back(placementId); }

  void event(const AdEvent& event) {
    if (listener_) listener_(event);
  }
  // Blames the placement loaded last: after loads of "a" and "b" the event names "b". With no load
  // yet the id is empty, since back() on an empty vector is undefined.
  void error(std::string response) {
    event({.phase = AdPhase::Failed,
           .isError = true,
           .type = "interstitial",
           .placementId = loads.empty() ? std::string() : loads.back(),
           .response = std::move(response)});
  }

  int inits = 0;
  std::vector<std::string> loads;
  std::vector<std::string> shows;
  // Holds at most one ready placement. The test sets it, as load only records the id and show does
  // not clear it.
  std::optional<std::string> loaded;

 private:
  AdListener listener_;
};

class FakePushNotifications : public PushNotifications {
 public:
  void setAutoRegister(bool on) override { autoRegister = on; }
  void init(const std::string& serviceId, const std::string& senderId,
            std::function<void(const PushMessage&)> onNotification) override {
    // Overwritten by each init, so it shows the latest call: service id first, sender id second.
    initArgs = {serviceId, senderId};
    notify = std::move(onNotification);
  }
  void registerForPushNotifications() override { ++registrations; }
  void idsAvailable(IdsCallback callback) override { ids = std::move(callback); }
  void clearAllNotifications() override { ++clears; }

  // Empty until the game makes the call, which tells "never set" from "set to false".
  std::optional<bool> autoRegister;
  std::vector<std::string> initArgs;
  // The test calls this directly; before init it is empty, and calling it would throw
  // std::bad_function_call.
  std::function<void(const PushMessage&)> notify;
  IdsCallback ids;
  int registrations = 0;
  int clears = 0;
};

class FakeWebAnalytics : public WebAnalytics {
 public:
  void start(const std::string& trackingId, const std::string& testTrackingId, bool live,
             bool debug) override {
    starts.push_back({trackingId, testTrackingId, live, debug});
  }
  void log(const std::string& event) override { logged.push_back(event); }

  struct Start {
    std::string trackingId, testTrackingId;
    bool live, debug;
  };
  std::vector<Start> starts;
  std::vector<std::string> logged;
};

class FakeRatingRequest : public RatingRequest {
 public:
  void requestRating(const RatingOptions& options) override { requests.push_back(options); }
  std::vector<RatingOptions> requests;
};

struct FakePlugins {
  Plugins plugins() { return Plugins{social, ads, push, analytics, rating}; }
  FakeSocialNetwork social;
  FakeInterstitialAds ads;
  FakePushNotifications push;
  FakeWebAnalytics analytics;
  FakeRatingRequest rating;
};

}  // namespace vt::test
