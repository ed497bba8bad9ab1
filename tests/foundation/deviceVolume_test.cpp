/*
 * Checks that setDevVol sets volume divided by maximum, held within 0 and 1: 12 of 9 gives 1, -1
 * gives 0, and a zero maximum gives 0.
 */
#include "foundation/deviceVolume.h"

#include <gtest/gtest.h>

#include "engine/headless/headless.h"

namespace vt {
namespace {

TEST(SetDevVol, TheMasterVolumeIsTheStepOutOfItsMaximumWithinZeroAndOne) {
  HeadlessAudio audio;
  const struct {
    double volume, maximum, expected;
  } cases[] = {{5, 9, 5.0 / 9}, {9, 9, 1}, {0, 9, 0}, {12, 9, 1}, {-1, 9, 0}, {3, 0, 0}};
  for (const auto& c : cases) {
    setDevVol(audio, c.volume, c.maximum);
    EXPECT_DOUBLE_EQ(audio.masterVolume(), c.expected) << c.volume << "/" << c.maximum;
  }
}

}  // namespace
}  // namespace vt
