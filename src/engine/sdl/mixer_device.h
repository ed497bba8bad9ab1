#pragma once
// Opens SDL's audio and the mixer for the object's lifetime. When the machine has no usable
// audio device the mixer is opened on SDL's dummy driver, so sounds still load, play and end on
// time, silently; when even that fails, isOpen() is false and nothing plays.

#include <string>

#include "engine/sdl/sdl_handles.h"

namespace vt::sdl {

class MixerDevice {
 public:
  MixerDevice();
  ~MixerDevice();
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  bool isOpen() const { return open_; }
  int channelCount() const { return channelCount_; }
  // The decoded sound in the file (WAV, MP3, OGG), or null when missing, unreadable or closed.
  ChunkPtr load(const std::string& path) const;
  // Playing time of a decoded sound in milliseconds.
  double durationMs(const Mix_Chunk& chunk) const;

 private:
  bool tryOpen();

  bool open_ = false;
  int channelCount_ = 0;
  int frequency_ = 0;
  int bytesPerFrame_ = 0;
};

}  // namespace vt::sdl
