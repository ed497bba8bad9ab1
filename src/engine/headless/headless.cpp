/*
 * Stands in for window, renderer, pictures, audio and system, keeping records in place of real
 * output. Audio has no clock of its own: `play`, `stop` and `fadeOut` set end times against the
 * time of the last `update`, and `update` retires the channels that are due and reports how they
 * ended.
 */
#include "engine/headless/headless.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/picture_header.h"

namespace vt {

void HeadlessRenderer::render(const DrawList& list, const ContentMapping& mapping) {
  ++frames_;
  last_ = list;
  mapping_ = mapping;
}

void HeadlessPictures::add(const std::string& path, int width, int height) {
  sizes_[path] = {width, height};
}

std::optional<Picture> HeadlessPictures::load(const std::string& path) {
  std::optional<std::pair<int, int>> size;
  // A size given through `add` wins over the file's.
  if (const auto found = sizes_.find(path); found != sizes_.end()) {
    size = found->second;
  } else {
    // As a real decoder would, after the same check of the declared size.
    if (const auto declared = checkedPictureSize(path)) size = {declared->width, declared->height};
  }
  if (!size) return std::nullopt;
  // Each successful load is recorded and gets a fresh texture id, even for a path loaded before.
  loaded_.push_back(path);
  const TextureId texture = nextTexture_++;
  live_[texture] = path;
  return Picture{texture, size->first, size->second};
}

void HeadlessPictures::unload(TextureId texture) {
  live_.erase(texture);
}

std::optional<SoundId> HeadlessAudio::load(const std::string& path) {
  sounds_.push_back(path);
  return static_cast<SoundId>(sounds_.size());
}

std::optional<double> HeadlessAudio::durationMs(SoundId sound) const {
  // Ids start at 1, so 0 and anything past the list are unknown; `play` relies on this check
  // before it indexes `sounds_`.
  if (sound == 0 || sound > sounds_.size()) return std::nullopt;
  const auto found = durations_.find(sounds_[sound - 1]);
  return found != durations_.end() ? found->second : defaultDurationMs_;
}

std::optional<ChannelId> HeadlessAudio::play(SoundId sound, PlayOptions options) {
  const auto length = durationMs(sound);
  if (!length) return std::nullopt;
  const ChannelId channel = nextChannel_++;
  plays_.push_back(PlayRecord{sounds_[sound - 1], channel, options.loops, options.durationMs,
                              options.fadeInMs, nowMs_});
  std::optional<double> end;
  bool completed = true;
  // `loops` counts repeats: 2 loops of a 1000 ms sound end after 3000 ms. A negative count leaves
  // no end unless `durationMs` sets one.
  if (options.loops >= 0) end = nowMs_ + *length * (options.loops + 1);
  if (options.durationMs && (!end || nowMs_ + *options.durationMs < *end)) {
    end = nowMs_ + *options.durationMs;
  }
  active_.push_back(Active{channel, end, completed, std::move(options.onComplete)});
  return channel;
}

void HeadlessAudio::fadeOut(ChannelId channel, double ms) {
  for (Active& a : active_) {
    if (a.channel == channel) {
      const double end = nowMs_ + std::max(ms, 0.0);
      // A fade can only bring the end forward; a sound due to finish sooner keeps its end and its
      // outcome.
      if (!a.endMs || end < *a.endMs) {
        a.endMs = end;
        a.completed = false;
      }
    }
  }
}

void HeadlessAudio::stop(ChannelId channel) {
  for (Active& a : active_) {
    if (a.channel == channel) {
      // Only marked here: the entry stays in `active_`, and its callback waits for the next
      // `update`.
      a.endMs = nowMs_;
      a.completed = false;
    }
  }
}

void HeadlessAudio::stopAll() {
  ++stopAllCount_;
  for (Active& a : active_) stop(a.channel);
}

void HeadlessAudio::setMasterVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
}

void HeadlessAudio::update(double nowMs) {
  nowMs_ = nowMs;
  std::vector<Active> ended;
  for (auto it = active_.begin(); it != active_.end();) {
    if (it->endMs && *it->endMs <= nowMs) {
      ended.push_back(std::move(*it));
      it = active_.erase(it);
    } else {
      ++it;
    }
  }
  // Callbacks run after the walk, from a separate list, so they may start or stop sounds without
  // upsetting the iteration.
  for (Active& a : ended) {
    if (a.onComplete) a.onComplete(a.completed);
  }
}

bool HeadlessSystem::openUrl(const std::string& url) {
  if (!isWebAddress(url)) return false;
  urls_.push_back(url);
  return true;
}

void HeadlessEvents::push(const WindowEvent& event) {
  queue_.push_back(event);
}

std::vector<WindowEvent> HeadlessEvents::poll() {
  std::vector<WindowEvent> events = std::move(queue_);
  // A moved-from vector has an unspecified state, so it is emptied explicitly.
  queue_.clear();
  return events;
}

}  // namespace vt
