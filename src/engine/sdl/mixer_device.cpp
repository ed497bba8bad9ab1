/*
 * Each attempt to open either completes the whole chain of audio subsystem, decoders, device and
 * channels, or undoes its own steps, so the destructor has work only when open_ is set. Loading
 * relies on that flag, and durations on the format read back after opening.
 */
#include "engine/sdl/mixer_device.h"

#include <cstdio>

namespace vt::sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;
constexpr int kMixChannels = 32;

}  // namespace

MixerDevice::MixerDevice() {
  if (tryOpen()) return;
  std::fprintf(stderr, "%s; sounds are silent\n", sdlError("No audio device").c_str());
  // The override priority puts the dummy driver ahead of one named in the environment, so the
  // second attempt does not repeat the first.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (tryOpen()) return;
  std::fprintf(stderr, "%s; sounds are off\n", sdlError("No audio at all").c_str());
}

bool MixerDevice::tryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency_, &format, &channels);
  // The device may settle on another format than asked for, so the frame size comes from the
  // query: 16-bit stereo gives 16 / 8 * 2 = 4 bytes.
  bytesPerFrame_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  channelCount_ = Mix_AllocateChannels(kMixChannels);
  open_ = true;
  return true;
}

MixerDevice::~MixerDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ChunkPtr MixerDevice::load(const std::string& path) const {
  if (!open_) return nullptr;
  // The file is opened and closed here: the mixer leaves it open when it cannot decode it.
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  ChunkPtr chunk(Mix_LoadWAV_RW(file, 0));
  SDL_RWclose(file);
  return chunk;
}

double MixerDevice::durationMs(const Mix_Chunk& chunk) const {
  if (bytesPerFrame_ <= 0 || frequency_ <= 0) return 0;
  // alen counts bytes: 176400 of them at 4 bytes a frame and 44100 Hz last 1000 ms.
  return 1000.0 * chunk.alen / bytesPerFrame_ / frequency_;
}

}  // namespace vt::sdl
