/*
 * Builds a row of digit texts with a faint cell over each and rewrites them when the number
 * changes. The constructor places two or three digits from the layout's edges and ends by setting
 * 0; after that set() alone changes texts and visibility. The digit and cell pointers refer to
 * children of this group, which own nothing themselves.
 */
#include "game/_gameCounter.h"

#include <algorithm>
#include <string>

namespace vt {

GameCounter::GameCounter(const WidgetContext& ui, Kind kind)
    : kind_(kind), count_(kind == Kind::Moves ? 2 : 3) {
  const Scaling& l = ui.services.layout;
  const double y = l.LOCAL_TITLE_CY;
  // Moves cells are given by their left edges, score cells by their right edges.
  const std::array<double, 3> moveEdges{l.LOCAL_MYMOVE_D1_X, l.LOCAL_MYMOVE_D2_X, 0};
  const std::array<double, 3> scoreEdges{l.LOCAL_MYSCORE_D1_X, l.LOCAL_MYSCORE_D2_X,
                                         l.LOCAL_MYSCORE_D3_X};
  // The width comes from a throwaway "0" and is widened by 5 percent; half of it turns a cell's
  // edge into its centre.
  const double w = 1.05 * ui.text.mediumText("0", 0, y)->width();
  for (std::size_t i = 0; i < count_; ++i) {
    const double x = kind == Kind::Moves ? moveEdges[i] + w / 2 : scoreEdges[i] - w / 2;
    BitmapText& digit = insert(ui.text.mediumText("0", x, y));
    digit.name = "digit";
    // Same size and anchors as the digit, so it lies exactly over it.
    Rect& cell = add<Rect>(digit.width(), digit.height());
    cell.x = x;
    cell.y = digit.y;
    cell.anchorX = digit.anchorX;
    cell.anchorY = digit.anchorY;
    cell.fill = Rgba{1, 1, 1, 1};
    cell.alpha = kCellOpacity;
    digits_[i] = &digit;
    cells_[i] = &cell;
  }
  if (kind == Kind::Score) {
    digits_[0]->alpha = 0;
    cells_[0]->alpha = 0;
  }
  set(0);
}

void GameCounter::set(int n) {
  value_ = n;
  // Clamping affects the display alone: a score of 1200 shows 999 while get() still returns 1200.
  const int shownValue = std::clamp(n, 0, kind_ == Kind::Moves ? 99 : 999);
  const int units = shownValue % 10;
  // For 305 the units are 5, the tens (5 - 5) / 10 = 0 and the hundreds (305 - 5) / 100 = 3.
  const int tens = shownValue > 9 ? ((shownValue % 100) - units) / 10 : 0;
  const int hundreds = shownValue > 99 ? (shownValue - shownValue % 100) / 100 : 0;
  if (kind_ == Kind::Moves) {
    digits_[0]->setText(std::to_string(tens));
    digits_[1]->setText(std::to_string(units));
    return;
  }
  digits_[0]->setText(std::to_string(hundreds));
  digits_[1]->setText(std::to_string(tens));
  digits_[2]->setText(std::to_string(units));
  // The leading score digit is hidden through alpha and keeps its text "0", which is why shown()
  // tests alpha and not the text.
  digits_[0]->alpha = hundreds > 0 ? 1 : 0;
  cells_[0]->alpha = hundreds > 0 ? kCellOpacity : 0;
}

std::string GameCounter::shown() const {
  std::string out;
  for (std::size_t i = 0; i < count_; ++i) {
    if (digits_[i]->alpha > 0) out += digits_[i]->text();
  }
  return out;
}

}  // namespace vt
