/*
 * Turns the ad plug-in's events into loads and retries. A failure is printed and searched for
 * known codes, which may arm a short or a long timer; the Init event and both timers end in
 * load(). A timer id of 0 means that no retry of that kind is waiting.
 */
#include "startup/adListener.h"

#include <cctype>

namespace vt {

std::set<std::string> numbersIn(const std::string& text) {
  std::set<std::string> numbers;
  std::size_t at = 0;
  while (at < text.size()) {
    if (!std::isdigit(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    // In "Error 1001: No fill" the run begins at 6 and ends at 10, so substr(6, 4) gives "1001".
    const std::size_t begin = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    numbers.insert(text.substr(begin, at - begin));
  }
  return numbers;
}

StartupAdListener::~StartupAdListener() {
  ctx_.services.scheduler.cancel(shortRetry_);
  ctx_.services.scheduler.cancel(longRetry_);
}

void StartupAdListener::load() {
  if (ctx_.services.globals.FAN_ID) ctx_.plugins.ads.load(*ctx_.services.globals.FAN_ID);
}

void StartupAdListener::operator()(const AdEvent& event) {
  if (event.isError || event.phase == AdPhase::Failed) {
    ctx_.console("Ads error: " + event.response);
    const std::set<std::string> codes = numbersIn(event.response);
    const auto has = [&](const char* code) { return codes.contains(code); };
    if ((has("1001") || has("2001")) && shortRetry_ == 0) {
      shortRetry_ = ctx_.services.scheduler.after(kShortRetryMs, [this] {
        // Cleared before load(), because a failure reported during that call could not arm a new
        // retry while the id is set.
        shortRetry_ = 0;
        load();
      });
    }
    if ((has("1002") || has("2000")) && longRetry_ == 0) {
      longRetry_ = ctx_.services.scheduler.after(kLongRetryMs, [this] {
        longRetry_ = 0;
        load();
      });
    }
    if (has("1203")) ctx_.services.log.vtprint("ad error 1203: " + event.response, Channel::ads);
    return;
  }
  if (event.phase == AdPhase::Init) {
    load();
  } else if (event.phase == AdPhase::Loaded) {
    ctx_.console("Ad loaded: " + event.type + " " + event.placementId);
  }
}

}  // namespace vt
