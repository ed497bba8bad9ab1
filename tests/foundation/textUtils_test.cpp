/*
 * Checks the text helpers on small samples: wrapping words into lines, splitting, trimming and
 * replacing, then the colour, platform and optional-text helpers.
 */
#include "foundation/textUtils.h"

#include <gtest/gtest.h>

#include "foundation/smallUtils.h"

namespace vt {
namespace {

using Lines = std::vector<std::string>;

TEST(ToWordsSmart, LinesStayShorterThanTheMaximumUnlessOneLongWord) {
  // "TO BE OR" has 8 characters; adding a space and "NOT" would make 12, so a new line starts.
  EXPECT_EQ(toWordsSmart("TO BE OR NOT", 10), (Lines{"TO BE OR", "NOT"}));
  EXPECT_EQ(toWordsSmart("ABCDEFGHIJKL", 10), (Lines{"ABCDEFGHIJKL"}));
  EXPECT_EQ(toWordsSmart("AB ABCDEFGHIJKL CD", 10), (Lines{"AB", "ABCDEFGHIJKL", "CD"}));
  EXPECT_EQ(toWordsSmart("ABCD EFGH", 10), (Lines{"ABCD EFGH"}));
  EXPECT_EQ(toWordsSmart("ABCD EFGHI", 10), (Lines{"ABCD", "EFGHI"})) << "a join of 10 splits";
  EXPECT_TRUE(toWordsSmart("   ", 10).empty());
}

TEST(TextUtils, SplitsTrimsAndReplaces) {
  // A run of line-break characters separates once, so no empty lines come out.
  EXPECT_EQ(splitLines("A\r\n\r\nB\rC\n"), (Lines{"A", "B", "C"}));
  EXPECT_EQ(toWords(" two\twords \n"), (Lines{"two", "words"}));
  EXPECT_EQ(toChar("ab c"), (Lines{"a", "b", " ", "c"}));
  EXPECT_EQ(trim("\t page one \r\n"), "page one");
  EXPECT_EQ(replaceAll("data/GRIDS//index.txt", "//", "/"), "data/GRIDS/index.txt");
  EXPECT_EQ(replaceAll("a///b", "//", "/"), "a//b") << "one pass, left to right";
  EXPECT_FALSE(stringIntoTwo("oops", ":"));
  // Splits at the first separator; later ones stay in the second part.
  EXPECT_EQ(stringIntoTwo("TEXT:Go: now", ":"),
            std::make_pair(std::string("TEXT"), std::string("Go: now")));
}

TEST(SmallUtils, PressedColourAndPlatform) {
  // Each channel is multiplied by 1.3 and colour stops at 255: 200 would become 260.
  EXPECT_EQ(cClicked(100, 200, 0.5), (Color{130, 255, 0.5 * 1.3}));
  EXPECT_EQ(getPlatform("Android"), "google");
  EXPECT_EQ(getPlatform("iPhone OS"), "apple");
  EXPECT_EQ(nilToStr(std::nullopt), "");
}

}  // namespace
}  // namespace vt
