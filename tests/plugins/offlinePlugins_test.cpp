// The desktop's plug-ins answer as a device without a network would, on the next step.

#include "plugins/offlinePlugins.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

// Calls each offline plug-in, checks that nothing is heard inside the call, then runs the timers
// one step and checks the answers. The answers wait in the shared Timers, so they arrive only when
// step runs.
TEST(OfflinePlugins, AnswerAsADeviceWithoutANetwork) {
  Timers timers;
  OfflinePlugins offline(timers, "device-1");
  Plugins p = offline.plugins();
  auto step = [&] { timers.runDue(timers.nowMs() + 1); };

  bool ready = false;
  p.social.init([&] { ready = true; });
  EXPECT_FALSE(ready) << "never from inside the call";
  step();
  EXPECT_TRUE(ready);

  std::vector<SocialEvent> heard;
  p.social.login([&](const SocialEvent& e) { heard.push_back(e); }, {"public_profile"});
  p.social.request("me", "GET", {}, "BASIC");
  p.social.showShareDialog({}, "FBPOST");
  p.social.showInviteDialog({}, "INVITE");
  EXPECT_TRUE(heard.empty());
  step();
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[0].type, SocialEventType::Login);
  EXPECT_EQ(heard[0].phase, LoginPhase::Cancelled) << "a desktop has no social network";
  EXPECT_FALSE(heard[0].isError);
  // Login answers as cancelled, not as an error; the three calls after it do fail, in the order
  // they were made.
  const std::vector<std::string> kinds = {"BASIC", "FBPOST", "INVITE"};
  for (std::size_t i = 1; i < heard.size(); ++i) {
    EXPECT_TRUE(heard[i].isError);
    EXPECT_EQ(heard[i].kind, kinds[i - 1]) << "each answer carries its own kind";
  }
  EXPECT_FALSE(p.social.getCurrentAccessToken());

  std::vector<AdEvent> ads;
  p.ads.init([&](const AdEvent& e) { ads.push_back(e); });
  p.ads.load("placement");
  step();
  ASSERT_EQ(ads.size(), 2u);
  EXPECT_EQ(ads[0].phase, AdPhase::Init);
  EXPECT_EQ(ads[1].phase, AdPhase::Failed);
  EXPECT_EQ(ads[1].placementId, "placement");
  EXPECT_FALSE(p.ads.isLoaded("placement"));

  // The outer optional tells whether the callback ran, the inner one whether it brought a token.
  std::optional<std::optional<std::string>> token;
  p.push.idsAvailable([&](const std::string& id, const std::optional<std::string>& t) {
    EXPECT_EQ(id, "device-1");
    token = t;
  });
  step();
  ASSERT_TRUE(token);
  EXPECT_FALSE(*token) << "no push token without a network";
}

// The plug-in is destroyed at the end of the block with its login answer still waiting. Running
// the timers afterwards must not call the handler.
TEST(OfflinePlugins, AnswersStillToComeAreDroppedWithThePlugIn) {
  Timers timers;
  int heard = 0;
  {
    OfflineSocialNetwork social(timers);
    social.login([&](const SocialEvent&) { ++heard; }, {});
  }
  timers.runDue(1);
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace vt
