#pragma once
// The social-network plug-in as the game uses it: log in with a listener and permissions, log
// out, the access token, graph requests, and the share ("link") and invite ("requests")
// dialogs. Log-in results, request replies and dialog results all reach the listener of the
// latest log-in, on the game thread, never from inside the call that caused them. Every
// request and dialog carries a kind chosen by its caller, and its reply carries the same kind
// back, so a late reply is never taken for the answer to a newer request.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vt {

enum class SocialEventType { Login, Request, Dialog };
enum class LoginPhase { LoggedIn, Cancelled, Failed, LoggedOut };

struct SocialEvent {
  SocialEventType type = SocialEventType::Login;
  LoginPhase phase = LoginPhase::LoggedIn;  // log-in results only
  bool isError = false;
  std::string response{};  // the reply's text (JSON for requests), or why it failed
  std::string kind{};      // the kind the request or dialog was sent with
};

using SocialListener = std::function<void(const SocialEvent&)>;

struct AccessToken {
  std::string token;
  std::vector<std::string> grantedPermissions;
};

using SocialParams = std::map<std::string, std::string>;

// The share dialog "link": a post with a picture and a link back to the game.
struct SharePost {
  std::string app_id;
  std::string name;
  std::string caption;
  std::string picture;
  std::string link;
};

// The invite dialog "requests": a message to the friends the player picks (`to` empty).
struct InviteRequest {
  std::string message;
  std::string to;
};

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;
  // The plug-in's own set-up; `done` runs once it is ready (a plug-in may never answer).
  virtual void init(std::function<void()> done) = 0;
  virtual void login(SocialListener listener, std::vector<std::string> permissions) = 0;
  virtual void logout() = 0;
  virtual std::optional<AccessToken> getCurrentAccessToken() const = 0;
  // A graph request ("me", "/me/picture") with method "GET".
  virtual void request(const std::string& path, const std::string& method,
                       const SocialParams& params, const std::string& kind) = 0;
  virtual void showShareDialog(const SharePost& post, const std::string& kind) = 0;
  virtual void showInviteDialog(const InviteRequest& invite, const std::string& kind) = 0;
};

// The share dialog's parameter record, as the plug-in passes it on.
SocialParams shareParams(const SharePost& post);

}  // namespace vt
