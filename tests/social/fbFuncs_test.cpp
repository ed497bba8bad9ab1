// The social-network functions driven through the scripted plug-in and HTTP client: log-in
// results, the profile and its picture, shares and invites with their rewards.

#include "social/fbFuncs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/bitmap_text.h"
#include "foundation/backKey.h"
#include "foundation/engineScheduler.h"
#include "graphics/graphicsWorld.h"
#include "graphics/popupDialog.h"
#include "support/fakePlugins.h"
#include "support/fake_http_client.h"

namespace vt {
namespace {

// One fixed time serves both the engine's wall clock and the stores' own clock, so a stamp written
// during a test can be compared for equality instead of a range.
constexpr std::int64_t kNow = 1700000000;

// Reads in binary mode so that picture bytes compare unchanged. A file that cannot be opened gives
// an empty string, not an error.
std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PNG header that declares a picture of width x height pixels, and nothing behind it.
std::string pngDeclaring(std::uint32_t width, std::uint32_t height) {
  // The length 16 has to be passed: the literal holds zero bytes, and without a count the string
  // would end after the eight signature bytes. The sixteen are the signature, the chunk length 13
  // and the chunk name.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (const std::uint32_t v : {width, height}) {
    // PNG stores its numbers with the highest byte first, so 60000 (0xEA60) is appended as 00 00
    // EA 60.
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
  }
  // The last five of the chunk's 13 bytes: bit depth 8, colour type 6 (RGB with alpha), then
  // compression, filter and interlace, all 0.
  bytes += std::string("\x08\x06\0\0\0", 5);
  bytes += std::string(4, '\0');  // the chunk's check
  bytes.resize(74, '\0');
  return bytes;
}

// Stands in for the front screen and records each redraw, fade and switch in order. The name
// doubles as the current key, so a test chooses the sub-screen the player is on by setting it.
struct FakeFrontScreen : FrontScreenInterface {
  std::string name = "MENU";
  std::vector<std::string> calls;
  std::optional<std::string> getName() const override { return name; }
  std::string getCurrentKey() const override { return name; }
  void reRender() override { calls.push_back("reRender"); }
  // Runs both callbacks at once, `after` before `next`, so a test sees their effects without
  // advancing the engine. Either callback may be empty.
  void fadeout(std::function<void()> next, std::function<void()> after) override {
    calls.push_back("fadeout");
    if (after) after();
    if (next) next();
  }
  void fadein() override { calls.push_back("fadein"); }
  void switchWhenFree(const std::string& key) override { calls.push_back("switch " + key); }
};

// Joins FbFuncs to a scripted social network and a scripted HTTP client inside a real engine and
// real store files. Nothing moves by itself: replies come when a test sends them, and delays pass
// when it calls advance.
class FbFuncsTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so funcs already exists when the three stores are
  // put into g. A test body starts after both.
  FbFuncsTest() {
    w.engine.wallClock().setSource([] { return kNow; });
    auto now = [] { return kNow; };
    g.settings.emplace(w.files, w.log, "settings.txt", settingsDefaults(), now);
    g.fbdata.emplace(w.files, w.log, "fbdata.txt", fbdataDefaults(), now);
    g.fbinvites.emplace(w.files, w.log, "fbinvites.txt", fbinvitesDefaults(), now);
    // The path must stay the same as the one rewardSounds compares, or the reward counts in the
    // tests would stay at zero.
    g.Sounds["yellowrotate"] = *w.engine.audio().load("nav_sounds/yellowrotate.mp3");
    // Passes the engine's key events on to dispatchKey, with the phase turned into the text "up"
    // or "down". pressBack needs this link to reach the open dialog.
    w.engine.input().addKeyListener([this](const KeyEvent& e) {
      return dispatchKey(g, {e.keyName, e.phase == KeyPhase::Up ? "up" : "down"});
    });
    // An empty scene is made current first, so that the dialog has something to show over. The
    // advance gives the change of scene a tick before the test begins.
    w.engine.scenes().add("screen", [] { return std::make_unique<Scene>(); });
    addPopupDialog(w.engine.scenes(), w.ui);
    w.engine.scenes().go("screen");
    w.engine.advance(1);
  }

  std::string fb(const char* key) { return g.fbdata->sRead(key).toText(); }
  // A fresh settings store starts with 8 peeks, the base from which the reward tests count: 8
  // becomes 9 after one paid share.
  double peeks() { return g.settings->sRead("EYES_COUNT").number(); }
  // Counts the plays since the engine was built, not since the last call. A test that wants the
  // plays of one step takes a count beforehand and compares with it.
  int rewardSounds() {
    int n = 0;
    for (const auto& play : w.world.host.audio.plays())
      n += play.path == "nav_sounds/yellowrotate.mp3";
    return n;
  }
  std::filesystem::path picture() { return w.documents.path() / "fbPic.png"; }

  // The plug-in's replies reach the listener of the latest log-in.
  void listen() {
    // Calling login installs the listener without giving it a result, so no profile request is
    // sent. The recorded log-in is then cleared, and request numbers in the test start at 0.
    funcs.login();
    social.logins.clear();
  }
  // A log-in that succeeds with the permission and the profile reply given.
  void logInWith(const std::string& profile) {
    // The token has to be in place before the result is delivered, because its permissions decide
    // between asking for the profile and logging out.
    social.token = AccessToken{"t", {"public_profile"}};
    funcs.login();
    social.loginResult(LoginPhase::LoggedIn);
    // The newest request at this moment is the profile's. Its index is worked out before the reply
    // goes in, since a good profile makes funcs add a picture request behind it.
    social.reply(social.requests.size() - 1, false, profile);
  }
  // The overlay's message while the dialog shows.
  std::string dialogText() {
    // With no dialog on screen there is no view, and the result is empty text. A comparison with
    // an expected message then fails without a crash.
    Group* view = w.engine.scenes().view(kPopupDialog);
    if (view == nullptr) return {};
    for (std::size_t i = 0; i < view->numChildren(); ++i) {
      // The cast is to a reference, so a child called "message" of another type throws
      // std::bad_cast and ends the test, not passing as empty text.
      if (view->child(i).name == "message") return dynamic_cast<BitmapText&>(view->child(i)).text();
    }
    return {};
  }
  // The key takes effect after BACK_KEY_DELAY, so time is moved one millisecond past it. On the
  // invite summary this has the effect of OK.
  void pressBack() {
    w.world.backKey();
    w.engine.advance(constants::BACK_KEY_DELAY + 1);
  }

  // The order of these members matters. g refers into w, and funcs is built from w.services,
  // social and http, so they come before it and, being destroyed in reverse order, outlive it.
  test::GraphicsWorld w;
  Globals& g = w.globals;
  test::FakeSocialNetwork social;
  FakeHttpClient http;
  FbFuncs funcs{w.services, social, http};
};

// A complete profile reply: identifier, name, email and a picture entry. The tests for incomplete
// replies leave out one of these parts.
constexpr const char* kProfile =
    R"({"id":"4242","name":"Ana Lee","email":"ana@example.org","picture":{}})";

// Both phases must end in the same state: DECLINED, which differs from the plain "N" of a failed
// log-in, with the player marked as asked.
TEST_F(FbFuncsTest, CancelledAndLoggedOutAreDeclinedAndResetTheProfile) {
  for (const LoginPhase phase : {LoginPhase::Cancelled, LoginPhase::LoggedOut}) {
    // The profile is filled again on each pass, since the pass before has reset it. Without that
    // the second phase would be checked against values that were already "N".
    g.fbdata->sWriteT({{"LOGGED_IN", "Y"}, {"NAME", "Ana"}, {"LOGIN_EXISTS", "Y"}});
    std::ofstream(picture()) << "x";
    funcs.login();
    social.loginResult(phase);
    EXPECT_EQ(fb("LOGGED_IN"), "DECLINED");
    EXPECT_EQ(fb("HAVE_BEEN_ASKED"), "Y");
    EXPECT_EQ(fb("NAME"), "N");
    EXPECT_EQ(fb("LOGIN_EXISTS"), "N");
    EXPECT_FALSE(std::filesystem::exists(picture()));
  }
}

// The number of recorded log-ins tells the story: 1 at first, 2 after the retry, 3 after a double
// failure, still 3 after a log-out, and 4 when the test itself logs in.
TEST_F(FbFuncsTest, NoNetworkRetriesEvery20MinutesUntilALogInOrLogOutCancelsIt) {
  funcs.login();
  social.loginResult(LoginPhase::Failed, "net::ERR_NAME_NOT_RESOLVED");
  EXPECT_EQ(fb("LOGGED_IN"), "N");
  EXPECT_TRUE(funcs.loginRetryPending());
  // Stops one millisecond short of the retry, so that the next single millisecond proves the exact
  // delay.
  w.engine.advance(FbFuncs::kLoginRetryMs - 1);
  EXPECT_EQ(social.logins.size(), 1u);
  w.engine.advance(1);
  ASSERT_EQ(social.logins.size(), 2u);
  EXPECT_EQ(social.logins[1].permissions, std::vector<std::string>{"public_profile"});
  // The retry fails the same way: one more, never two at once.
  social.loginResult(LoginPhase::Failed, "net::ERR_NAME_NOT_RESOLVED");
  // A second failure while a retry is already waiting. Were each failure to set its own timer, the
  // count below would be 4 instead of 3.
  social.loginResult(LoginPhase::Failed, "net::ERR_NAME_NOT_RESOLVED");
  w.engine.advance(FbFuncs::kLoginRetryMs);
  EXPECT_EQ(social.logins.size(), 3u);

  // A log-out cancels the retry.
  social.loginResult(LoginPhase::Failed, "net::ERR_NAME_NOT_RESOLVED");
  funcs.fbLogout();
  EXPECT_FALSE(funcs.loginRetryPending());
  w.engine.advance(FbFuncs::kLoginRetryMs);
  EXPECT_EQ(social.logins.size(), 3u);

  // So does a successful log-in.
  social.loginResult(LoginPhase::Failed, "net::ERR_NAME_NOT_RESOLVED");
  // logInWith calls login itself, which makes the fourth entry. A retry left running would add a
  // fifth when the time below has passed.
  logInWith(kProfile);
  EXPECT_FALSE(funcs.loginRetryPending());
  w.engine.advance(FbFuncs::kLoginRetryMs);
  EXPECT_EQ(social.logins.size(), 4u);

  // Any other failure is not retried.
  social.loginResult(LoginPhase::Failed, "server said no");
  EXPECT_FALSE(funcs.loginRetryPending());
}

// Follows one log-in through both requests: the profile's reply fills the store and at once causes
// the request for the picture, which gets no answer here.
TEST_F(FbFuncsTest, ALogInStoresTheProfileInOneWriteAndAsksForThePicture) {
  logInWith(kProfile);
  // Asserted, not just expected, because the lines below index both requests.
  ASSERT_EQ(social.requests.size(), 2u);
  EXPECT_EQ(social.requests[0].path, "me");
  EXPECT_EQ(social.requests[0].method, "GET");
  EXPECT_EQ(social.requests[0].params.at("fields"), "id,name,email,picture");
  EXPECT_EQ(social.requests[0].kind, "BASIC");
  EXPECT_EQ(fb("LOGGED_IN"), "Y");
  EXPECT_EQ(fb("LOGIN_EXISTS"), "Y");
  EXPECT_EQ(fb("HAVE_BEEN_ASKED"), "Y");
  EXPECT_EQ(fb("ID"), "4242");
  EXPECT_EQ(fb("NAME"), "Ana Lee");
  EXPECT_EQ(fb("EMAIL"), "ana@example.org");
  EXPECT_EQ(g.fbdata->sRead("TIME").number(), kNow);
  EXPECT_EQ(social.requests[1].path, "/me/picture");
  EXPECT_EQ(social.requests[1].params, (SocialParams{{"type", "normal"}, {"redirect", "false"}}));
  EXPECT_EQ(social.requests[1].kind, "PIC");
  // This global holds the kind of the request started last, so it has already moved from BASIC to
  // PIC by the time the profile is stored.
  EXPECT_EQ(g.FACEBOOK_REQUEST, "PIC");
}

TEST_F(FbFuncsTest, AProfileWithoutEmailStoresXAndOneWithoutANameResetsANewPlayer) {
  logInWith(R"({"id":"1","name":"Bo","picture":{}})");
  // A missing address is stored as "X", which keeps it apart from the "N" that a reset writes.
  EXPECT_EQ(fb("EMAIL"), "X");

  test::GraphicsWorld fresh;
  (void)fresh;
  // Emptying the store turns the player back into a new one. With the earlier log-in still stored,
  // an incomplete profile would leave LOGGED_IN at "Y".
  g.fbdata->clear();
  logInWith(R"({"id":"1","picture":{}})");
  EXPECT_EQ(fb("LOGGED_IN"), "N");
  EXPECT_EQ(fb("HAVE_BEEN_ASKED"), "Y");
  EXPECT_EQ(fb("LOGIN_EXISTS"), "N");
}

// The opposite of the new player's case: once a log-in is stored, a reply that cannot be used must
// not wipe the profile or delete the picture.
TEST_F(FbFuncsTest, ATransientProfileFailureKeepsTheLoggedInPlayer) {
  logInWith(kProfile);
  // The file and its flag are set by hand because no download runs in this test. Both must survive
  // every failure in the table.
  std::ofstream(picture()) << "picture";
  g.fbdata->sWrite("PICTURE", "Y");
  const struct {
    const char* what;
    bool isError;
    const char* response;
  } failures[] = {
      {"error flag", true, "net::ERR_CONNECTION_RESET"},
      {"not JSON", false, "<html>busy</html>"},
      {"incomplete", false, R"({"id":"4242"})"},
  };
  // Each pass is a full new log-in: the result sends another profile request, and the reply to
  // that newest request is the one that fails.
  for (const auto& f : failures) {
    social.token = AccessToken{"t", {"public_profile"}};
    social.loginResult(LoginPhase::LoggedIn);
    social.reply(social.requests.size() - 1, f.isError, f.response);
    EXPECT_EQ(fb("LOGGED_IN"), "Y") << f.what;
    EXPECT_EQ(fb("NAME"), "Ana Lee") << f.what;
    EXPECT_EQ(fb("PICTURE"), "Y") << f.what;
    EXPECT_TRUE(std::filesystem::exists(picture())) << f.what;
  }
}

TEST_F(FbFuncsTest, ALogInWithoutThePermissionResetsAndLogsOut) {
  g.fbdata->sWriteT({{"LOGGED_IN", "Y"}, {"LOGIN_EXISTS", "Y"}});
  // The log-in succeeds but grants something other than public_profile. The player is then logged
  // out on the network too, and stored as "N", not DECLINED.
  social.token = AccessToken{"t", {"email"}};
  funcs.login();
  social.loginResult(LoginPhase::LoggedIn);
  EXPECT_EQ(social.logouts, 1);
  EXPECT_EQ(fb("LOGGED_IN"), "N");
  EXPECT_TRUE(social.requests.empty());
}

TEST_F(FbFuncsTest, ALateReplyIsHandledByItsOwnKindNotTheNewestRequest) {
  social.token = AccessToken{"t", {"public_profile"}};
  funcs.login();
  social.loginResult(LoginPhase::LoggedIn);  // request 0: the profile, kind BASIC
  // A shout-out starts meanwhile.
  g.FACEBOOK_REQUEST = "SHOUTOUT";
  social.reply(0, false, kProfile);
  EXPECT_EQ(fb("NAME"), "Ana Lee") << "the profile reply is still a profile";
  // Handled by the global's current value, the profile reply would have written this stamp.
  EXPECT_EQ(g.settings->sRead("SHOUTOUT_TS").number(), 0) << "and no shout-out stamp";
  // A profile reply arriving when a picture request is newest is not a picture reply.
  social.reply(0, false,
               R"({"id":"4242","name":"Ana Lee","picture":{},"data":{"url":"http://p/x.png"}})");
  // Request 0 is answered a second time, after its first reply made a PIC request the newest. The
  // body carries a picture address on purpose: handling it by the newest kind would start a
  // download.
  EXPECT_TRUE(http.requests().empty());
}

TEST_F(FbFuncsTest, TheShoutOutRequestStampsAndAReplyWithoutJsonIsIgnored) {
  listen();
  social.request("me/feed", "GET", {}, "SHOUTOUT");
  social.reply(0, false, "ok");
  // The stamp depends on the kind of the request and on there being no error. The body "ok" is not
  // JSON and is not needed.
  EXPECT_EQ(g.settings->sRead("SHOUTOUT_TS").number(), kNow);
  social.request("/me/picture", "GET", {}, "PIC");
  // Neither broken JSON nor JSON without an address may start a download.
  social.reply(1, false, "not json {");
  social.reply(1, false, R"({"data":{}})");
  EXPECT_TRUE(http.requests().empty());
}

// Runs each kind of answer through the whole path: picture reply, download to a temporary file,
// check, then the move into place and a delayed redraw.
TEST_F(FbFuncsTest, ThePictureDownloadKeepsOnlyAWholeSanePicture) {
  listen();
  const std::string good = fileBytes(std::string(VT_SOURCE_RESOURCES) + "/images/loading.png");
  // Most rows differ from the good one in a single respect. The 404 and 206 rows carry the good
  // picture's bytes, so the status alone must reject them, and the large body is one byte over the
  // limit.
  const struct {
    const char* what;
    std::string url;
    long status;
    std::string body;
    bool kept;
  } cases[] = {
      {"good", "https://cdn.example/p.png", 200, good, true},
      {"bad status", "https://cdn.example/p.png", 404, good, false},
      {"partial content", "https://cdn.example/p.png", 206, good, false},
      {"too large", "https://cdn.example/p.png", 200,
       std::string(FbFuncs::kMaxPictureBytes + 1, 'x'), false},
      {"not a picture", "https://cdn.example/p.png", 200, "<html>hello</html>", false},
      {"declares 60000 x 60000", "https://cdn.example/p.png", 200, pngDeclaring(60000, 60000),
       false},
  };
  FakeFrontScreen front;
  front.name = "FACEBOOK";
  // g outlives this local screen, so the pointer is cleared at the end of the test. Otherwise the
  // fixture would be torn down with a pointer to a dead object.
  g.fscreen = &front;
  for (const auto& c : cases) {
    // Each case starts without a picture, with the flag at "N" and no recorded calls, so a kept
    // picture cannot count for the next row. The table must end with a rejected row: the copy
    // after the loop throws if the file exists.
    std::filesystem::remove(picture());
    g.fbdata->sWrite("PICTURE", "N");
    front.calls.clear();
    const std::size_t before = http.requests().size();
    social.request("/me/picture", "GET", {}, "PIC");
    social.reply(social.requests.size() - 1, false, R"({"data":{"url":")" + c.url + R"("}})");
    // Asserted because the next line reads the newest download, which would otherwise belong to
    // the case before.
    ASSERT_EQ(http.requests().size(), before + 1) << c.what;
    const auto& download = http.requests().back();
    // The download is aimed at a file of its own, so that a bad body cannot overwrite a picture
    // already in place.
    EXPECT_EQ(download.target, w.documents.path() / FbFuncs::kPictureDownloadFile) << c.what;
    EXPECT_EQ(download.maxBytes, FbFuncs::kMaxPictureBytes) << c.what;
    // The reply is only queued here. Its handler runs in poll, so the checks must come after that
    // call.
    http.reply(download.id, c.status, c.body);
    http.poll();
    EXPECT_EQ(fb("PICTURE"), c.kept ? "Y" : "N") << c.what;
    EXPECT_EQ(std::filesystem::exists(picture()), c.kept) << c.what;
    // The temporary file has to be gone in every case, whether its content was kept or thrown
    // away.
    EXPECT_FALSE(std::filesystem::exists(w.documents.path() / FbFuncs::kPictureDownloadFile))
        << c.what;
    // The redraw waits for kRedrawDelayMs after the picture is stored. A rejected download must
    // leave the screen alone.
    w.engine.advance(FbFuncs::kRedrawDelayMs);
    EXPECT_EQ(front.calls,
              c.kept ? std::vector<std::string>{"reRender"} : std::vector<std::string>{})
        << c.what;
  }
  // A bad download leaves the picture there before in place.
  std::filesystem::copy_file(std::string(VT_SOURCE_RESOURCES) + "/images/loading.png", picture());
  g.fbdata->sWrite("PICTURE", "Y");
  social.request("/me/picture", "GET", {}, "PIC");
  social.reply(social.requests.size() - 1, false, R"({"data":{"url":"https://cdn.example/p"}})");
  http.reply(http.requests().back().id, 200, "<html>busy</html>");
  http.poll();
  EXPECT_EQ(fb("PICTURE"), "Y");
  // Compares the bytes and not just the file's existence, since an overwritten picture would exist
  // too.
  EXPECT_EQ(fileBytes(picture()), good);

  // Only web addresses are fetched.
  const std::size_t before = http.requests().size();
  social.request("/me/picture", "GET", {}, "PIC");
  social.reply(social.requests.size() - 1, false, R"({"data":{"url":"file:///etc/passwd"}})");
  EXPECT_EQ(http.requests().size(), before);
  g.fscreen = nullptr;
}

// The fake screen keeps its default name, MENU, and not FACEBOOK, which is what holds back the
// redraw here.
TEST_F(FbFuncsTest, APictureArrivingUnderAnotherSubScreenIsStoredWithoutARedraw) {
  listen();
  FakeFrontScreen front;
  g.fscreen = &front;
  social.request("/me/picture", "GET", {}, "PIC");
  social.reply(0, false, R"({"data":{"url":"https://cdn.example/p.png"}})");
  http.reply(http.requests().back().id, 200,
             fileBytes(std::string(VT_SOURCE_RESOURCES) + "/images/loading.png"));
  http.poll();
  w.engine.advance(100);
  EXPECT_EQ(fb("PICTURE"), "Y");
  EXPECT_TRUE(front.calls.empty());
  // With the picture dealt with, the kind goes back to NONE.
  EXPECT_EQ(g.FACEBOOK_REQUEST, "NONE");
  g.fscreen = nullptr;
}

// A share counts as posted when the reply is no error and carries a post_id. Both conditions are
// tested alone before the one reply that pays.
TEST_F(FbFuncsTest, SharesPayAPeekOnlyWhenPosted) {
  listen();
  int posts = 0;
  int shoutouts = 0;
  g.fbGamePost = [&] { ++posts; };
  g.fbShoutOut = [&] { ++shoutouts; };
  social.showShareDialog({}, "FBPOST");
  // The address says success yet has no post_id, so the word itself must not earn a peek.
  social.dialogResult(0, false, "fbconnect://success");  // closed without sharing
  social.dialogResult(0, true, "post_id=1");             // an error
  EXPECT_EQ(peeks(), 8);
  social.dialogResult(0, false, "fbconnect://success?post_id=123_456");
  EXPECT_EQ(peeks(), 9);
  EXPECT_EQ(posts, 1);
  EXPECT_FALSE(g.fbGamePost) << "run once and cleared";
  // The peek is paid at once, but its sound waits. The two advances find the exact millisecond at
  // which it plays.
  w.engine.advance(FbFuncs::kRewardSoundDelayMs - 1);
  EXPECT_EQ(rewardSounds(), 0);
  w.engine.advance(1);
  EXPECT_EQ(rewardSounds(), 1);

  social.showShareDialog({}, "SHOUTOUT");
  social.dialogResult(1, false, "fbconnect://cancel");
  EXPECT_EQ(g.settings->sRead("SHOUTOUT_TS").number(), 0);
  // The post_id is accepted without the address in front of it. This second reward takes the count
  // from 9 to 10 and writes the stamp that the cancelled attempt did not.
  social.dialogResult(1, false, "post_id=9");
  EXPECT_EQ(peeks(), 10);
  EXPECT_EQ(g.settings->sRead("SHOUTOUT_TS").number(), kNow);
  EXPECT_EQ(shoutouts, 1);
  EXPECT_TRUE(g.fbShoutOut) << "stays set";
}

// A count that is negative or not whole is treated as 0 before the reward is added: -3 gives 1,
// not -2, and 2.5 gives 1, not 3.5.
TEST_F(FbFuncsTest, ARewardOnADamagedPeekCountStartsFromNone) {
  listen();
  g.settings->sWrite("EYES_COUNT", -3);
  social.showShareDialog({}, "FBPOST");
  social.dialogResult(0, false, "fbconnect://success?post_id=123_456");
  EXPECT_EQ(peeks(), 1);
  g.settings->sWrite("EYES_COUNT", 2.5);
  social.showShareDialog({}, "SHOUTOUT");
  social.dialogResult(1, false, "post_id=9");
  EXPECT_EQ(peeks(), 1);
}

// n is the number of new friends and p that of friends invited before. Only new ones earn reveals,
// and the texts are compared to the letter.
TEST(InviteText, TheSummaryByNewAndPreviousFriends) {
  const struct {
    int n, p;
    const char* text;
  } cases[] = {
      {0, 0, "You didn't invite anyone... that's ok tho."},
      {0, 1, "Invited 1 previously invited friend."},
      {0, 3, "Invited 3 previously invited friends."},
      {1, 0, "Invited 1 new friend, +1 reveal."},
      {4, 0, "Invited 4 new friends, +4 reveals."},
      {1, 1, "Invited 1 new friend, +1 reveal. Also invited a previously invited friends."},
      {2, 1, "Invited 2 new friends, +2 reveals. Also invited a previously invited friends."},
      {1, 2, "Invited 1 new friends, +1 reveal. Also invited 2 previously invited friends."},
      {3, 5, "Invited 3 new friends, +3 reveals. Also invited 5 previously invited friends."},
  };
  for (const auto& c : cases) EXPECT_EQ(FbFuncs::inviteText(c.n, c.p), c.text) << c.n << c.p;
  // The keys arrive percent-encoded, %5B0%5D being [0]. The request number 77 and the x entry must
  // not be taken for friends.
  EXPECT_EQ(FbFuncs::invitedFriends("request=77&to%5B0%5D=101&to%5B1%5D=202&x=y"),
            (std::vector<std::string>{"101", "202"}));
  // A run of digits too long to be a friend's identifier is no friend: stored as a settings
  // key it would stop the game.
  EXPECT_EQ(
      FbFuncs::invitedFriends("request=77&to%5B0%5D=" + std::string(300, '9') + "&to%5B1%5D=202"),
      (std::vector<std::string>{"202"}));
}

// Of the five entries, 101, 202 and 404 are new. 303 is already stored and the second 101 repeats
// one from the same reply, so both count as previous: 3 new, 2 previous, and 8 + 3 = 11 peeks.
TEST_F(FbFuncsTest, AnInviteStoresFriendsAndPeeksAtOnceAndPlaysTheRewardsAfterOk) {
  listen();
  FakeFrontScreen front;
  g.fscreen = &front;
  g.fbinvites->sWrite("303", "N");  // invited before
  int redraws = 0;
  g.fbInvite = [&] { ++redraws; };
  social.showInviteDialog({}, "INVITE");
  social.dialogResult(0, false, "request=9&to[0]=101&to[1]=202&to[2]=303&to[3]=404&to[4]=101");
  w.engine.advance(1);
  // Both stores are written before the summary shows.
  EXPECT_EQ(peeks(), 11);
  // Looks in the file itself, not in the store in memory, to show that the friends would survive
  // if the game closed while the summary is open.
  for (const char* id : {"101", "202", "404"}) {
    EXPECT_NE(fileBytes(w.documents.path() / "fbinvites.txt").find(std::string(id) + "##N"),
              std::string::npos)
        << id;
  }
  // The dialog shows its text in capitals, so the expected message differs in case from what
  // inviteText returns.
  EXPECT_EQ(dialogText(),
            "INVITED 3 NEW FRIENDS, +3 REVEALS. ALSO INVITED 2 PREVIOUSLY INVITED FRIENDS.");
  EXPECT_EQ(front.calls, std::vector<std::string>{"fadeout"});

  pressBack();  // OK
  EXPECT_EQ(front.calls, (std::vector<std::string>{"fadeout", "fadein"}));
  // Plays up to this point are set aside, so that the loop counts those of the three rewards.
  const int soundsAtOk = rewardSounds();
  for (int i = 1; i <= 3; ++i) {
    // The first reward follows OK after the delay of a normal reward sound, and the later ones
    // follow each other at the invite step. Each calls fbInvite once and plays one sound.
    w.engine.advance(i == 1 ? FbFuncs::kRewardSoundDelayMs : FbFuncs::kInviteRewardStepMs);
    w.engine.advance(1);
    EXPECT_EQ(redraws, i);
    EXPECT_EQ(rewardSounds(), soundsAtOk + i);
  }
  // One step after the last reward the callback is cleared. The peeks stay at 11, since they were
  // paid when the reply came and the sequence only plays them out.
  w.engine.advance(FbFuncs::kInviteRewardStepMs);
  EXPECT_FALSE(g.fbInvite);
  EXPECT_EQ(peeks(), 11);
  g.fscreen = nullptr;
}

TEST_F(FbFuncsTest, AnInviteOfNobodyPaysNothing) {
  listen();
  social.showInviteDialog({}, "INVITE");
  // A reply without any friends still brings up the summary, but leaves the count at its initial
  // 8.
  social.dialogResult(0, false, "request=9");
  w.engine.advance(1);
  EXPECT_EQ(dialogText(), "YOU DIDN'T INVITE ANYONE... THAT'S OK THO.");
  EXPECT_EQ(peeks(), 8);
}

TEST_F(FbFuncsTest, LogOutResetsInOneWriteAndRemovesThePicture) {
  logInWith(kProfile);
  std::ofstream(picture()) << "x";
  funcs.fbLogout();
  for (const char* key : {"LOGGED_IN", "LOGIN_EXISTS", "PICTURE", "NAME", "EMAIL", "ID"}) {
    EXPECT_EQ(fb(key), "N") << key;
  }
  // A log-out does not make the player new again: having been asked is remembered.
  EXPECT_EQ(fb("HAVE_BEEN_ASKED"), "Y");
  EXPECT_FALSE(std::filesystem::exists(picture()));
  funcs.fbRemovePicFile();  // a missing file is no error
}

}  // namespace
}  // namespace vt
