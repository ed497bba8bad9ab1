/*
 * Turns the plug-in's events into stored state and rewards. A log-in with the needed permission
 * asks for the profile; its reply is stored and leads to a picture request, whose reply starts a
 * download that is checked before it replaces the stored picture. Dialog results add peeks to the
 * settings and play a sound. Delayed work goes through after(), so that cancelPending can stop it,
 * while callbacks handed to the plug-in, the HTTP client and the invite dialog's OK test alive_
 * first.
 */
#include "social/fbFuncs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>
#include <utility>

#include "foundation/constants.h"
#include "graphics/popupDialog.h"

namespace vt {

namespace {

constexpr const char* kPublicProfile = "public_profile";
constexpr const char* kRewardSoundFile = "nav_sounds/yellowrotate.mp3";

std::string text(SettingsStore& store, const std::string& key) {
  return store.sRead(key).toText();
}

std::optional<nlohmann::json> parseJson(const std::string& response) {
  // With exceptions turned off, bad text gives a discarded value instead of a throw. Arrays and
  // bare values are refused too, because the callers look fields up by key.
  nlohmann::json value = nlohmann::json::parse(response, nullptr, false);
  if (value.is_discarded() || !value.is_object()) return std::nullopt;
  return value;
}

// A field's text: strings as they are, numbers in decimal; nothing for anything else.
std::optional<std::string> field(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end()) return std::nullopt;
  if (found->is_string()) return found->get<std::string>();
  // An id sent as 42 or as "42" gives the same text "42", while 4.5, true and null give nothing.
  if (found->is_number_integer()) return std::to_string(found->get<long long>());
  return std::nullopt;
}

}  // namespace

FbFuncs::FbFuncs(const Services& services, SocialNetwork& social, HttpClient& http)
    : services_(services), social_(social), http_(http) {}

FbFuncs::~FbFuncs() {
  *alive_ = false;
  // Timer callbacks use this object without testing alive_, so they have to be cancelled before
  // its members go.
  cancelPending();
}

void FbFuncs::cancelPending() {
  for (const TimerId id : timers_) services_.scheduler.cancel(id);
  timers_.clear();
  // The retry's timer is also in timers_ and was cancelled there; this call sets loginRetry_ back
  // to 0, which loginRetryPending reads.
  cancelLoginRetry();
  if (pictureDownload_ != 0) http_.cancel(pictureDownload_);
  pictureDownload_ = 0;
}

TimerId FbFuncs::after(std::int64_t ms, std::function<void()> fn) {
  const TimerId id = services_.scheduler.after(ms, std::move(fn));
  timers_.push_back(id);
  return id;
}

SocialListener FbFuncs::listener() {
  // The plug-in may keep the listener longer than this object lives. The weak pointer does not
  // keep alive_ in being, so it expires with the object and late events are ignored.
  return [this, alive = std::weak_ptr<bool>(alive_)](const SocialEvent& event) {
    if (!alive.expired()) fbListenerLogin(event);
  };
}

void FbFuncs::login() {
  social_.login(listener(), {kPublicProfile});
}

void FbFuncs::fbRemovePicFile() {
  services_.files.deleteFile(constants::FB_PIC_FILE);
}

void FbFuncs::fbLogout() {
  cancelLoginRetry();
  // HAVE_BEEN_ASKED is "Y" even after a reset, so having been asked outlasts the profile. The
  // other fields written here become "N", which also makes the stored ID differ from that of the
  // next profile to arrive.
  services_.globals.fbdata->sWriteT({{"HAVE_BEEN_ASKED", "Y"},
                                     {"LOGGED_IN", "N"},
                                     {"LOGIN_EXISTS", "N"},
                                     {"PICTURE", "N"},
                                     {"NAME", "N"},
                                     {"EMAIL", "N"},
                                     {"ID", "N"}});
  fbRemovePicFile();
}

bool FbFuncs::loginRetryPending() const {
  return loginRetry_ != 0;
}

void FbFuncs::cancelLoginRetry() {
  if (loginRetry_ != 0) services_.scheduler.cancel(loginRetry_);
  loginRetry_ = 0;
}

bool FbFuncs::loggedInProfileStored() {
  SettingsStore& fbdata = *services_.globals.fbdata;
  // LOGIN_EXISTS and not LOGGED_IN decides this: a failed log-in sets LOGGED_IN to "N" but leaves
  // the profile stored.
  return text(fbdata, "LOGIN_EXISTS") == "Y";
}

void FbFuncs::fbListenerLogin(const SocialEvent& event) {
  switch (event.type) {
    case SocialEventType::Login:
      loginResult(event);
      break;
    case SocialEventType::Request:
      requestReply(event);
      break;
    case SocialEventType::Dialog:
      dialogResult(event);
      break;
  }
}

void FbFuncs::loginResult(const SocialEvent& event) {
  SettingsStore& fbdata = *services_.globals.fbdata;
  switch (event.phase) {
    case LoginPhase::Cancelled:
    case LoginPhase::LoggedOut:
      services_.log.vtprint("log-in ended by the player", Channel::fb);
      fbLogout();
      // Must follow fbLogout, which writes "N" to the same key and would wipe out the "DECLINED".
      fbdata.sWrite("LOGGED_IN", "DECLINED");
      return;
    case LoginPhase::Failed:
      services_.log.vtprint("log-in failed: " + event.response, Channel::fb);
      if (event.response == "net::ERR_NAME_NOT_RESOLVED") {
        // No network: try again later, one retry at a time.
        cancelLoginRetry();
        loginRetry_ = after(kLoginRetryMs, [this] {
          // This timer has fired, so its id is cleared before login() starts a new attempt;
          // loginRetryPending then reports only a retry still to come.
          loginRetry_ = 0;
          login();
        });
      }
      // Only this field changes on a failure: name, ID and picture stay as stored.
      fbdata.sWrite("LOGGED_IN", "N");
      return;
    case LoginPhase::LoggedIn:
      break;
  }
  cancelLoginRetry();
  const std::optional<AccessToken> token = social_.getCurrentAccessToken();
  // A log-in can succeed without the permission being granted, and a missing token counts as not
  // granted. In both cases the stored profile is reset and the plug-in is logged out.
  const bool allowed =
      token && std::find(token->grantedPermissions.begin(), token->grantedPermissions.end(),
                         kPublicProfile) != token->grantedPermissions.end();
  if (!allowed) {
    fbLogout();
    social_.logout();
    return;
  }
  // A player without a stored profile starts afresh; one with a profile keeps it until the new
  // one has arrived.
  if (!loggedInProfileStored()) fbLogout();
  // The kind "BASIC" comes back with the reply and leads requestReply to profileReply. The plug-in
  // never replies from inside the call, so FACEBOOK_REQUEST is set before the reply is handled.
  social_.request("me", "GET", {{"fields", "id,name,email,picture"}}, "BASIC");
  services_.globals.FACEBOOK_REQUEST = "BASIC";
}

void FbFuncs::requestReply(const SocialEvent& event) {
  // A failed request changes nothing stored, so an earlier profile or picture survives it.
  if (event.isError) {
    services_.log.vtprint("request " + event.kind + " failed: " + event.response, Channel::fb);
    return;
  }
  if (event.kind == "SHOUTOUT") {
    services_.globals.settings->sWrite("SHOUTOUT_TS", nowSeconds());
  } else if (event.kind == "PIC" || event.kind == "PICFB") {
    pictureReply(event);
  } else if (event.kind == "BASIC" || event.kind == "BASICFB") {
    profileReply(event);
  }
}

void FbFuncs::profileReply(const SocialEvent& event) {
  const std::optional<nlohmann::json> reply = parseJson(event.response);
  if (!reply) {
    services_.log.vtprint("profile reply is not JSON", Channel::fb);
    return;
  }
  const auto id = field(*reply, "id");
  const auto name = field(*reply, "name");
  // The picture field only has to be present; its content is not read, as the address comes from
  // the separate request below.
  if (!id || !name || !reply->contains("picture")) {
    services_.log.vtprint("profile reply without id, name or picture", Channel::fb);
    // An incomplete reply is no new profile: a stored one stays.
    if (!loggedInProfileStored()) fbLogout();
    return;
  }
  SettingsStore& fbdata = *services_.globals.fbdata;
  // Another player's picture must not stay behind this one's name.
  if (text(fbdata, "ID") != *id) {
    fbRemovePicFile();
    fbdata.sWrite("PICTURE", "N");
  }
  // One write stores the whole profile, so name and ID cannot come from different replies. A reply
  // without an e-mail address stores "X".
  fbdata.sWriteT({{"HAVE_BEEN_ASKED", "Y"},
                  {"LOGIN_EXISTS", "Y"},
                  {"LOGGED_IN", "Y"},
                  {"ID", *id},
                  {"NAME", *name},
                  {"EMAIL", field(*reply, "email").value_or("X")},
                  {"TIME", nowSeconds()}});
  // The suffix is carried on: "BASIC" leads to "PIC" and "BASICFB" to "PICFB". Both picture kinds
  // are handled alike by requestReply.
  const std::string next = event.kind == "BASICFB" ? "PICFB" : "PIC";
  services_.globals.FACEBOOK_REQUEST = next;
  // With redirect set to "false" the service answers with JSON that holds the picture's address,
  // which pictureReply parses, instead of redirecting to the image.
  social_.request("/me/picture", "GET", {{"type", "normal"}, {"redirect", "false"}}, next);
}

void FbFuncs::pictureReply(const SocialEvent& event) {
  const std::optional<nlohmann::json> reply = parseJson(event.response);
  if (!reply) return;
  const auto data = reply->find("data");
  if (data == reply->end() || !data->is_object()) return;
  const auto url = field(*data, "url");
  // The address is taken from the reply, so it is checked before anything is fetched from it.
  if (!url || !isHttpUrl(*url)) {
    services_.log.vtprint("picture reply without an http address", Channel::fb);
    return;
  }
  const auto target = services_.files.pathFor(kPictureDownloadFile, Base::documents);
  if (!target) return;
  // Every download writes to the same staging file, so an earlier one still under way is cancelled
  // first.
  if (pictureDownload_ != 0) http_.cancel(pictureDownload_);
  pictureDownload_ =
      http_.download(*url, *target, kPictureTimeout, kMaxPictureBytes,
                     [this, alive = std::weak_ptr<bool>(alive_)](const HttpResult& result) {
                       // Tested before any member is touched, since the download may end after
                       // this object has gone.
                       if (alive.expired()) return;
                       pictureDownload_ = 0;
                       fbNetworkImageDownload(result);
                     });
}

void FbFuncs::fbNetworkImageDownload(const HttpResult& result) {
  if (!result.ok()) {
    services_.log.vtprint(std::string("picture download failed: ") + httpErrorName(*result.error) +
                              " " + result.detail,
                          Channel::fb);
    return;
  }
  // Only a whole 200 reply that decodes as a picture of a sane size takes the picture's place;
  // anything else is removed, and the picture there before (or the default one) stays.
  const auto staged = services_.files.pathFor(kPictureDownloadFile, Base::documents);
  const auto picture = services_.files.pathFor(constants::FB_PIC_FILE, Base::documents);
  if (!staged || !picture) return;
  Pictures& pictures = services_.engine.pictures();
  // The file is decoded only when the status is 200; for other replies the load is skipped.
  bool good = result.status == 200 && pictures.load(staged->string()).has_value();
  // The staging path is used again by the next download, so the picture decoded from it must not
  // stay loaded under that name.
  pictures.forget(staged->string());
  std::error_code error;
  // Renaming replaces the old picture in one step, so no half-written file appears under its name.
  // The error argument reports a failure without throwing.
  if (good) std::filesystem::rename(*staged, *picture, error);
  if (!good || error) {
    services_.log.vtprint("downloaded picture refused", Channel::fb);
    services_.files.deleteFile(kPictureDownloadFile);
    return;
  }
  pictures.forget(picture->string());  // the old one may be loaded still
  // Written only after the rename has succeeded, so a refused download never sets the flag.
  services_.globals.fbdata->sWrite("PICTURE", "Y");
  if (services_.globals.fscreen && services_.globals.fscreen->getName() == "FACEBOOK") {
    after(kRedrawDelayMs, [this] { redrawFacebookScreen(); });
  }
  services_.globals.FACEBOOK_REQUEST = "NONE";
}

void FbFuncs::redrawFacebookScreen() {
  // Tested again here, because the front screen may have gone during the delay.
  if (services_.globals.fscreen) services_.globals.fscreen->reRender();
}

void FbFuncs::dialogResult(const SocialEvent& event) {
  if (event.isError) {
    services_.log.vtprint("dialog " + event.kind + " failed: " + event.response, Channel::fb);
    return;
  }
  // The response names a post only when one was made. A dialog that ends without "post_id=" earns
  // nothing, though no error is reported; invites do not need it.
  const bool complete = event.response.find("post_id=") != std::string::npos;
  if (event.kind == "FBPOST" && complete) {
    addPeeks(1);
    playReward(kRewardSoundDelayMs);
    if (services_.globals.fbGamePost) {
      // Moved out and cleared before the call, so it runs once, and a new callback it sets for a
      // later post is not wiped out afterwards. fbShoutOut, in contrast, is kept for the next
      // shout-out.
      auto post = std::move(services_.globals.fbGamePost);
      services_.globals.fbGamePost = nullptr;
      post();
    }
  } else if (event.kind == "SHOUTOUT" && complete) {
    // The extra peek and the time of the shout-out go into one write, so neither is stored without
    // the other: with 4 held, 5 is written beside the time.
    services_.globals.settings->sWriteT(
        {{"EYES_COUNT", peeksHeld(services_.globals.settings->sRead("EYES_COUNT")) + 1},
         {"SHOUTOUT_TS", nowSeconds()}});
    playReward(kRewardSoundDelayMs);
    if (services_.globals.fbShoutOut) services_.globals.fbShoutOut();
  } else if (event.kind == "INVITE") {
    inviteResult(event.response);
  }
}

void FbFuncs::addPeeks(int count) {
  SettingsStore& settings = *services_.globals.settings;
  settings.sWrite("EYES_COUNT", peeksHeld(settings.sRead("EYES_COUNT")) + count);
}

void FbFuncs::playReward(std::int64_t delayMs) {
  after(delayMs, [this] {
    auto& sounds = services_.globals.Sounds;
    // The sound is loaded on first use and then kept in the registry under kRewardSound. If the
    // file cannot be found or loaded, the reward stays silent and the next one tries again.
    auto found = sounds.find(kRewardSound);
    if (found == sounds.end()) {
      const auto path = services_.files.pathFor(kRewardSoundFile, Base::resource);
      const auto loaded = path ? services_.engine.audio().load(path->string()) : std::nullopt;
      if (!loaded) return;
      found = sounds.emplace(kRewardSound, *loaded).first;
    }
    services_.engine.audio().play(found->second, {});
  });
}

std::vector<std::string> FbFuncs::invitedFriends(const std::string& response) {
  std::vector<std::string> ids;
  // Each "=" starts a run of digits, and one followed by something else adds nothing. From
  // "request=10&to[0]=22&to[1]=33" come 10, 22 and 33, and 22 and 33 remain once the first is
  // removed.
  for (std::size_t at = response.find('='); at != std::string::npos;
       at = response.find('=', at + 1)) {
    std::size_t end = at + 1;
    // The cast matters: isdigit is undefined for negative values, which a plain char above 127 can
    // have.
    while (end < response.size() && std::isdigit(static_cast<unsigned char>(response[end]))) {
      ++end;
    }
    if (end > at + 1) ids.push_back(response.substr(at + 1, end - at - 1));
  }
  // This has to come before the length test. If an overlong request identifier were filtered out
  // first, the first friend would be removed in its place.
  if (!ids.empty()) ids.erase(ids.begin());  // the request's own identifier
  // The reply is outside input: a run too long for an identifier is no friend (it could not be
  // stored as a key of the invites store).
  std::erase_if(ids, [](const std::string& id) { return id.size() > kMaxFriendIdLength; });
  return ids;
}

std::string FbFuncs::inviteText(int n, int p) {
  const std::string ns = std::to_string(n);
  const std::string ps = std::to_string(p);
  // The special cases come before the general ones, so their order matters. Only new friends earn
  // reveals: n = 2 and p = 0 gives "Invited 2 new friends, +2 reveals."
  if (n == 0 && p == 0) return "You didn't invite anyone... that's ok tho.";
  if (n == 0 && p == 1) return "Invited " + ps + " previously invited friend.";
  if (n == 0) return "Invited " + ps + " previously invited friends.";
  if (n == 1 && p == 0) return "Invited " + ns + " new friend, +" + ns + " reveal.";
  if (p == 0) return "Invited " + ns + " new friends, +" + ns + " reveals.";
  // From here on both counts are above zero.
  if (n == 1 && p == 1) {
    return "Invited 1 new friend, +1 reveal. Also invited a previously invited friends.";
  }
  if (p == 1) {
    return "Invited " + ns + " new friends, +" + ns +
           " reveals. Also invited a previously invited friends.";
  }
  if (n == 1)
    return "Invited 1 new friends, +1 reveal. Also invited " + ps + " previously invited friends.";
  return "Invited " + ns + " new friends, +" + ns + " reveals. Also invited " + ps +
         " previously invited friends.";
}

void FbFuncs::inviteResult(const std::string& response) {
  SettingsStore& invites = *services_.globals.fbinvites;
  std::set<std::string> recorded;
  for (const auto& [key, value] : invites.memory()) {
    // An entry of 0, as a number or as text, counts as not recorded, so that friend can earn a
    // peek again. The "N" stored for a new friend does count as recorded.
    if (!(value.isNumber() && value.number() == 0) && value.toText() != "0") recorded.insert(key);
  }
  SettingsMap newFriends;
  int n = 0;
  int p = 0;
  for (const std::string& id : invitedFriends(response)) {
    // insert succeeds only for an identifier not seen before, so a repeat within one response
    // counts as previously invited. With 33 recorded, the response 22, 22, 33 gives n = 1 and p =
    // 2.
    if (recorded.insert(id).second) {
      newFriends[id] = "N";
      ++n;
    } else {
      ++p;
    }
  }
  // The peeks and the friends they pay for are stored at once, one write each, before the
  // summary is shown; the summary's OK only plays the rewards out.
  if (n > 0) {
    addPeeks(n);
    invites.sWriteT(newFriends);
  }
  const std::string summary = inviteText(n, p);
  services_.log.vtprint(summary, Channel::fb);

  // The dialog may keep this function after the object has gone, hence the alive_ test before
  // anything else.
  auto close = [this, n, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.expired()) return;
    hidePopupDialog(services_.engine.scenes());
    if (services_.globals.fscreen) services_.globals.fscreen->fadein();
    for (int i = 1; i <= n; ++i) {
      // The rewards are spaced out so that each is heard: for n = 2 they start at 200 and 700 ms.
      after(kRewardSoundDelayMs + kInviteRewardStepMs * (i - 1), [this] {
        playReward(0);
        if (services_.globals.fbInvite) services_.globals.fbInvite();
      });
    }
    // The callback is released one step after the last reward, at 1200 ms for n = 2, since
    // clearing it sooner would rob the remaining rewards of it. With n = 0 it goes after 200 ms.
    after(kRewardSoundDelayMs + kInviteRewardStepMs * n,
          [this] { services_.globals.fbInvite = nullptr; });
  };
  auto open = [this, summary, close] {
    showPopupDialog(services_.engine.scenes(),
                    {.text = summary, .image = "Y_eye", .okFunc = close});
  };
  // With a front screen the dialog is handed to its fade-out, and close fades the screen back in;
  // without one it opens at once.
  if (services_.globals.fscreen) {
    services_.globals.fscreen->fadeout(open);
  } else {
    open();
  }
}

}  // namespace vt
