/*
 * Feeds chosen millisecond times to the pacer and checks when the next frame falls due, on time
 * and after a stall, and that a rate of zero is refused.
 */
#include "engine/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include "base/fatal.h"

namespace vt::sdl {
namespace {

TEST(FramePacer, ThirtyFramesFallDueOnAFixedGridWithoutDrift) {
  FramePacer pacer(30, 1000);
  for (int frame = 1; frame <= 30; ++frame) {
    const std::int64_t due = pacer.nextFrameAt();
    // Multiplying before dividing keeps the truncation from adding up: frames 1, 2 and 3 fall at
    // 1033, 1066 and 1100.
    EXPECT_EQ(due, 1000 + frame * 1000 / 30) << "frame " << frame;
    pacer.frameStarted(due + 2);  // a little late each time: the grid holds
  }
  EXPECT_EQ(pacer.nextFrameAt(), 2000 + 1000 / 30);
}

TEST(FramePacer, AfterAStallTheGridRestartsInsteadOfRushingFrames) {
  FramePacer pacer(30, 0);
  pacer.frameStarted(5000);
  EXPECT_EQ(pacer.nextFrameAt(), 5000 + 33);
  pacer.frameStarted(5033);
  EXPECT_EQ(pacer.nextFrameAt(), 5000 + 66);
}

TEST(FramePacer, RejectsARateOfZero) {
  EXPECT_THROW(FramePacer(0, 0), FatalError);
}

}  // namespace
}  // namespace vt::sdl
