/*
 * Overwrites a square's type, bonus and letter together, without checks.
 */
#include "model/dataTile.h"

namespace vt {

using namespace constants;

void DataTile::set(int newType, int newScoring, Letter newLetter) {
  ttype = newType;
  scoring = newScoring;
  letter = newLetter;
}

}  // namespace vt
