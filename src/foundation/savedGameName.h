#pragma once
// The documents-folder name of the saved game in progress of one game.

#include <string>
#include <string_view>

namespace vt {

// "CG_" + journey bytes 1-6 + level bytes 1-2 and 9-13 + game bytes 1-6 + ".txt", every "." in
// the pieces turned into "_". Keys shorter than a range give what they have of it.
std::string mkCurrentFilename(std::string_view journeyKey, std::string_view levelKey,
                              std::string_view gameKey);

}  // namespace vt
