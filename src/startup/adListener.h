#pragma once
// The interstitial-ad listener: the end of the plug-in's start loads the first ad; a failure is
// written to the console and, by the provider's error code, retried: "1001" or "2001" (no ad to
// give) after 30 s, "1002" or "2000" (asked too often, server trouble) after 31 minutes; "1203"
// and every other code are not retried. Codes are whole numbers in the response, never parts
// of longer ones, and at most one retry of each kind waits at a time.

#include <cstdint>
#include <set>
#include <string>

#include "startup/startupContext.h"

namespace vt {

class StartupAdListener {
 public:
  static constexpr std::int64_t kShortRetryMs = 30000;
  static constexpr std::int64_t kLongRetryMs = 1860000;

  explicit StartupAdListener(StartupContext& context) : ctx_(context) {}
  ~StartupAdListener();
  StartupAdListener(const StartupAdListener&) = delete;
  StartupAdListener& operator=(const StartupAdListener&) = delete;

  void operator()(const AdEvent& event);

  bool shortRetryPending() const { return shortRetry_ != 0; }
  bool longRetryPending() const { return longRetry_ != 0; }

 private:
  void load();

  StartupContext& ctx_;
  TimerId shortRetry_ = 0;
  TimerId longRetry_ = 0;
};

// The whole numbers written in a text ("Error 1001: No fill" holds 1001; "21001" holds 21001).
std::set<std::string> numbersIn(const std::string& text);

}  // namespace vt
