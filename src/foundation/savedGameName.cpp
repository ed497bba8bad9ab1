#include "foundation/savedGameName.h"

#include <algorithm>

namespace vt {

namespace {
// Bytes first..last (counted from 1, both included) of a text, or what it has of them.
std::string piece(std::string_view text, std::size_t first, std::size_t last) {
  if (text.size() < first) return "";
  std::string part(text.substr(first - 1, last - first + 1));
  std::replace(part.begin(), part.end(), '.', '_');
  return part;
}
}  // namespace

std::string mkCurrentFilename(std::string_view journeyKey, std::string_view levelKey,
                              std::string_view gameKey) {
  return "CG_" + piece(journeyKey, 1, 6) + piece(levelKey, 1, 2) + piece(levelKey, 9, 13) +
         piece(gameKey, 1, 6) + ".txt";
}

}  // namespace vt
