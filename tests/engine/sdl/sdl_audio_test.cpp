/*
 * Writes short WAV tones into a scratch folder, loads and plays them, and watches when and with
 * what argument the completion callback runs. The callback writes into an optional: empty means
 * not yet reported, true means played to the end or to the set duration, and false means stopped
 * or faded out. Completions arrive through update, so a wait has to keep calling it. The last test
 * checks the volume limits against the mixer itself.
 */
#include "engine/sdl/sdl_audio.h"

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
  // 150 ms gives 3307 samples, rounded down. The product is 32-bit unsigned, so lengths above
  // about 194 seconds would wrap.
  const std::uint32_t samples = rate * milliseconds / 1000;
  const std::uint32_t dataBytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  // Values go out in the host's byte order, which matches the WAV format on a little-endian
  // machine.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // RIFF counts the bytes after its own first 8: 36 more of header, then the samples.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  // Bytes per second, 44100 here, followed by the 2 bytes of one sample frame.
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (std::uint32_t i = 0; i < samples; ++i) {
    // The step through a signed type matters: converting a negative double straight to unsigned is
    // undefined.
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
  }
}

// Play options whose completion lands in `result`.
PlayOptions reportingTo(std::optional<bool>& result) {
  PlayOptions options;
  // The callback keeps a reference, so result has to outlive the sound's completion.
  options.onComplete = [&result](bool completed) { result = completed; };
  return options;
}

// Sounds in a scratch folder and the audio backend on SDL's dummy driver (set by the suite).
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep runs side by side out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("vt_audio_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    ASSERT_TRUE(audio_.isOpen());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  SoundId tone(const char* name, int milliseconds) {
    writeTone(folder_ / name, milliseconds);
    const auto sound = audio_.load((folder_ / name).string());
    EXPECT_TRUE(sound) << name;
    // After a failed load the id is 0, which play refuses, so the test goes on without reading an
    // empty optional.
    return sound.value_or(0);
  }

  // Runs frames until the completion arrives or 5 s pass; the completion's argument, if any.
  std::optional<bool> waitForCompletion(const std::optional<bool>& result) {
    const Uint64 giveUp = SDL_GetTicks64() + 5000;
    while (!result && SDL_GetTicks64() < giveUp) {
      // The pause gives the sound time to advance; update then delivers what has ended.
      SDL_Delay(5);
      audio_.update(0);
    }
    return result;
  }

  std::filesystem::path folder_;
  SdlAudio audio_;
};

TEST_F(SdlAudioTest, ASoundLoadsKnowsItsLengthPlaysAndCompletesOnTheGameThread) {
  const SoundId sound = tone("click.wav", 150);
  EXPECT_NEAR(audio_.durationMs(sound).value_or(0), 150, 2);

  std::optional<bool> completed;
  const auto channel = audio_.play(sound, reportingTo(completed));
  ASSERT_TRUE(channel);
  EXPECT_GE(*channel, 1);
  EXPECT_TRUE(audio_.isPlaying(*channel));
  audio_.update(0);
  EXPECT_FALSE(completed) << "a 150 ms sound cannot have ended at once";
  EXPECT_EQ(waitForCompletion(completed), true);
  EXPECT_FALSE(audio_.isPlaying(*channel));
}

TEST_F(SdlAudioTest, StoppingCallsBackWithFalseOnTheNextUpdateNotFromInsideTheStop) {
  const SoundId sound = tone("loop.wav", 2000);
  std::optional<bool> first;
  std::optional<bool> second;
  PlayOptions forever = reportingTo(first);
  // -1 repeats without end, so only a stop can complete this one.
  forever.loops = -1;
  const auto a = audio_.play(sound, forever);
  const auto b = audio_.play(sound, reportingTo(second));
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  audio_.stop(*a);
  // This asks whether a value is there at all; after the update, the comparison with false asks
  // for the value itself.
  EXPECT_FALSE(first);
  audio_.update(0);
  EXPECT_EQ(first, false);
  EXPECT_FALSE(second);
  audio_.stopAll();
  audio_.update(0);
  EXPECT_EQ(second, false);
}

TEST_F(SdlAudioTest, ADurationCutsTheSoundShortAndCountsAsCompleted) {
  const SoundId sound = tone("long.wav", 3000);
  std::optional<bool> completed;
  const Uint64 start = SDL_GetTicks64();
  PlayOptions shortened = reportingTo(completed);
  shortened.durationMs = 100;
  audio_.play(sound, shortened);
  EXPECT_EQ(waitForCompletion(completed), true);
  // Ending well before 3000 ms shows that the 100 ms limit did it.
  EXPECT_LT(SDL_GetTicks64() - start, 2000u);
}

TEST_F(SdlAudioTest, AFadeInPlaysToTheEndAndAFadeOutEndsTheSoundAsStopped) {
  const SoundId sound = tone("fade.wav", 3000);
  std::optional<bool> faded;
  PlayOptions fadingIn = reportingTo(faded);
  fadingIn.fadeInMs = 50;
  // The cut at 150 ms ends the sound as completed, true, unlike the fade-out below.
  fadingIn.durationMs = 150;
  ASSERT_TRUE(audio_.play(sound, fadingIn));
  EXPECT_EQ(waitForCompletion(faded), true);

  std::optional<bool> stopped;
  const auto channel = audio_.play(sound, reportingTo(stopped));
  ASSERT_TRUE(channel);
  audio_.fadeOut(*channel, 100);
  audio_.update(0);
  EXPECT_TRUE(audio_.isPlaying(*channel)) << "still sounding while it fades";
  EXPECT_FALSE(stopped);
  EXPECT_EQ(waitForCompletion(stopped), false);
}

TEST_F(SdlAudioTest, AMissingOrBrokenFileGivesNothingAndNothingPlays) {
  EXPECT_FALSE(audio_.load((folder_ / "absent.wav").string()));
  std::ofstream(folder_ / "broken.wav") << "not a sound";
  EXPECT_FALSE(audio_.load((folder_ / "broken.wav").string()));
  // No sound was loaded, so neither 0 nor 42 names one.
  EXPECT_FALSE(audio_.play(0, {}));
  EXPECT_FALSE(audio_.play(42, {}));
  EXPECT_FALSE(audio_.durationMs(42));
}

TEST_F(SdlAudioTest, MasterVolumeIsKeptWithinZeroToOne) {
  const struct {
    double set;
    double read;
  } cases[] = {{0.5, 0.5}, {0, 0}, {1, 1}, {-0.2, 0}, {3, 1}};
  for (const auto& c : cases) {
    audio_.setMasterVolume(c.set);
    EXPECT_DOUBLE_EQ(audio_.masterVolume(), c.read) << c.set;
    // -1 reads the mixer's volume without changing it; 0.5 of 128 is 64.
    EXPECT_EQ(Mix_MasterVolume(-1), static_cast<int>(std::lround(c.read * MIX_MAX_VOLUME)));
  }
}

}  // namespace
}  // namespace vt::sdl
