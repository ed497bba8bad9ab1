#pragma once
// Which app link a launch or an open-link event carries: an Android intent's address, else a
// plain address; either only when it has at least two characters. An intent whose address is
// too short means no link, even when a plain address is there too.

#include <optional>
#include <string>

namespace vt {

struct LaunchRecord {
  std::optional<std::string> androidIntentUrl;  // the record has an Android intent
  std::optional<std::string> url;               // the plain address
};

struct CapturedLink {
  std::string platform;  // "ANDROID" or "IOS"
  std::string url;
  bool operator==(const CapturedLink&) const = default;
};

std::optional<CapturedLink> captureLink(const std::optional<LaunchRecord>& record);

}  // namespace vt
