#pragma once
// One board square: its type (TT_*), its bonus (TS_*) and its letter.

#include <optional>
#include <tuple>

#include "foundation/constants.h"

namespace vt {

// A square's letter: absent (std::nullopt), the code-0 empty marker, " " (blank yellow tile),
// "#" (black tile) or an upper-case letter. The distinction between absent and code 0 matters
// to the board fingerprint, so both are kept.
using Letter = std::optional<char>;

struct DataTile {
  int ttype = constants::TT_WHITE;
  int scoring = constants::TS_NONE;
  Letter letter;

  void set(int newType, int newScoring, Letter newLetter);
  void setLetter(Letter newLetter) { letter = newLetter; }
  std::tuple<int, int, Letter> get() const { return {ttype, scoring, letter}; }
  Letter getLetter() const { return letter; }

  bool operator==(const DataTile&) const = default;
};

// The move rules' square tests: a square holds a letter unless its letter is absent, code 0 or
// " "; it holds a yellow letter when it holds a letter and is not a green square.
inline bool holdsLetter(const DataTile& tile) {
  return tile.letter.has_value() && *tile.letter != constants::NULL_LETTER[0] &&
         *tile.letter != ' ';
}
inline bool holdsYellowLetter(const DataTile& tile) {
  return holdsLetter(tile) && tile.ttype != constants::TT_GREEN;
}

}  // namespace vt
