#pragma once
// Shared by the sound and voice-clip content tests: the mixer, opened once per suite, decodes a
// shipped file into samples, and the level and ending of a decoded sound are measured.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/mixer_device.h"

namespace vt {

inline std::filesystem::path resourcePath(const std::string& relative) {
  return std::filesystem::path(VT_SOURCE_RESOURCES) / relative;
}

struct DecodedSound {
  double durationMs = 0;
  int frequency = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;  // interleaved, at the mixer's output format
};

// Level in dB relative to full scale of a 16-bit amplitude; -inf for silence.
inline double dbfs(double amplitude) {
  return 20.0 * std::log10(amplitude / 32768.0);
}

inline double peakDb(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  int peak = 0;
  for (std::size_t i = from; i < to && i < samples.size(); ++i) {
    peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  }
  return dbfs(peak);
}

inline double rmsDb(const std::vector<std::int16_t>& samples) {
  double sum = 0;
  for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
  return dbfs(std::sqrt(sum / std::max<std::size_t>(samples.size(), 1)));
}

// One mixer for all tests of a suite; SDL_AUDIODRIVER is "dummy" under CTest.
class MixerSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { mixer_ = std::make_unique<sdl::MixerDevice>(); }
  static void TearDownTestSuite() { mixer_.reset(); }

  void SetUp() override {
    ASSERT_TRUE(mixer_->isOpen()) << "the mixer did not open";
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&frequency_, &format, &channels_), 1);
    ASSERT_EQ(format, AUDIO_S16SYS) << "the level checks read 16-bit samples";
  }

  std::optional<DecodedSound> decode(const std::string& relative) const {
    const auto path = resourcePath(relative);
    if (!std::filesystem::is_regular_file(path)) return std::nullopt;
    sdl::ChunkPtr chunk = mixer_->load(path.string());
    if (!chunk || chunk->alen == 0) return std::nullopt;
    DecodedSound sound;
    sound.durationMs = mixer_->durationMs(*chunk);
    sound.frequency = frequency_;
    sound.channels = channels_;
    sound.samples.resize(chunk->alen / sizeof(std::int16_t));
    std::memcpy(sound.samples.data(), chunk->abuf, sound.samples.size() * sizeof(std::int16_t));
    return sound;
  }

  // Normalised: the loudest sample near -3 dBFS (steady tones are turned down further so that
  // no sound is much louder than another), clearly audible on average, and no click at the end.
  static void expectNormalised(const DecodedSound& sound) {
    const double peak = peakDb(sound.samples, 0, sound.samples.size());
    EXPECT_LE(peak, -1.0) << "too close to clipping";
    EXPECT_GE(peak, -12.0) << "not normalised";
    const double rms = rmsDb(sound.samples);
    EXPECT_LE(rms, -10.0) << "louder than the other sounds";
    EXPECT_GE(rms, -32.0) << "too quiet";
    const std::size_t tail = static_cast<std::size_t>(sound.frequency / 100) * sound.channels;
    ASSERT_GT(sound.samples.size(), tail);
    EXPECT_LE(peakDb(sound.samples, sound.samples.size() - tail, sound.samples.size()), -30.0)
        << "the last 10 ms are not quiet, so the sound ends with a click";
  }

 private:
  static inline std::unique_ptr<sdl::MixerDevice> mixer_;
  int frequency_ = 0;
  int channels_ = 0;
};

}  // namespace vt
