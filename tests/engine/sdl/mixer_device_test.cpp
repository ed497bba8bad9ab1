/*
 * Writes small sound files to a scratch folder and checks that the mixer device loads a tone,
 * reports its length and plays it to the end, and that an absent or malformed file gives nothing.
 */
#include "engine/sdl/mixer_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace vt::sdl {
namespace {

// A mono 16-bit WAV tone of the given length.
void writeTone(const std::filesystem::path& path, int milliseconds) {
  const std::uint32_t rate = 22050;
  // 200 ms at 22050 Hz gives 4410 samples, or 8820 bytes at two bytes each.
  const std::uint32_t samples = rate * milliseconds / 1000;
  const std::uint32_t dataBytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk and
  // 8 for the data header make the 36.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (std::uint32_t i = 0; i < samples; ++i) {
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
  }
}

class MixerDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("vt_mixer_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_F(MixerDeviceTest, ASoundLoadsPlaysAndEndsOnTheDummyDriver) {
  const MixerDevice mixer;
  ASSERT_TRUE(mixer.isOpen());
  EXPECT_GE(mixer.channelCount(), 16);
  writeTone(folder_ / "tone.wav", 200);
  ChunkPtr chunk = mixer.load((folder_ / "tone.wav").string());
  ASSERT_TRUE(chunk);
  EXPECT_NEAR(mixer.durationMs(*chunk), 200, 2);

  const int channel = Mix_PlayChannel(-1, chunk.get(), 0);
  ASSERT_GE(channel, 0);
  EXPECT_TRUE(Mix_Playing(channel));
  // The deadline of five seconds makes a sound that does not end fail the check below instead of
  // hanging the test.
  const Uint64 giveUp = SDL_GetTicks64() + 5000;
  while (Mix_Playing(channel) && SDL_GetTicks64() < giveUp) SDL_Delay(10);
  EXPECT_FALSE(Mix_Playing(channel));
}

TEST_F(MixerDeviceTest, AMissingOrBrokenFileGivesNothing) {
  const MixerDevice mixer;
  EXPECT_FALSE(mixer.load((folder_ / "absent.wav").string()));
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the load.
  std::ofstream(folder_ / "broken.wav") << "not a sound";
  EXPECT_FALSE(mixer.load((folder_ / "broken.wav").string()));
}

}  // namespace
}  // namespace vt::sdl
