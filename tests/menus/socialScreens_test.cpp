// FACEBOOK and RECOMMEND (PEEKS) over the social-network functions and the scripted plug-in, on
// the headless engine with the virtual clock.

#include "menus/subSceneFacebook.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "menuWorld.h"
#include "social/fbFuncs.h"
#include "support/fakePlugins.h"
#include "support/fake_http_client.h"
#include "support/shownAlerts.h"

namespace vt {
namespace {

// The name and id are those that loggedInStored() writes, so both ways of being logged in give the
// same player.
constexpr const char* kProfile = R"({"id":"4242","name":"Ana Lee","picture":{}})";

// Opened as binary so that the bytes of an image arrive unchanged on every platform.
std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// Connects the real social-network functions to a scripted plug-in and a scripted HTTP client.
// Nothing is answered until a test replies, so the states between request and answer can be
// examined.
class SocialScreensTest : public ::testing::Test {
 protected:
  SocialScreensTest() {
    w.globals.Sounds["yellowrotate"] = *w.engine.audio().load("nav_sounds/yellowrotate.mp3");
    // Set before the menu opens. The members they point to are declared below, but they are
    // already built when the constructor's body runs.
    w.menu.fb = &funcs;
    w.menu.network = &social;
    w.globals.fbdata->sWrite("LOGGED_IN", "DECLINED");
    w.openMenu();
  }
  void show(const char* key) {
    w.front().switchTo(key);
    w.engine.advance(250);
  }
  // Without a screen name the button is looked for without naming one, as for the buttons of
  // dialogs.
  void press(const std::string& button, std::optional<std::string> in = std::nullopt,
             double wait = 350) {
    w.tap(button, in);
    w.engine.advance(wait);
  }
  // Gives "" for a missing object, so a check fails with a readable difference instead of a crash.
  // An object that is not a text makes the cast throw.
  std::string text(const char* key, const std::string& name) {
    auto* found = test::MenuWorld::findIn(w.group(key), name);
    return found ? dynamic_cast<BitmapText&>(*found).text() : "";
  }
  bool has(const char* key, const std::string& name) {
    return test::MenuWorld::findIn(w.group(key), name) != nullptr;
  }
  std::string fb(const char* key) { return w.globals.fbdata->sRead(key).toText(); }
  // Read as text so that it can be compared directly with what the panel shows.
  std::string peeks() { return w.globals.settings->sRead("EYES_COUNT").toText(); }
  std::filesystem::path picture() { return w.documents->path() / "fbPic.png"; }
  std::vector<test::ShownAlert> alerts() { return test::shownAlerts(w.engine); }
  // OK on the alert shown, and its click's delay.
  void answerAlert() {
    // A failing ASSERT returns from this helper alone; the test that called it goes on.
    ASSERT_TRUE(test::tapAlertButton(w.engine, "OK"));
    w.engine.advance(150);
  }
  static std::string upper(std::string s) {
    // toupper is undefined for negative values other than EOF, which a plain char may hold, hence
    // the cast to unsigned char.
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
  }

  // LOGIN on FACEBOOK, the log-in succeeds and the profile arrives; the picture address is
  // asked for next.
  void logIn() {
    press("LOGIN", "FACEBOOK");
    // The token has to be in place before the result is delivered, because the log-in's handler
    // may ask the plug-in for it.
    social.token = AccessToken{"t", {"public_profile"}};
    social.loginResult(LoginPhase::LoggedIn);
    // Replies to the newest request, which at this point asks for the profile. Handling the reply
    // makes the request for the picture address, so that one is the newest when pictureArrives()
    // runs.
    social.reply(social.requests.size() - 1, false, kProfile);
    w.engine.advance(20);
  }
  // The picture address and its download.
  void pictureArrives() {
    // Call this after logIn(): it answers the newest request and counts on that being the one for
    // the picture address.
    social.reply(social.requests.size() - 1, false,
                 R"({"data":{"url":"https://cdn.example/p.png"}})");
    // A real image from the resources, so the downloaded file can be loaded and drawn as the
    // profile picture.
    http.reply(http.requests().back().id, 200,
               fileBytes(std::string(VT_SOURCE_RESOURCES) + "/images/loading.png"));
    // The reply is handed over in poll(), so the file is not written before this call.
    http.poll();
    w.engine.advance(20);
  }
  // A player logged in at an earlier start; the silent log-in of this start is under way, so
  // the plug-in's results reach the social-network functions.
  void loggedInStored() {
    // Written before login(), so that the log-in starts with a player already known.
    w.globals.fbdata->sWriteT({{"LOGGED_IN", "Y"}, {"NAME", "Ana Lee"}, {"ID", "4242"}});
    funcs.login();
  }

  test::MenuWorld w;
  test::FakeSocialNetwork social;
  FakeHttpClient http;
  // Has to be declared last: it is built from references to the three members above, and members
  // are built in the order of their declaration.
  FbFuncs funcs{w.services, social, http};
};

TEST_F(SocialScreensTest, LogInThenThePictureArrivesWhileFacebookShows) {
  show("FACEBOOK");
  EXPECT_EQ(w.front().getName(), "FACEBOOK");
  EXPECT_TRUE(has("FACEBOOK", "question tile"));
  EXPECT_EQ(text("FACEBOOK", "profile text"), "LOG IN TO FACEBOOK FOR FREE STUFF");

  // This helper stops before the picture, so the test can look at a player who is logged in and
  // has none yet.
  logIn();
  ASSERT_EQ(social.logins.size(), 1u);
  EXPECT_EQ(social.logins[0].permissions, std::vector<std::string>{"public_profile"});
  EXPECT_EQ(fb("LOGGED_IN"), "Y");
  EXPECT_EQ(fb("NAME"), "Ana Lee");
  EXPECT_TRUE(has("FACEBOOK", "question tile"));  // no picture yet

  pictureArrives();
  EXPECT_EQ(text("FACEBOOK", "profile text"), "ANA LEE");
  EXPECT_EQ(fb("PICTURE"), "Y");
  EXPECT_TRUE(has("FACEBOOK", "profile picture"));  // replaced in place, no fade
  EXPECT_FALSE(has("FACEBOOK", "question tile"));
  EXPECT_EQ(w.group("FACEBOOK").alpha, 1);
  // The count shows that the old panel was removed; one left under the new panel would make it 4.
  EXPECT_EQ(w.group("FACEBOOK").numChildren(), 3u);  // title, menu, one panel
}

TEST_F(SocialScreensTest, APictureArrivingUnderAnotherScreenShowsAtTheNextVisit) {
  show("FACEBOOK");
  logIn();
  // FACEBOOK is left while the picture is still on its way, so the download ends with another
  // screen showing.
  show("MENU");
  pictureArrives();
  EXPECT_EQ(fb("PICTURE"), "Y");
  // The arrival changes the store but not the hidden screen; the panel is built anew when the
  // player comes back.
  EXPECT_FALSE(has("FACEBOOK", "profile picture"));
  show("FACEBOOK");
  EXPECT_TRUE(has("FACEBOOK", "profile picture"));

  // The file gone while the store still says "Y": the question tile.
  show("MENU");
  // The stored "Y" alone is not enough: the file must be there too. The name comes from the store,
  // so it stays.
  std::filesystem::remove(picture());
  show("FACEBOOK");
  EXPECT_TRUE(has("FACEBOOK", "question tile"));
  EXPECT_EQ(text("FACEBOOK", "profile text"), "ANA LEE");
}

TEST_F(SocialScreensTest, LogoutAsksAndOnlyYesLogsOut) {
  loggedInStored();
  w.globals.fbdata->sWrite("PICTURE", "Y");
  // Flag and file are both set up, since the panel needs the two to show a picture.
  std::filesystem::copy_file(std::string(VT_SOURCE_RESOURCES) + "/images/loading.png", picture());
  show("FACEBOOK");
  ASSERT_TRUE(has("FACEBOOK", "profile picture"));

  press("LOGOUT", "FACEBOOK");
  ASSERT_EQ(w.engine.scenes().overlay(), kPopupDialog);
  EXPECT_NE(w.overlayText().find(upper("Are you sure you want to logout of facebook?")),
            std::string::npos)
      << w.overlayText();
  // NO needs the longer wait because the dialog has to be gone and the screen back before LOGOUT
  // is tapped again.
  press("NO", std::nullopt, 600);
  EXPECT_EQ(w.engine.scenes().overlay(), std::nullopt);
  EXPECT_EQ(fb("LOGGED_IN"), "Y");
  EXPECT_EQ(social.logouts, 0);
  EXPECT_EQ(w.group("FACEBOOK").alpha, 1);

  press("LOGOUT", "FACEBOOK");
  // A short wait, so that the checks below run soon after the tap; that the dialog is gone is
  // checked after 600 ms more.
  press("YES", std::nullopt, 150);
  // The panel shows the logged-out player at once, and the plug-in is told.
  EXPECT_NE(fb("LOGGED_IN"), "Y");
  EXPECT_FALSE(std::filesystem::exists(picture()));
  EXPECT_EQ(social.logouts, 1);
  EXPECT_TRUE(has("FACEBOOK", "question tile"));
  EXPECT_EQ(text("FACEBOOK", "profile text"), "LOG IN TO FACEBOOK FOR FREE STUFF");
  w.engine.advance(600);
  EXPECT_EQ(w.engine.scenes().overlay(), std::nullopt);
  EXPECT_EQ(w.group("FACEBOOK").alpha, 1);
}

TEST_F(SocialScreensTest, FacebookAndPeeksLeadToEachOtherAndTheBackKeyToTheMenu) {
  show("FACEBOOK");
  press("PEEKS", "FACEBOOK");
  EXPECT_EQ(w.shown(), "RECOMMEND");
  // RECOMMEND has no name to report, unlike FACEBOOK, which gives its own.
  EXPECT_EQ(w.front().getName(), std::nullopt);
  w.world.backKey();
  w.engine.advance(500);
  EXPECT_EQ(w.shown(), "MENU");
  show("FACEBOOK");
  w.world.backKey();
  w.engine.advance(500);
  EXPECT_EQ(w.shown(), "MENU");
}

TEST_F(SocialScreensTest, NotLoggedInInviteAndShoutOutOnlyAlert) {
  show("RECOMMEND");
  EXPECT_EQ(text("RECOMMEND", "peeks text"), "8");
  const test::ShownAlert notLoggedIn{"VONTARO", "NOT LOGGED INTO FACEBOOK", {"OK"}};
  // The ASSERT leaves just the lambda, but it keeps shown[0] from being read when there is no
  // alert.
  auto expectAlert = [&] {
    const std::vector<test::ShownAlert> shown = alerts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, notLoggedIn.title);
    EXPECT_EQ(shown[0].text, notLoggedIn.text);
    EXPECT_EQ(shown[0].buttons, notLoggedIn.buttons);
  };
  press("INVITE FRIENDS", "RECOMMEND");
  expectAlert();
  // The simulator pays one peek for every press of INVITE FRIENDS, and the panel shows it.
  EXPECT_EQ(peeks(), "9");
  EXPECT_EQ(text("RECOMMEND", "peeks text"), "9");
  // The first alert is still open here. Exactly one alert afterwards means that the tap did not
  // reach SHOUT OUT, which would have raised a second.
  press("SHOUT OUT", "RECOMMEND");
  expectAlert();  // the alert keeps the tap from the screen under it
  answerAlert();
  EXPECT_TRUE(alerts().empty());

  press("SHOUT OUT", "RECOMMEND");
  expectAlert();
  w.world.backKey();  // answers the alert, not the screen
  // The back key acts after BACK_KEY_DELAY, so the clock has to pass it before anything can be
  // checked.
  w.engine.advance(constants::BACK_KEY_DELAY + 50);
  EXPECT_TRUE(alerts().empty());
  EXPECT_EQ(w.shown(), "RECOMMEND");
  // Neither button may reach the plug-in while nobody is logged in.
  EXPECT_TRUE(social.dialogs.empty());
  w.world.backKey();  // the screen's own back key again
  w.engine.advance(constants::BACK_KEY_DELAY + 250);
  EXPECT_EQ(w.shown(), "MENU");
}

TEST_F(SocialScreensTest, InvitesPayForNewFriendsOnlyAndRedrawThePanel) {
  loggedInStored();
  // A friend already in this store counts as invited, so 303 must earn nothing below.
  w.globals.fbinvites->sWrite("303", "N");  // invited before
  show("RECOMMEND");
  press("INVITE FRIENDS", "RECOMMEND");
  ASSERT_EQ(social.dialogs.size(), 1u);
  EXPECT_EQ(social.dialogs[0].action, "requests");
  EXPECT_EQ(social.dialogs[0].kind, "INVITE");
  EXPECT_EQ(social.dialogs[0].params.at("message"), "You should download this game!");
  // No receiver is given, so the player picks the friends in the dialog.
  EXPECT_EQ(social.dialogs[0].params.at("to"), "");
  EXPECT_EQ(w.globals.FACEBOOK_REQUEST, "INVITE");
  EXPECT_EQ(peeks(), "9");  // the simulator's peek

  // Three friends come back and 303 is known, so two are paid: the 9 peeks, which include the
  // simulator's one, become 11.
  social.dialogResult(0, false, "request=9&to[0]=101&to[1]=202&to[2]=303");
  w.engine.advance(400);
  EXPECT_EQ(peeks(), "11");  // two new friends
  EXPECT_NE(w.overlayText().find("INVITED 2 NEW FRIENDS, +2 REVEALS."), std::string::npos)
      << w.overlayText();
  press("OK", std::nullopt, 400);
  // The reward runs on after OK, one step for each new friend; the wait covers the first delay,
  // two steps and a little more. The store held 11 before that, so this time is for the screen.
  w.engine.advance(FbFuncs::kRewardSoundDelayMs + 2 * FbFuncs::kInviteRewardStepMs + 50);
  EXPECT_EQ(w.engine.scenes().overlay(), std::nullopt);
  EXPECT_EQ(w.group("RECOMMEND").alpha, 1);
  EXPECT_EQ(text("RECOMMEND", "peeks text"), "11");

  // The same friends again pay nothing.
  press("INVITE FRIENDS", "RECOMMEND");
  // The first answer recorded 101 and 202, so now they count as invited before. The peeks go from
  // 11 to 12 through the press itself, not through the answer.
  social.dialogResult(1, false, "request=10&to[0]=101&to[1]=202");
  w.engine.advance(400);
  EXPECT_EQ(peeks(), "12");  // the simulator's peek only
  EXPECT_NE(w.overlayText().find("INVITED 2 PREVIOUSLY INVITED FRIENDS."), std::string::npos)
      << w.overlayText();
}

TEST_F(SocialScreensTest, ShoutOutOnceADayByTheStoredStamp) {
  const std::int64_t now = w.wallSeconds;
  struct Case {
    const char* what;
    std::optional<SettingValue> stamp;
    bool allowed;
  };
  // The limit is strict: exactly 86400 seconds is still too soon and 86401 is enough. A stamp
  // later than the clock does not lock the button, so setting the clock back cannot shut the
  // player out for years. A missing or unreadable stamp allows it as well.
  const Case cases[] = {
      {"first after installation", std::nullopt, true},
      {"86400 s ago", SettingValue(static_cast<long long>(now - 86400)), false},
      {"86401 s ago", SettingValue(static_cast<long long>(now - 86401)), true},
      {"an hour ago", SettingValue(static_cast<long long>(now - 3600)), false},
      {"in the future", SettingValue(static_cast<long long>(now + 3600)), true},
      {"far in the future", SettingValue(static_cast<long long>(now + 86400LL * 365 * 20)), true},
      {"not a number", SettingValue("yesterday"), true},
  };
  loggedInStored();
  show("RECOMMEND");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rule is checked on its own first and then through the button, so a failure tells which
    // of the two is wrong.
    EXPECT_EQ(shoutOutAllowed(c.stamp.value_or(SettingValue("")), now), c.allowed);
    if (c.stamp) {
      w.globals.settings->sWrite("SHOUTOUT_TS", *c.stamp);
    } else {
      w.globals.settings->clear();
      w.globals.fbdata->sWrite("LOGGED_IN", "Y");
    }
    // Dialogs from earlier rounds stay in the list, so each round compares with the count before
    // its own press.
    const std::size_t dialogs = social.dialogs.size();
    press("SHOUT OUT", "RECOMMEND");
    if (c.allowed) {
      ASSERT_EQ(social.dialogs.size(), dialogs + 1);
      const auto& d = social.dialogs.back();
      EXPECT_EQ(d.action, "link");
      EXPECT_EQ(d.kind, "SHOUTOUT");
      EXPECT_EQ(d.params.at("name"), "Vontaro - Word Puzzle Game");
      EXPECT_EQ(d.params.at("caption"), "iOS & Android");
      EXPECT_EQ(d.params.at("picture"), std::string(constants::FB_ONLINE_LOCATION) + "logo.png");
      EXPECT_EQ(d.params.at("app_id"), std::string(constants::FBAPPID));
      EXPECT_EQ(d.params.at("link"), kFbGamePage);
      EXPECT_EQ(w.globals.FACEBOOK_REQUEST, "SHOUTOUT");
    } else {
      EXPECT_EQ(social.dialogs.size(), dialogs);
      ASSERT_EQ(alerts().size(), 1u);
      EXPECT_EQ(alerts().back().text,
                "YOU RECENTLY DID A SHOUTOUT, LETS NOT GO CRAZY, PLEASE WAIT A WHILE");
      // The alert would catch the taps of the next round, so it has to be answered here.
      answerAlert();
    }
  }
}

TEST_F(SocialScreensTest, AShoutOutPostedPaysAPeekStampsAndLocksUntilTheNextDay) {
  loggedInStored();
  show("RECOMMEND");
  press("SHOUT OUT", "RECOMMEND");
  // A successful close without a post_id means that nothing was shared: no peek is paid and no
  // stamp is written, so the second press can open another dialog.
  social.dialogResult(0, false, "fbconnect://success");  // closed without sharing
  w.engine.advance(20);
  EXPECT_EQ(peeks(), "8");
  press("SHOUT OUT", "RECOMMEND");
  ASSERT_EQ(social.dialogs.size(), 2u);  // still open
  // The post_id is what tells a real post; it pays one peek, 8 to 9, and writes the stamp.
  social.dialogResult(1, false, "fbconnect://success?post_id=1_2");
  w.engine.advance(20);
  EXPECT_EQ(peeks(), "9");
  EXPECT_EQ(text("RECOMMEND", "peeks text"), "9");  // redrawn at once
  EXPECT_EQ(w.globals.settings->sRead("SHOUTOUT_TS").number(), w.wallSeconds);
  press("SHOUT OUT", "RECOMMEND");
  EXPECT_EQ(social.dialogs.size(), 2u);
  answerAlert();  // too soon
  // Moves just the wall clock, which the stamp is compared with; the engine's clock stays where it
  // is.
  w.wallSeconds += 86401;
  press("SHOUT OUT", "RECOMMEND");
  EXPECT_EQ(social.dialogs.size(), 3u);
}

TEST_F(SocialScreensTest, ThePeekPanelNeverShowsADamagedCount) {
  // A negative number, a fraction and a word: each is shown as 0 rather than as stored.
  for (const SettingValue& stored : {SettingValue(-3), SettingValue(2.5), SettingValue("many")}) {
    w.globals.settings->sWrite("EYES_COUNT", stored);
    show("RECOMMEND");
    EXPECT_EQ(text("RECOMMEND", "peeks text"), "0");
    // Leaves the screen so that the next round visits it anew and reads the next stored value.
    show("MENU");
  }
}

}  // namespace
}  // namespace vt
