/*
 * Starts loaded sounds on mixer channels and keeps a record of each until its end is noticed.
 * Stopping or fading only marks the record and tells the mixer; update() later finds the channel
 * quiet, finish() queues the completion, and update() runs the queue. Because mixer_ is declared
 * before sounds_, the chunks are freed before the mixer closes.
 */
#include "engine/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>

namespace vt::sdl {

std::optional<SoundId> SdlAudio::load(const std::string& path) {
  ChunkPtr chunk = mixer_.load(path);
  if (!chunk) return std::nullopt;
  sounds_.push_back(std::move(chunk));
  // The id is the size after adding, so the first sound is 1 and 0 is never a valid id.
  return static_cast<SoundId>(sounds_.size());
}

std::optional<ChannelId> SdlAudio::play(SoundId sound, PlayOptions options) {
  if (sound == 0 || sound > sounds_.size()) return std::nullopt;
  Mix_Chunk* chunk = sounds_[sound - 1].get();
  // -1 sets no time limit; a limit of 250.6 ms is rounded to 251.
  const int ticks = options.durationMs ? static_cast<int>(std::lround(*options.durationMs)) : -1;
  const int channel =
      options.fadeInMs > 0
          ? Mix_FadeInChannelTimed(-1, chunk, options.loops,
                                   static_cast<int>(std::lround(options.fadeInMs)), ticks)
          : Mix_PlayChannelTimed(-1, chunk, options.loops, ticks);
  // No free channel was found or the mixer refused; onComplete is then dropped without being
  // called.
  if (channel < 0) return std::nullopt;
  Mix_Volume(channel, MIX_MAX_VOLUME);
  // The channel may have ended since the last frame without its completion being run yet.
  if (const auto earlier = playing_.find(channel); earlier != playing_.end()) finish(earlier);
  playing_[channel] = Playing{std::move(options.onComplete)};
  return channel + 1;
}

void SdlAudio::fadeOut(ChannelId channel, double ms) {
  const auto playing = playing_.find(channel - 1);
  if (playing == playing_.end()) return;
  // Marked at once, though the sound is still fading, so that its completion receives false.
  playing->second.stopped = true;
  if (ms > 0) {
    Mix_FadeOutChannel(channel - 1, static_cast<int>(std::lround(ms)));
  } else {
    Mix_HaltChannel(channel - 1);
  }
}

void SdlAudio::stop(ChannelId channel) {
  const auto playing = playing_.find(channel - 1);
  if (playing == playing_.end()) return;
  playing->second.stopped = true;
  Mix_HaltChannel(channel - 1);
}

void SdlAudio::stopAll() {
  for (auto& [channel, playing] : playing_) playing.stopped = true;
  if (mixer_.isOpen()) Mix_HaltChannel(-1);
}

void SdlAudio::setMasterVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  if (mixer_.isOpen()) Mix_MasterVolume(static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

std::optional<double> SdlAudio::durationMs(SoundId sound) const {
  if (sound == 0 || sound > sounds_.size()) return std::nullopt;
  return mixer_.durationMs(*sounds_[sound - 1]);
}

bool SdlAudio::isPlaying(ChannelId channel) const {
  // The record is checked first: channel 0 would otherwise ask the mixer about -1, which means all
  // its channels.
  return playing_.contains(channel - 1) && Mix_Playing(channel - 1) != 0;
}

void SdlAudio::finish(std::map<int, Playing>::iterator playing) {
  if (playing->second.onComplete) {
    finished_.emplace_back(std::move(playing->second.onComplete), !playing->second.stopped);
  }
  playing_.erase(playing);
}

void SdlAudio::update(double /*nowMs*/) {
  for (auto playing = playing_.begin(); playing != playing_.end();) {
    // finish() erases the entry and so invalidates its iterator; the next one is taken beforehand.
    const auto next = std::next(playing);
    if (Mix_Playing(playing->first) == 0) finish(playing);
    playing = next;
  }
  // Completions may play or stop sounds, so they run from a list of their own.
  std::vector<Completion> due;
  // The swap empties finished_, so a completion queued while these run waits for the next update()
  // and does not grow the list being walked.
  due.swap(finished_);
  for (auto& [onComplete, completed] : due) onComplete(completed);
}

}  // namespace vt::sdl
