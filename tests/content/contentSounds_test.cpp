// The shipped sounds: every file the game plays is there, decodes with the game's mixer, has a
// sane length, is normalised and ends quietly; the sound folders hold nothing else.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content_audio.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

struct SoundCase {
  const char* file;  // under the resource folder
  double minMs;
  double maxMs;
};

// The interface sounds loaded at start-up, and the celebration sounds. Lengths are what each use
// needs: the rocket sound plays 5 s, the falling "wee" up to 3.25 s, the laugh on the drift down
// up to 5.6 s, the cheering under a whole fireworks show.
constexpr SoundCase kSounds[] = {
    {"nav_sounds/bubble.mp3", 80, 500},
    {"nav_sounds/button.mp3", 30, 250},
    {"nav_sounds/err.mp3", 200, 800},
    {"nav_sounds/gong.mp3", 800, 3000},
    {"nav_sounds/greenjump.mp3", 150, 800},
    {"nav_sounds/placetile.mp3", 50, 400},
    {"nav_sounds/yellowrotate.mp3", 150, 800},
    {"sounds/takeoff.mp3", 4900, 6000},
    {"sounds/wee.mp3", 3250, 4500},
    {"sounds/para_sound.mp3", 300, 1500},
    {"sounds/lol.mp3", 4500, 7000},
    {"sounds/engine1.mp3", 500, 2000},
    {"sounds/engine2.mp3", 800, 2500},
    {"sounds/engine3.mp3", 1200, 3000},
    {"sounds/engine4.mp3", 2000, 5000},
    {"sounds/goose1.mp3", 150, 1200},
    {"sounds/goose2.mp3", 150, 1200},
    {"sounds/goose3.mp3", 150, 1200},
    {"sounds/goose4.mp3", 150, 1200},
    {"sounds/goose5.mp3", 150, 1200},
    {"sounds/laugh_clap.mp3", 1500, 5000},
    {"sounds/ex_quelbarin_spinner.mp3", 400, 2000},
    {"sounds/ex_sevrolith_woosh.mp3", 300, 1500},
    {"sounds/vt_fireworks_cheering.mp3", 5000, 12000},
    {"sounds/fireworks_launch.mp3", 400, 1500},
    {"sounds/fireworks_explode.mp3", 500, 2500},
    {"sounds/vt_cavalry_fire.mp3", 200, 1200},
    {"sounds/vt_cavalry.mp3", 4000, 9000},
};

class ShippedSounds : public MixerSuite {};

TEST_F(ShippedSounds, EverySoundDecodesWithASaneLengthAndLevel) {
  for (const SoundCase& sound : kSounds) {
    SCOPED_TRACE(sound.file);
    const auto decoded = decode(sound.file);
    ASSERT_TRUE(decoded.has_value()) << "does not decode";
    EXPECT_GE(decoded->durationMs, sound.minMs);
    EXPECT_LE(decoded->durationMs, sound.maxMs);
    expectNormalised(*decoded);
  }
}

TEST_F(ShippedSounds, EachEngineRunsLongerThanTheOneBefore) {
  // The sunbeam finale of the four-tile celebration starts when engine3 would have ended and
  // lasts until engine4 ends, so engine4 must outlast engine3 by a visible stretch.
  std::vector<double> lengths;
  for (int n = 1; n <= 4; ++n) {
    const auto decoded = decode("sounds/engine" + std::to_string(n) + ".mp3");
    ASSERT_TRUE(decoded.has_value());
    lengths.push_back(decoded->durationMs);
  }
  for (std::size_t i = 1; i < lengths.size(); ++i) {
    EXPECT_GT(lengths[i], lengths[i - 1]) << "engine" << i + 1;
  }
  EXPECT_GE(lengths[3] - lengths[2], 500.0);
}

TEST_F(ShippedSounds, MostSoundsAreShort) {
  int underASecond = 0;
  for (const SoundCase& sound : kSounds) {
    const auto decoded = decode(sound.file);
    ASSERT_TRUE(decoded.has_value()) << sound.file;
    if (decoded->durationMs < 1000) ++underASecond;
  }
  EXPECT_GT(underASecond * 2, static_cast<int>(std::size(kSounds)));
}

TEST_F(ShippedSounds, TheGooseHonksAreFiveDifferentSounds) {
  std::set<std::vector<std::int16_t>> honks;
  for (int n = 1; n <= 5; ++n) {
    const auto decoded = decode("sounds/goose" + std::to_string(n) + ".mp3");
    ASSERT_TRUE(decoded.has_value());
    honks.insert(decoded->samples);
  }
  EXPECT_EQ(honks.size(), 5u);
}

TEST(ShippedSoundFolders, HoldOnlyTheSoundsTheGamePlays) {
  std::set<std::string> expected;
  for (const SoundCase& sound : kSounds) expected.insert(sound.file);
  std::set<std::string> found;
  for (const char* folder : {"nav_sounds", "sounds"}) {
    for (const auto& entry : fs::directory_iterator(resourcePath(folder))) {
      found.insert(std::string(folder) + "/" + entry.path().filename().string());
    }
  }
  EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace vt
