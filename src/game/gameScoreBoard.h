#pragma once
// The score band above the board: the moves counter at the left, the score counter at the right
// and the message ticker between them, on the line LOCAL_TITLE_CY. The ticker lives as long as
// the band: removing the band from the display stops its ticks.

#include <string_view>

#include "game/_gameCounter.h"
#include "game/_gameMsg.h"
#include "graphics/widgetContext.h"

namespace vt {

class GameScoreBoard : public Group {
 public:
  explicit GameScoreBoard(const WidgetContext& ui);

  void setMoves(int n) { moves_.set(n); }
  void setScore(int n) { score_.set(n); }
  // The score the band shows (not the game record's).
  int getScore() const { return score_.get(); }
  int getMoves() const { return moves_.get(); }
  // Queues a message on the ticker; "CLEAR" clears it instead.
  void flashMsg(std::string_view text) { msg_.flash(text); }
  void setTitle(std::string_view text) { msg_.setBackgroundText(text); }

  GameCounter& moves() { return moves_; }
  GameCounter& score() { return score_; }
  GameMsg& msg() { return msg_; }

 private:
  GameCounter& moves_;
  GameCounter& score_;
  GameMsg msg_;
};

}  // namespace vt
