/*
 * Checks the debug log through a capture that keeps debug lines and notices in two separate lists
 * and feeds it a settable clock. Each test builds its own capture, logs through it and compares
 * whole strings, so time, label and text are all fixed exactly.
 */
#include "foundation/dbug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vt {
namespace {

// The callbacks hold this, so keep an instance where it was built. The log comes last because its
// callbacks use the members above it.
struct CapturedLog {
  std::vector<std::string> lines;
  std::vector<std::string> notices;
  double now = 1234.5;
  DebugLog log{[this] { return now; }, true,
               [this](std::string_view line) { lines.emplace_back(line); },
               [this](std::string_view line) { notices.emplace_back(line); }};
};

TEST(DebugLog, PrintsTimeLabelAndMessageOnChannelsThatAreOn) {
  CapturedLog captured;
  captured.log.vtprint("opened", Channel::ssg);
  // The clock is read at each print, so this changes the next line only; a whole number prints
  // without decimals.
  captured.now = 2000;
  captured.log.vtprint("no channel");
  captured.log.vtprint("hidden", Channel::scene);
  EXPECT_EQ(captured.lines, (std::vector<std::string>{"1234.5, SceneSingleGame: opened",
                                                      "2000, UNSPECIFED DEBUG: no channel"}));
}

TEST(DebugLog, PrintsNothingWhenTheTestSwitchIsOff) {
  CapturedLog captured;
  captured.log.setTest(false);
  captured.log.vtprint("top", Channel::top);
  captured.log.vtprint("none");
  EXPECT_TRUE(captured.lines.empty());
  EXPECT_FALSE(DebugLog([] { return 0.0; }).test()) << "as built, TEST is false";
}

TEST(DebugLog, ANoticeIsOneLineInEveryBuildAndNeverADebugLine) {
  CapturedLog captured;
  captured.log.setTest(false);
  // The line feed turns into a blank and the escape byte is dropped, while the printable rest of
  // the sequence, [2J, stays.
  captured.log.notice("a.txt is damaged (\"x\nA\x1b[2J\"): made afresh");
  EXPECT_EQ(captured.notices,
            (std::vector<std::string>{"a.txt is damaged (\"x A [2J\"): made afresh"}));
  EXPECT_TRUE(captured.lines.empty());
}

TEST(DebugLog, ChannelsOnAsBuiltAreTopSingleGameAndSocialNetwork) {
  CapturedLog captured;
  std::vector<std::string> on;
  for (std::size_t i = 0; i < CHANNEL_COUNT; ++i) {
    const auto channel = static_cast<Channel>(i);
    if (captured.log.isOn(channel)) on.emplace_back(channelInfo(channel).label);
  }
  EXPECT_EQ(on, (std::vector<std::string>{"T", "SceneSingleGame", "Facebook"}));
  EXPECT_EQ(channelInfo(Channel::as).label, "AnimationStore");
}

}  // namespace
}  // namespace vt
