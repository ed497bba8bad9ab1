#pragma once
// What the loading scene does once its stores are open, in one pass: web analytics (once per
// process), the ad set-up (device only), the word list, the level catalogue, the progress
// store, PLAY_ADS "YES", a silent social-network log-in for a player logged in last time, the
// sprite sheets, the twelve particle types, the four tile-font charsets and the seven sounds.
// Then the hand-over to the scene "menu": 100 ms later in the simulator, through the push
// set-up on a device.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "startup/adListener.h"
#include "startup/pushSetup.h"
#include "startup/startupContext.h"

#ifndef VT_ANALYTICS_ID
#define VT_ANALYTICS_ID "vontaro-analytics"
#endif
#ifndef VT_ANALYTICS_TEST_ID
#define VT_ANALYTICS_TEST_ID "vontaro-analytics-test"
#endif

namespace vt {

struct SoundFile {
  std::string_view name;
  std::string_view file;
};

inline constexpr std::array<SoundFile, 7> kStartupSounds = {{
    {"bubble", "nav_sounds/bubble.mp3"},
    {"button", "nav_sounds/button.mp3"},
    {"err", "nav_sounds/err.mp3"},
    {"gong", "nav_sounds/gong.mp3"},
    {"greenjump", "nav_sounds/greenjump.mp3"},
    {"placetile", "nav_sounds/placetile.mp3"},
    {"yellowrotate", "nav_sounds/yellowrotate.mp3"},
}};

class LoadingSequence {
 public:
  static constexpr std::int64_t kSimulatorHandOverMs = 100;

  // loaded runs when the registry is full, before the hand-over is scheduled.
  LoadingSequence(StartupContext& context, std::function<void()> loaded = {})
      : ctx_(context), loaded_(std::move(loaded)) {}
  ~LoadingSequence();
  LoadingSequence(const LoadingSequence&) = delete;
  LoadingSequence& operator=(const LoadingSequence&) = delete;

  void run();

  StartupAdListener& ads() { return ads_; }
  PushSetup& push() { return push_; }

 private:
  StartupContext& ctx_;
  std::function<void()> loaded_;
  StartupAdListener ads_{ctx_};
  PushSetup push_{ctx_};
  TimerId handOver_ = 0;
};

// The seven sounds into the registry; a missing one stops the game.
void loadSounds(const Services& services);

}  // namespace vt
