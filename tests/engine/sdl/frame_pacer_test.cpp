#include "engine/sdl/frame_pacer.h"

#include <gtest/gtest.h>

namespace vt::sdl {
namespace {

TEST(FramePacer, ThirtyFramesFallDueOnAFixedGridWithoutDrift) {
  FramePacer pacer(30, 1000);
  std::int64_t advanced = 0;
  for (int frame = 1; frame <= 30; ++frame) {
    const std::int64_t due = pacer.nextFrameAt();
    EXPECT_EQ(due, 1000 + frame * 1000 / 30) << "frame " << frame;
    advanced += pacer.frameStarted(due);
  }
  EXPECT_EQ(pacer.nextFrameAt(), 2000 + 1000 / 30);
  EXPECT_EQ(advanced, 1000);  // one second of wall time moved the engine clock one second
}

TEST(FramePacer, AStallMovesTheClockByAtMostTheCapAndRestartsTheGrid) {
  FramePacer pacer(30, 0);
  EXPECT_EQ(pacer.frameStarted(5000), FramePacer::kMaxStepMs);
  EXPECT_EQ(pacer.nextFrameAt(), 5000 + 33);
  EXPECT_EQ(pacer.frameStarted(5033), 33);
}

TEST(FramePacer, AClockThatStepsBackMovesNothing) {
  FramePacer pacer(30, 1000);
  EXPECT_EQ(pacer.frameStarted(900), 0);
}

}  // namespace
}  // namespace vt::sdl
