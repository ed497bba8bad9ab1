#pragma once
// Sounds through SDL_mixer. Channels are the mixer's, numbered from 1. The mixer plays on its
// own thread; update(), once a frame, notices the channels that have gone quiet and runs their
// completions on the game thread, so a stop never calls back from inside itself.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform.h"
#include "engine/sdl/mixer_device.h"

namespace vt::sdl {

class SdlAudio : public AudioBackend {
 public:
  SdlAudio() = default;

  std::optional<SoundId> load(const std::string& path) override;
  std::optional<ChannelId> play(SoundId sound, PlayOptions options) override;
  void fadeOut(ChannelId channel, double ms) override;
  void stop(ChannelId channel) override;
  void stopAll() override;
  void setMasterVolume(double volume) override;
  double masterVolume() const override { return volume_; }
  std::optional<double> durationMs(SoundId sound) const override;
  void update(double nowMs) override;

  bool isOpen() const { return mixer_.isOpen(); }
  bool isPlaying(ChannelId channel) const;

 private:
  struct Playing {
    std::function<void(bool)> onComplete;
    bool stopped = false;
  };
  using Completion = std::pair<std::function<void(bool)>, bool>;

  void finish(std::map<int, Playing>::iterator playing);

  MixerDevice mixer_;
  std::vector<ChunkPtr> sounds_;    // by SoundId - 1
  std::map<int, Playing> playing_;  // by mixer channel
  std::vector<Completion> finished_;
  double volume_ = 1;
};

}  // namespace vt::sdl
