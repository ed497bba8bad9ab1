/*
 * Filters and formats debug lines by channel, and passes notices on unfiltered. Each log starts
 * from the built-in channel table but keeps its own switches, and both kinds of line leave through
 * replaceable sinks.
 */
#include "foundation/dbug.h"

#include <cstdio>

#include "foundation/numbers.h"
#include "foundation/textUtils.h"

namespace vt {

namespace {
// Indexed by the Channel value, so the rows must stay in the enum's order: a new channel needs its
// row at the same position and CHANNEL_COUNT raised.
constexpr std::array<ChannelInfo, CHANNEL_COUNT> CHANNELS = {{
    {"T", true},
    {"StaticLoad", false},
    {"Settings", false},
    {"GraphicSheetInterface", false},
    {"Scene", false},
    {"SceneLevel", false},
    {"SceneJourney", false},
    {"SceneGame", false},
    {"SceneSingleGame", true},
    {"GenericPopup", false},
    {"EnterFRame", false},
    {"Review", false},
    {"GameMsgSystem", false},
    {"CompleteSequence", false},
    {"Dynamic", false},
    {"GameGeneral", false},
    {"PlayCalculate", false},
    {"Display", false},
    {"GridRack", false},
    {"Dictionary", false},
    {"Instructions", false},
    {"EventLog", false},
    {"Ads", false},
    {"Facebook", true},
    {"passedInURL", false},
    {"AnimationStore", false},
}};

void writeToConsole(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void writeNotice(std::string_view line) {
  // The view need not end in a zero byte, so the length is passed as the precision.
  std::fprintf(stderr, "vontaro: %.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
}
}  // namespace

ChannelInfo channelInfo(Channel channel) {
  return CHANNELS.at(static_cast<std::size_t>(channel));
}

// An empty sink is replaced by its default here, so later calls need no check.
DebugLog::DebugLog(Clock nowMs, bool test, Sink sink, Sink notices)
    : nowMs_(std::move(nowMs)),
      test_(test),
      sink_(sink ? std::move(sink) : Sink(writeToConsole)),
      notices_(notices ? std::move(notices) : Sink(writeNotice)) {
  for (std::size_t i = 0; i < CHANNEL_COUNT; ++i) on_[i] = CHANNELS[i].on;
}

bool DebugLog::isOn(Channel channel) const {
  return on_.at(static_cast<std::size_t>(channel));
}

void DebugLog::setChannel(Channel channel, bool on) {
  on_.at(static_cast<std::size_t>(channel)) = on;
}

void DebugLog::vtprint(std::string_view message, std::optional<Channel> channel) const {
  // Leaves before the clock is read or any text is built.
  if (!test_) return;
  std::string_view label = "UNSPECIFED DEBUG";
  // A message without a channel depends on the test switch alone.
  if (channel) {
    if (!isOn(*channel)) return;
    label = channelInfo(*channel).label;
  }
  std::string line = numberText(nowMs_ ? nowMs_() : 0.0);
  line += ", ";
  line += label;
  line += ": ";
  line += message;
  sink_(line);
}

void DebugLog::notice(std::string_view message) const {
  notices_(controlsAsBlanks(message));
}

}  // namespace vt
