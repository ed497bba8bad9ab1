// The social network's replies as the social-network functions take them: a log-in result, a
// profile or picture reply, a share or invite dialog's result, each with any text and error
// flag. Whatever comes, the game goes on (a reply is never fatal), the peeks stay a whole number
// of at least the 8 a start holds, and every stored friend is a run of digits.
#include <cctype>
#include <memory>
#include <optional>

#include "base/fatal.h"
#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "foundation/engineScheduler.h"
#include "foundation/files.h"
#include "foundation/globals.h"
#include "foundation/sFuncs.h"
#include "foundation/scaling.h"
#include "foundation/services.h"
#include "fuzz_support.h"
#include "graphics/popupDialog.h"
#include "social/fbFuncs.h"

namespace {

// A plug-in whose replies the input writes; it answers nothing by itself.
struct ScriptedSocial : vt::SocialNetwork {
  vt::SocialListener listener;
  void init(std::function<void()> done) override {
    if (done) done();
  }
  void login(vt::SocialListener l, std::vector<std::string>) override { listener = std::move(l); }
  void logout() override {}
  std::optional<vt::AccessToken> getCurrentAccessToken() const override {
    return vt::AccessToken{"t", {"public_profile"}};
  }
  void request(const std::string&, const std::string&, const vt::SocialParams&,
               const std::string&) override {}
  void showShareDialog(const vt::SharePost&, const std::string&) override {}
  void showInviteDialog(const vt::InviteRequest&, const std::string&) override {}
};

// A network that never answers: the picture download stays pending.
struct SilentHttp : vt::HttpClient {
  vt::HttpRequestId next = 1;
  vt::HttpRequestId get(const std::string&, std::chrono::milliseconds, vt::HttpCallback) override {
    return next++;
  }
  vt::HttpRequestId download(const std::string&, const std::filesystem::path&,
                             std::chrono::milliseconds, std::size_t, vt::HttpCallback) override {
    return next++;
  }
  bool cancel(vt::HttpRequestId) override { return true; }
  void poll() override {}
};

// The general dialog the invite result opens, without its pictures.
struct QuietDialog : vt::Scene {};

struct World {
  vt::fuzz::Scratch scratch{"social"};
  vt::HeadlessPlatform host;
  vt::Engine engine{host.platform()};
  vt::Files files{VT_SOURCE_RESOURCES, scratch.root(), vt::fuzz::quietLog()};
  vt::Globals globals;
  vt::EngineScheduler scheduler{engine.timers()};
  vt::Scaling layout;
  vt::SilentEventLog events;
  ScriptedSocial social;
  SilentHttp http;

  World() {
    engine.scenes().add("screen", [] { return std::make_unique<vt::Scene>(); });
    engine.scenes().add(vt::kPopupDialog, [] { return std::make_unique<QuietDialog>(); });
    engine.scenes().go("screen");
    engine.advance(1);
  }
};

const char* const kRequestKinds[] = {"BASIC", "BASICFB", "PIC", "PICFB", "NONE"};
const char* const kDialogKinds[] = {"FBPOST", "SHOUTOUT", "INVITE", "NONE"};
const vt::LoginPhase kPhases[] = {vt::LoginPhase::LoggedIn, vt::LoginPhase::Cancelled,
                                  vt::LoginPhase::Failed, vt::LoginPhase::LoggedOut};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World w;
  if (size < 2) return 0;
  const std::uint8_t how = data[0];
  const std::uint8_t which = data[1];
  const std::string response(vt::fuzz::asText(data + 2, size - 2));

  // Fresh stores in a fresh folder for every input.
  const std::filesystem::path documents = w.scratch.emptyFolder("documents");
  const vt::Files files(VT_SOURCE_RESOURCES, documents, vt::fuzz::quietLog());
  const auto clock = [] { return std::int64_t{1767225600}; };
  w.globals.settings.emplace(files, vt::fuzz::quietLog(), "settings.txt", vt::settingsDefaults(),
                             clock);
  w.globals.fbdata.emplace(files, vt::fuzz::quietLog(), "fbdata.txt", vt::fbdataDefaults(), clock);
  w.globals.fbinvites.emplace(files, vt::fuzz::quietLog(), "fbinvites.txt", vt::fbinvitesDefaults(),
                              clock);
  try {
    const vt::Services services{w.engine, w.globals,   files,   vt::fuzz::quietLog(),
                                w.layout, w.scheduler, w.events};
    vt::FbFuncs fb(services, w.social, w.http);
    fb.login();
    vt::SocialEvent event;
    event.isError = (how & 0x80) != 0;
    event.response = response;
    switch (how % 3) {
      case 0:
        event.type = vt::SocialEventType::Login;
        event.phase = kPhases[which % 4];
        break;
      case 1:
        event.type = vt::SocialEventType::Request;
        event.kind = kRequestKinds[which % 5];
        break;
      default:
        event.type = vt::SocialEventType::Dialog;
        event.kind = kDialogKinds[which % 4];
        w.globals.FACEBOOK_REQUEST = event.kind;
        break;
    }
    if (w.social.listener) w.social.listener(event);
    w.engine.advance(3000);  // the rewards and any dialog's timers
    w.engine.scenes().hideOverlay();
    w.engine.advance(1);

    const vt::SettingValue peeks = w.globals.settings->sRead("EYES_COUNT");
    if (!peeks.isNumber() || peeks.number() < 8 ||
        peeks.number() != static_cast<long long>(peeks.number())) {
      vt::fuzz::finding("a reply left a peek count that is not a whole number of at least 8");
    }
    for (const auto& [key, value] : w.globals.fbinvites->memory()) {
      if (key == "CREATED") continue;
      for (const char c : key) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '_') {
          vt::fuzz::finding("an invite stored a friend that is not a run of digits");
        }
      }
    }
  } catch (const vt::FatalError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    vt::fuzz::finding("a social-network reply stopped the game");
  }
  w.engine.advance(1);
  return 0;
}
