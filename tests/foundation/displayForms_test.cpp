/*
 * Compares keys, game names and difficulty values with the exact texts shown to the player.
 */
#include "foundation/displayForms.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

using Row = std::pair<const char*, const char*>;

TEST(DisplayForms, JourneyAndLevelKeysLoseTheirPrefix) {
  for (const auto& [key, shown] :
       {Row{"01J_TUTORIAL_1", "TUTORIAL 1"}, Row{"TUTORIAL-2", "TUTORIAL 2"}, Row{"JAZZ_1", "ZZ 1"},
        Row{"7J_A", "A"}, Row{"01J", "01J"}}) {
    EXPECT_EQ(journeyDisplay(key), shown) << key;
  }
  for (const auto& [key, shown] :
       {Row{"10GROUP_NURSERY_TUTORIAL", "NURSERY TUTORIAL"}, Row{"NURSERY_ONE", "NURSERY ONE"},
        Row{"GROUP-A", "A"}, Row{"3GROUP", "3GROUP"}}) {
    EXPECT_EQ(levelDisplay(key), shown) << key;
  }
}

TEST(DisplayForms, GameNamesAreCleanedAndUpperCased) {
  // The apostrophe and brackets vanish, while underscore and hyphen turn into blanks.
  EXPECT_EQ(gameDisplay("Tom's_(big)-day"), "TOMS BIG DAY");
  EXPECT_EQ(gameDisplay("a_____b"), "A  B") << "five blanks halve twice to two";
  // Dropping & and $ leaves two blanks side by side, which halve to one.
  EXPECT_EQ(gameDisplay("Fish & $Chips"), "FISH CHIPS");
}

TEST(DisplayForms, DifficultyBandsIncludeTheirUpperBound) {
  // A bound belongs to the band below it: 100 is EASY, 100.5 already INTERMEDIATE. Exactly 50
  // gives TUTORIAL with no figure, although 49 is EASY.
  const std::pair<double, const char*> rows[] = {
      {50, "TUTORIAL"},
      {49, "EASY (49)"},
      {100, "EASY (100)"},
      {101, "INTERMEDIATE (101)"},
      {125, "INTERMEDIATE (125)"},
      {126, "DIFFICULT (126)"},
      {140, "DIFFICULT (140)"},
      {141, "ROCK HARD (141)"},
      {100.5, "INTERMEDIATE (100.5)"},
  };
  for (const auto& [difficulty, shown] : rows) EXPECT_EQ(diffEng(difficulty), shown);
}

}  // namespace
}  // namespace vt
