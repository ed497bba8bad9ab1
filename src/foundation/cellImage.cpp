/*
 * Maps a square's type, bonus and letter to a picture name, and holds the helpers for frame names
 * and letter points. A real letter settles the picture before type and bonus are looked at.
 */
#include "foundation/cellImage.h"

#include <array>

#include "base/fatal.h"
#include "foundation/constants.h"
#include "foundation/textUtils.h"

namespace vt {

namespace {
using namespace constants;

constexpr std::array<std::string_view, 5> BONUS_SUFFIX = {"", "_DL", "_DW", "_TL", "_TW"};

// The letter as the message shows it: "nil" for none, "NULL" for the empty-square marker (a
// zero byte would cut the message short).
std::string shownLetter(std::string_view letter) {
  if (letter.empty()) return "nil";
  if (letter == NULL_LETTER) return "NULL";
  return std::string(letter);
}

[[noreturn]] void noSuchImage(int ttype, int bonus, std::string_view letter) {
  fatal("problemo amigo (" + std::to_string(ttype) + ")(" + std::to_string(bonus) + ")(" +
        shownLetter(letter) + ")");
}
}  // namespace

std::string whichImage(int ttype, int bonus, std::string_view letter) {
  // Must come before the letter test, which counts a blank as no letter.
  if (letter == " " && ttype == TT_YELLOW) return "Y_blank.png";
  const bool hasLetter = !letter.empty() && letter != " " && letter != NULL_LETTER;
  if (hasLetter) {
    if (ttype == TT_GREEN) return "G_" + toUpperAscii(letter) + ".png";
    if (letter == "#") return "Y_black.png";
    return "Y_" + toUpperAscii(letter) + ".png";
  }
  if (ttype == TT_BLACK) return "GS_VOID.png";
  // Guards the table index below. Black squares have already returned, so their bonus is not
  // checked.
  if (bonus < TS_NONE || bonus > TS_TW) noSuchImage(ttype, bonus, letter);
  const std::string_view suffix = BONUS_SUFFIX[static_cast<std::size_t>(bonus)];
  if (ttype == TT_WHITE)
    return bonus == TS_NONE ? "GS_EMPTY.png" : "GS" + std::string(suffix) + ".png";
  if (ttype == TT_RED) return "GS_START" + std::string(suffix) + ".png";
  if (ttype == TT_BLUE) return "GS_END" + std::string(suffix) + ".png";
  // Reached by a yellow or green square without a letter, and by an unknown type.
  noSuchImage(ttype, bonus, letter);
}

std::string stripPNG(std::string_view imageName) {
  std::string stripped;
  std::size_t at = 0;
  while (at < imageName.size()) {
    // In "GS_DL.png" the test first holds at index 5, the dot, and skips four characters, leaving
    // "GS_DL".
    if (at + 4 <= imageName.size() && imageName.substr(at + 1, 3) == "png") {
      at += 4;
    } else {
      stripped.push_back(imageName[at++]);
    }
  }
  return stripped;
}

int scoreLetter(std::string_view letter) {
  // The range check also keeps the index within the 26 entries.
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') return 0;
  return LETTERS[static_cast<std::size_t>(letter[0] - 'A')];
}

}  // namespace vt
