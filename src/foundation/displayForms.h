#pragma once
// How journey, level and game keys and difficulties are shown to the player.

#include <string>
#include <string_view>

namespace vt {

// The key without its leading digits, "J" and the character after it; "_" and "-" as blanks.
std::string journeyDisplay(std::string_view journeyKey);
// The key without its leading digits, "GROUP" and the character after it; "_" and "-" as blanks.
std::string levelDisplay(std::string_view levelKey);
// "_" and "-" as blanks, the characters )('&$ removed, double blanks halved twice, upper case.
std::string gameDisplay(std::string_view gameName);
// "TUTORIAL" for 50; else "EASY (d)" up to 100, "INTERMEDIATE (d)" up to 125, "DIFFICULT (d)"
// up to 140 and "ROCK HARD (d)" above.
std::string diffEng(double difficulty);

}  // namespace vt
