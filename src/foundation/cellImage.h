#pragma once
// Names of the board-square and tile pictures, and the letter values.

#include <string>
#include <string_view>

namespace vt {

// The picture of a square from its type (TT_*), bonus (TS_*) and letter. An empty letter means
// the square has none, as do " " and the empty-square marker NULL_LETTER (except that " " on a
// yellow square is the blank tile). A combination outside the table is fatal.
std::string whichImage(int ttype, int bonus, std::string_view letter);

// The frame name of a picture: every run of one character followed by "png" removed, which for
// the names of whichImage is exactly the ".png" ending.
std::string stripPNG(std::string_view imageName);

// The points of an upper-case letter A to Z; 0 for anything else.
int scoreLetter(std::string_view letter);

}  // namespace vt
