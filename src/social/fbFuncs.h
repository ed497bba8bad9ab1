#pragma once
// The social-network functions: the one listener that hears every log-in result, request reply
// and dialog result of the plug-in; the stored profile and its picture ("fbPic.png"); and the
// peeks that game posts, shout-outs and newly invited friends earn. A reply is handled by the
// kind it was sent with, which the plug-in hands back with it. A player with a stored profile
// keeps it until a new one has arrived and been stored, whatever fails on the way.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/http_client.h"
#include "foundation/services.h"
#include "plugins/socialNetwork.h"

namespace vt {

class FbFuncs {
 public:
  static constexpr std::int64_t kLoginRetryMs = 1200000;  // 20 minutes
  static constexpr std::int64_t kRedrawDelayMs = 10;
  static constexpr std::int64_t kRewardSoundDelayMs = 200;
  static constexpr std::int64_t kInviteRewardStepMs = 500;
  static constexpr std::chrono::milliseconds kPictureTimeout{10000};
  static constexpr std::size_t kMaxPictureBytes = 1024 * 1024;
  static constexpr const char* kRewardSound = "yellowrotate";
  // The longest friend identifier an invite's response may name.
  static constexpr std::size_t kMaxFriendIdLength = 64;
  // Where the picture arrives before it is checked and put in the place of "fbPic.png".
  static constexpr const char* kPictureDownloadFile = "fbPic.download.png";

  // The services' engine gives the sounds, pictures, the general dialog's scene manager and the
  // wall clock; the registry the stores, the requests in flight and the front screen.
  FbFuncs(const Services& services, SocialNetwork& social, HttpClient& http);
  ~FbFuncs();
  FbFuncs(const FbFuncs&) = delete;
  FbFuncs& operator=(const FbFuncs&) = delete;

  // The listener every log-in passes to the plug-in.
  void fbListenerLogin(const SocialEvent& event);
  SocialListener listener();
  // A log-in with this listener and the one permission "public_profile".
  void login();

  // Resets the stored profile in one write and removes the picture; the plug-in is not told.
  void fbLogout();
  void fbRemovePicFile();
  // The end of the picture download.
  void fbNetworkImageDownload(const HttpResult& result);

  // The invite summary for n new and p previously invited friends.
  static std::string inviteText(int n, int p);
  // The friend identifiers of an invite's response text: every run of digits after an "=",
  // the first (the request's own) left out.
  static std::vector<std::string> invitedFriends(const std::string& response);

  bool loginRetryPending() const;
  // Drops the timers, the log-in retry and the picture download still under way.
  void cancelPending();

 private:
  void loginResult(const SocialEvent& event);
  void requestReply(const SocialEvent& event);
  void dialogResult(const SocialEvent& event);
  void profileReply(const SocialEvent& event);
  void pictureReply(const SocialEvent& event);
  void inviteResult(const std::string& response);
  void addPeeks(int count);
  void playReward(std::int64_t delayMs);
  void cancelLoginRetry();
  void redrawFacebookScreen();
  bool loggedInProfileStored();
  std::int64_t nowSeconds() const { return services_.nowSeconds(); }
  TimerId after(std::int64_t ms, std::function<void()> fn);

  const Services& services_;
  SocialNetwork& social_;
  HttpClient& http_;
  TimerId loginRetry_ = 0;
  HttpRequestId pictureDownload_ = 0;
  std::vector<TimerId> timers_;
  // Lets callbacks that may outlive this object see that it is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vt
