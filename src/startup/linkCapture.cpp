/*
 * Tests the intent first and returns from that branch either way, so the plain address counts only
 * when the record has no intent.
 */
#include "startup/linkCapture.h"

namespace vt {

std::optional<CapturedLink> captureLink(const std::optional<LaunchRecord>& record) {
  if (!record) return std::nullopt;
  if (record->androidIntentUrl) {
    if (record->androidIntentUrl->size() >= 2) {
      return CapturedLink{"ANDROID", *record->androidIntentUrl};
    }
    return std::nullopt;
  }
  if (record->url && record->url->size() >= 2) return CapturedLink{"IOS", *record->url};
  return std::nullopt;
}

}  // namespace vt
