#pragma once
// The debug log: vtprint(message, channel) prints one line "<ms since start>, <label>: <message>"
// when the TEST switch is set and the channel is on. One channel per area of the code. Beside it,
// notice(message) is the line a player or support must see in every build (a damaged document
// recovered): it goes to stderr as "vontaro: <message>", whatever TEST and the channels say.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/constants.h"

namespace vt {

enum class Channel {
  top,
  staticload,
  settings,
  gsi,
  scene,
  slevel,
  sjourney,
  sgames,
  ssg,
  gp,
  ef,
  rev,
  gm,
  cs,
  dyn,
  gen,
  pc,
  display,
  gridrack,
  dict,
  inst,
  ga,
  ads,
  fb,
  url,
  as,
};
inline constexpr std::size_t CHANNEL_COUNT = 26;

struct ChannelInfo {
  std::string_view label;
  bool on = false;
};

// The label and the built-in on flag of a channel.
ChannelInfo channelInfo(Channel channel);

class DebugLog {
 public:
  using Clock = std::function<double()>;               // ms since start, fraction included
  using Sink = std::function<void(std::string_view)>;  // receives one line, no line feed

  // test: the TEST switch (constants::TEST as built). The default sink writes each line to the
  // console at once; the default notice sink writes each notice to stderr.
  explicit DebugLog(Clock nowMs, bool test = constants::TEST, Sink sink = {}, Sink notices = {});

  void vtprint(std::string_view message, std::optional<Channel> channel = std::nullopt) const;
  // One line in every build. Control characters in the message become blanks, so a notice
  // quoting a damaged file stays one line.
  void notice(std::string_view message) const;

  bool test() const { return test_; }
  void setTest(bool test) { test_ = test; }
  bool isOn(Channel channel) const;
  void setChannel(Channel channel, bool on);

 private:
  Clock nowMs_;
  bool test_;
  Sink sink_;
  Sink notices_;
  std::array<bool, CHANNEL_COUNT> on_{};
};

}  // namespace vt
