#include "model/dataTile.h"

namespace vt {

using namespace constants;

void DataTile::set(int newType, int newScoring, Letter newLetter) {
  ttype = newType;
  scoring = newScoring;
  letter = newLetter;
}

bool holdsLetter(const DataTile& tile) {
  return tile.letter.has_value() && *tile.letter != NULL_LETTER[0] && *tile.letter != ' ';
}

bool holdsYellowLetter(const DataTile& tile) {
  return holdsLetter(tile) && tile.ttype != TT_GREEN;
}

}  // namespace vt
