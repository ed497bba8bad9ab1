// The game screen drawn offscreen by the SDL backend at 640 x 852 and saved as PNG under
// /tmp/game-review for review: a fresh board, a board mid-move with the future queue showing, a
// word animating with its bubble, the refusal dialog and the example viewer.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/gameSceneWorld.h"
#include "game/popupExampleSolution.h"
#include "graphics/popupDialog.h"

namespace vt {
namespace {

using test::GameScreenOptions;
using test::GameScreenWorld;

GameScreenOptions heron() {
  return {.journey = "02J_MEADOW_WALKS",
          .level = "30GROUP_MILLPOND",
          .game = "04Heron",
          .offscreen = true};
}

TEST(GameScreenPictures, FreshBoardMidMoveAndAWordAnimating) {
  GameScreenWorld w(heron());
  w.wait(1200);  // the bonus squares flashing, the start squares beginning to
  w.savePicture("fresh-board-flashing");
  w.wait(3000);
  w.savePicture("fresh-board");

  // Up to the example's first move of three tiles or more, which then is laid and played.
  const auto moves = w.exampleMoves(false);
  std::size_t at = 0;
  while (at < moves.size() && std::count(moves[at].begin(), moves[at].end(), ' ') < 2) {
    w.playMove(moves[at++]);
    w.wait(6000);
  }
  ASSERT_LT(at, moves.size());
  w.layMove(moves[at]);
  w.savePicture("mid-move");
  w.tapPlay();
  w.wait(260);
  w.savePicture("word-spinning");
  const int tiles = static_cast<int>(std::count(moves[at].begin(), moves[at].end(), ' ')) + 1;
  w.wait(tiles * 350 + 900);
  w.savePicture("word-bubble");
  EXPECT_GE(w.scene().liveBubbles(), 1u);
}

TEST(GameScreenPictures, RefusalDialog) {
  GameScreenWorld w(heron());
  w.wait(4000);
  // Two tiles on different rows and columns.
  const auto open = w.freeSquares();
  ASSERT_GE(open.size(), 2u);
  const auto first = open.front();
  const auto second = *std::find_if(open.begin(), open.end(), [&](const auto& sq) {
    return sq.first != first.first && sq.second != first.second;
  });
  w.drag(w.slotCentre(1), w.squareCentre(first.first, first.second));
  w.drag(w.slotCentre(2), w.squareCentre(second.first, second.second));
  w.tapPlay();
  w.wait(50);
  ASSERT_TRUE(w.engine.scenes().overlay());
  w.savePicture("refusal-dialog");
}

TEST(GameScreenPictures, ExampleViewer) {
  GameScreenWorld w(heron());
  addExampleSolutionViewer(w.engine.scenes(), w.ui);
  w.scene().exit();
  w.wait(300);
  const auto& names = w.content.catalogue.getJourneyLevelGameExamples(
      "02J_MEADOW_WALKS", "30GROUP_MILLPOND", "04Heron");
  ASSERT_FALSE(names.empty());
  const ExampleData& best = w.content.catalogue.getJourneyLevelGameExampleData(
      "02J_MEADOW_WALKS", "30GROUP_MILLPOND", "04Heron", names.back());
  showExampleSolution(w.engine.scenes(), {.es = best.path, .okFunc = [] {}});
  w.wait(600);
  w.savePicture("example-viewer");
}

}  // namespace
}  // namespace vt
