/*
 * Plays short made-up frame sequences on a headless engine and checks which frame shows, when the
 * sprite ends and what size it reports. Each test adds a sprite to the stage with the engine's
 * timers, calls play() and then advances the engine's clock.
 */
#include "engine/sprite.h"

#include <gtest/gtest.h>

#include <vector>

#include "headless_engine.h"

namespace vt {
namespace {

// timeMs covers one whole pass, so 3 frames in 300 ms show for 100 ms each. Widths grow by one
// (10, 11, 12), which lets bounds() tell the frames apart.
SpriteSequence sequence(int frames, double timeMs, int loops, LoopDirection direction) {
  SpriteSequence s{{}, timeMs, loops, direction};
  for (int i = 0; i < frames; ++i) {
    s.frames.push_back(PictureRegion{1, {}, 10.0 + i, 20, {0, 0, 10.0 + i, 20}});
  }
  return s;
}

// Samples before it advances, so the first entry is the frame at 0 ms and the seventh the one at
// 600 ms.
std::vector<std::size_t> framesEvery100ms(test::HeadlessEngine& world, Sprite& sprite, int n) {
  std::vector<std::size_t> seen;
  for (int i = 0; i < n; ++i) {
    seen.push_back(sprite.frame());
    world.engine.advance(100);
  }
  return seen;
}

TEST(Sprite, ForwardAndBounceSequencesShowTheirFramesInOrder) {
  struct Row {
    LoopDirection direction;
    std::vector<std::size_t> frames;
  };
  // Bounce turns round without showing an end frame twice.
  const Row rows[] = {
      {LoopDirection::Forward, {1, 2, 3, 1, 2, 3, 1}},
      {LoopDirection::Bounce, {1, 2, 3, 2, 1, 2, 3}},
  };
  for (const Row& row : rows) {
    test::HeadlessEngine world;
    Sprite& s =
        world.engine.stage().add<Sprite>(sequence(3, 300, 0, row.direction), world.engine.timers());
    s.play();
    EXPECT_EQ(framesEvery100ms(world, s, 7), row.frames);
  }
}

TEST(Sprite, EndsAfterItsLoopsOnTheLastFrameShownAndSaysSo) {
  test::HeadlessEngine world;
  Sprite& s = world.engine.stage().add<Sprite>(sequence(3, 300, 2, LoopDirection::Forward),
                                               world.engine.timers());
  std::vector<double> endedAt;
  s.onEnded([&] { endedAt.push_back(world.engine.nowMs()); });
  s.play();
  world.engine.advance(1000);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.frame(), 3u);
  ASSERT_EQ(endedAt.size(), 1u);
  // Two passes of 300 ms; the tolerance is one engine frame.
  EXPECT_NEAR(endedAt[0], 600, world.engine.frameMs());
}

TEST(Sprite, PauseHoldsTheFrameAndPlayResumesFromIt) {
  test::HeadlessEngine world;
  Sprite& s = world.engine.stage().add<Sprite>(sequence(4, 400, 0, LoopDirection::Forward),
                                               world.engine.timers());
  s.play();
  world.engine.advance(200);
  s.pause();
  EXPECT_EQ(s.frame(), 3u);
  world.engine.advance(500);
  EXPECT_EQ(s.frame(), 3u);
  // The 500 ms spent paused do not count: frame 4 comes 100 ms after this call.
  s.play();
  world.engine.advance(100);
  EXPECT_EQ(s.frame(), 4u);
}

TEST(Sprite, TakesTheSizeOfItsCurrentFrameAndMayRemoveItselfWhenEnded) {
  test::HeadlessEngine world;
  Sprite& s = world.engine.stage().add<Sprite>(sequence(2, 200, 1, LoopDirection::Forward),
                                               world.engine.timers());
  s.xScale = 2;
  // bounds() leaves the scale out: 10 wide, not 20.
  EXPECT_EQ(s.bounds().width, 10);
  // The sprite has to withstand its own removal from inside its callback; afterwards only the
  // stage is asked.
  s.onEnded([&s] { s.removeSelf(); });
  s.play();
  world.engine.advance(100);
  EXPECT_EQ(s.bounds().width, 11);
  world.engine.advance(200);
  EXPECT_EQ(world.engine.stage().numChildren(), 0u);
}

}  // namespace
}  // namespace vt
