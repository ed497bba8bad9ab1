#pragma once
// The plug-ins of the desktop: each answers as a device without a network connection would, so
// every path of the game runs. The social network's set-up completes and a log-in ends as one
// the player cancelled (a desktop has no social network), so the first-run offer to log in is
// not made again; requests and dialogs come back with the error flag and
// "net::ERR_NAME_NOT_RESOLVED"; the ad kit starts, but no ad loads; push registration reports no
// token; analytics and the rating request do nothing. Answers come on the engine's next step, as a
// plug-in's would.

#include <string>
#include <vector>

#include "engine/timers.h"
#include "plugins/interstitialAds.h"
#include "plugins/pushNotifications.h"
#include "plugins/ratingRequest.h"
#include "plugins/socialNetwork.h"
#include "plugins/webAnalytics.h"

namespace vt {

inline constexpr const char* kNoNetwork = "net::ERR_NAME_NOT_RESOLVED";
// The ad kit's code for a failed load without a network: not one the game retries.
inline constexpr const char* kAdNoNetwork = "1000: Network Error";

class OfflineSocialNetwork : public SocialNetwork {
 public:
  explicit OfflineSocialNetwork(Timers& timers) : timers_(timers) {}
  ~OfflineSocialNetwork() override;
  void init(std::function<void()> done) override;
  void login(SocialListener listener, std::vector<std::string> permissions) override;
  void logout() override {}
  std::optional<AccessToken> getCurrentAccessToken() const override { return std::nullopt; }
  void request(const std::string& path, const std::string& method, const SocialParams& params,
               const std::string& kind) override;
  void showShareDialog(const SharePost& post, const std::string& kind) override;
  void showInviteDialog(const InviteRequest& invite, const std::string& kind) override;

 private:
  void answer(SocialEvent event);

  Timers& timers_;
  SocialListener listener_;
  std::vector<TimerId> pending_;
};

class OfflineInterstitialAds : public InterstitialAds {
 public:
  explicit OfflineInterstitialAds(Timers& timers) : timers_(timers) {}
  ~OfflineInterstitialAds() override;
  void init(AdListener listener) override;
  void load(const std::string& placementId) override;
  bool isLoaded(const std::string&) const override { return false; }
  void show(const std::string&) override {}

 private:
  void answer(AdEvent event);

  Timers& timers_;
  AdListener listener_;
  std::vector<TimerId> pending_;
};

class OfflinePushNotifications : public PushNotifications {
 public:
  OfflinePushNotifications(Timers& timers, std::string playerId)
      : timers_(timers), playerId_(std::move(playerId)) {}
  ~OfflinePushNotifications() override;
  void setAutoRegister(bool) override {}
  void init(const std::string&, const std::string&,
            std::function<void(const PushMessage&)>) override {}
  void registerForPushNotifications() override {}
  void idsAvailable(IdsCallback callback) override;
  void clearAllNotifications() override {}

 private:
  Timers& timers_;
  std::string playerId_;
  std::vector<TimerId> pending_;
};

class OfflineWebAnalytics : public WebAnalytics {
 public:
  void start(const std::string&, const std::string&, bool, bool) override {}
  void log(const std::string&) override {}
};

class OfflineRatingRequest : public RatingRequest {
 public:
  void requestRating(const RatingOptions&) override {}
};

// The five plug-ins the game talks to.
struct Plugins {
  SocialNetwork& social;
  InterstitialAds& ads;
  PushNotifications& push;
  WebAnalytics& analytics;
  RatingRequest& rating;
};

// All five offline plug-ins, for the desktop program.
struct OfflinePlugins {
  OfflinePlugins(Timers& timers, std::string deviceId)
      : social(timers), ads(timers), push(timers, std::move(deviceId)) {}
  Plugins plugins() { return Plugins{social, ads, push, analytics, rating}; }

  OfflineSocialNetwork social;
  OfflineInterstitialAds ads;
  OfflinePushNotifications push;
  OfflineWebAnalytics analytics;
  OfflineRatingRequest rating;
};

}  // namespace vt
