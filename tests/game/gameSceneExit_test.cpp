// Leaving the game screen leaves nothing of it running: no timer, per-frame listener,
// transition or sound, whether the game was left mid-play or after its completion.

#include <gtest/gtest.h>

#include "game/gameRack.h"
#include "game/gameScoreBoard.h"
#include "gameSceneWorld.h"
#include "support/engine_running.h"

namespace vt {
namespace {

using test::Running;

Running running(test::GameScreenWorld& w) {
  return test::running(w.engine, w.soundsPlaying());
}

TEST(GameSceneExit, LeavingTheGameLeavesNoTimerListenerTransitionOrSoundBehind) {
  const struct {
    const char* how;
    bool complete;  // play the shortest example to its end first
  } cases[] = {{"a move played, then the exit", false},
               {"the game completed, then the exit", true}};
  for (const auto& c : cases) {
    CompletionHook hook = [](const CompletedMove& done) { done.setComplete(); };
    test::GameScreenWorld w({.journey = "02J_MEADOW_WALKS",
                             .level = "10GROUP_DAISY_CHAIN",
                             .game = "01Daisy",
                             .hook = hook,
                             .start = false});
    w.wait(1000);
    const Running before = running(w);
    w.enter();
    w.wait(4000);
    const auto moves = w.exampleMoves(false);
    ASSERT_FALSE(moves.empty());
    if (c.complete) {
      for (const std::string& move : moves) {
        w.playMove(move);
        w.wait(700);
      }
      ASSERT_TRUE(w.scene().record().getComplete()) << c.how;
    } else {
      w.playMove(moves.front());
    }
    w.wait(200);  // mid-animation
    w.scene().exit();
    w.wait(2000);
    EXPECT_EQ(w.engine.scenes().current(), "menu") << c.how;
    EXPECT_EQ(running(w), before) << c.how;
    // Coming back starts the band's ticker again: the title shows.
    w.enter();
    w.wait(1000);
    const auto shown = w.display().scoreBoard().msg().records();
    ASSERT_EQ(shown.size(), 1u) << c.how;
    EXPECT_EQ(shown[0].str, w.summary().displayName) << c.how;
    EXPECT_EQ(shown[0].alpha, 1) << c.how;
  }
}

// While the screen fades out it still shows its rack and title; they go once it has gone.
TEST(GameSceneExit, TheRackAndTitleStayWhileTheScreenFadesOut) {
  test::GameScreenWorld w({.journey = "02J_MEADOW_WALKS",
                           .level = "10GROUP_DAISY_CHAIN",
                           .game = "01Daisy",
                           .start = false});
  w.enter();
  w.wait(1000);
  auto title = [&] {
    const auto shown = w.display().scoreBoard().msg().records();
    return !shown.empty() && shown[0].str == w.summary().displayName;
  };
  ASSERT_NE(w.display().rack().tile(1), nullptr);
  ASSERT_TRUE(title());
  w.scene().exit();
  int frames = 0;
  for (; w.engine.scenes().view(kGameScene)->visible && frames < 10; ++frames) {
    SCOPED_TRACE(frames);
    EXPECT_NE(w.display().rack().tile(1), nullptr);
    EXPECT_TRUE(title());
    w.wait(w.engine.frameMs());
  }
  EXPECT_GE(frames, 2) << "the fade-out lasts frames";
  w.wait(500);
  EXPECT_FALSE(w.engine.scenes().view(kGameScene)->visible);
  EXPECT_EQ(w.display().rack().tile(1), nullptr);
  EXPECT_FALSE(w.display().scoreBoard().msg().ticking());
}

}  // namespace
}  // namespace vt
