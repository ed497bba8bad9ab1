/*
 * Pins the saved-game file name built from a journey, a level and a game key.
 */
#include "foundation/savedGameName.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(SavedGameName, KeepsTheChosenBytesOfEachKey) {
  struct Case {
    const char* journey;
    const char* level;
    const char* game;
    const char* name;
  };
  // The first row joins 01J_TU, 10 with NURSE, and 2PTuto. Dots become underscores, and keys that
  // differ only past the kept bytes share a name.
  const Case cases[] = {
      {"01J_TUTORIAL_1", "10GROUP_NURSERY_TUTORIAL", "2PTutorial", "CG_01J_TU10NURSE2PTuto.txt"},
      {"01J_TUTORIAL_1", "10GROUP_NURSERY_TUTORIAL", "2PTutorialB", "CG_01J_TU10NURSE2PTuto.txt"},
      {"02J_A.B", "3GROUP", "1.2.3.4", "CG_02J_A_3G1_2_3_.txt"},
      {"", "", "", "CG_.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(mkCurrentFilename(c.journey, c.level, c.game), c.name);
}

}  // namespace
}  // namespace vt
