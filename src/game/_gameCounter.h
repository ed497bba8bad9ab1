#pragma once
// The score band's two counters: the moves counter (two digits at the band's left, `_gameMoves`)
// and the score counter (two or three digits at its right, `_gameScore`). Each digit is a medium
// tile-font text with a faint white cell drawn over it.

#include <array>

#include "engine/bitmap_text.h"
#include "engine/display.h"
#include "engine/shapes.h"
#include "graphics/widgetContext.h"

namespace vt {

class GameCounter : public Group {
 public:
  enum class Kind { Moves, Score };

  static constexpr double kCellOpacity = 0.2;

  GameCounter(const WidgetContext& ui, Kind kind);

  // Shows n: moves as two digits (7 as 07), the score as two, or three from 100 on. Values
  // beyond the digits are shown as the largest the counter holds (99, 999); the value is kept.
  void set(int n);
  int get() const { return value_; }

  // The digit texts, most significant first (two for moves, three for the score).
  const BitmapText& digit(std::size_t i) const { return *digits_.at(i); }
  const Rect& cell(std::size_t i) const { return *cells_.at(i); }
  std::size_t digitCount() const { return count_; }
  // What the counter shows, hidden digits left out ("07", "305").
  std::string shown() const;

 private:
  Kind kind_;
  std::size_t count_;
  std::array<BitmapText*, 3> digits_{};
  std::array<Rect*, 3> cells_{};
  int value_ = 0;
};

}  // namespace vt
