/*
 * Turns stored keys and difficulty numbers into player-facing text. Journey and level keys share
 * one prefix stripper and differ only in the marker.
 */
#include "foundation/displayForms.h"

#include <algorithm>

#include "foundation/numbers.h"
#include "foundation/textUtils.h"

namespace vt {

namespace {
// Removes leading digits, the marker and the one character after it, when all are there.
std::string withoutPrefix(std::string_view key, std::string_view marker) {
  std::size_t at = 0;
  while (at < key.size() && key[at] >= '0' && key[at] <= '9') ++at;
  // With marker "J", "12J_Big-Farm" becomes "Big-Farm". A key that ends at the marker, such as
  // "12J", is returned whole, digits included.
  if (key.substr(at, marker.size()) == marker && at + marker.size() < key.size()) {
    return std::string(key.substr(at + marker.size() + 1));
  }
  return std::string(key);
}

std::string blanksForSeparators(std::string text) {
  std::replace(text.begin(), text.end(), '_', ' ');
  std::replace(text.begin(), text.end(), '-', ' ');
  return text;
}
}  // namespace

std::string journeyDisplay(std::string_view journeyKey) {
  return blanksForSeparators(withoutPrefix(journeyKey, "J"));
}

std::string levelDisplay(std::string_view levelKey) {
  return blanksForSeparators(withoutPrefix(levelKey, "GROUP"));
}

std::string gameDisplay(std::string_view gameName) {
  std::string text = blanksForSeparators(std::string(gameName));
  std::erase_if(text,
                [](char c) { return c == ')' || c == '(' || c == '\'' || c == '&' || c == '$'; });
  // Runs after the removal, because dropping the "&" from "A & B" leaves two blanks side by side.
  text = replaceAll(replaceAll(text, "  ", " "), "  ", " ");
  return toUpperAscii(text);
}

std::string diffEng(double difficulty) {
  // Only exactly 50 matches; 49 and 51 both read as EASY.
  if (difficulty == 50) return "TUTORIAL";
  const std::string shown = " (" + numberText(difficulty) + ")";
  // The limits are tested in rising order and are inclusive: 100 is EASY, 100.5 is INTERMEDIATE.
  if (difficulty <= 100) return "EASY" + shown;
  if (difficulty <= 125) return "INTERMEDIATE" + shown;
  if (difficulty <= 140) return "DIFFICULT" + shown;
  return "ROCK HARD" + shown;
}

}  // namespace vt
