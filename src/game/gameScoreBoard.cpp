/*
 * Builds the score band, adding both counters to the group before creating the ticker.
 */
#include "game/gameScoreBoard.h"

namespace vt {

GameScoreBoard::GameScoreBoard(const WidgetContext& ui)
    : moves_(add<GameCounter>(ui, GameCounter::Kind::Moves)),
      score_(add<GameCounter>(ui, GameCounter::Kind::Score)),
      msg_(ui, this) {
  name = "scoreBoard";
}

}  // namespace vt
