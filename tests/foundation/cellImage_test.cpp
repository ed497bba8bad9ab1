/*
 * Checks the mapping from a square's type, bonus and letter to its picture name, along with the
 * frame names and the letter scores.
 */
#include "foundation/cellImage.h"

#include <gtest/gtest.h>

#include "foundation/constants.h"
#include "support/expectFatal.h"

namespace vt {
namespace {
using namespace constants;

struct ImageCase {
  int ttype;
  int bonus;
  std::string letter;
  std::string image;
};

TEST(WhichImage, NamesEverySquareAndTile) {
  const std::string nul(NULL_LETTER);
  // A letter outranks the bonus: yellow with TS_DW and "q" is Y_Q.png. Without one, the type and
  // bonus choose the square. A space is a blank tile on yellow but counts as no letter on red,
  // giving GS_START.png.
  const ImageCase cases[] = {
      {TT_YELLOW, TS_NONE, " ", "Y_blank.png"}, {TT_GREEN, TS_NONE, "a", "G_A.png"},
      {TT_WHITE, TS_NONE, "#", "Y_black.png"},  {TT_YELLOW, TS_DW, "q", "Y_Q.png"},
      {TT_RED, TS_TL, "E", "Y_E.png"},          {TT_BLACK, TS_TW, "", "GS_VOID.png"},
      {TT_WHITE, TS_NONE, "", "GS_EMPTY.png"},  {TT_WHITE, TS_TL, "", "GS_TL.png"},
      {TT_WHITE, TS_DW, nul, "GS_DW.png"},      {TT_RED, TS_NONE, " ", "GS_START.png"},
      {TT_RED, TS_DW, "", "GS_START_DW.png"},   {TT_BLUE, TS_NONE, "", "GS_END.png"},
      {TT_BLUE, TS_TW, "", "GS_END_TW.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.image);
    EXPECT_EQ(whichImage(c.ttype, c.bonus, c.letter), c.image);
  }
}

TEST(WhichImage, CombinationsOutsideTheTableAreFatal) {
  // The message lists type, bonus and letter; the zero byte prints as NULL and an empty string as
  // nil.
  VT_EXPECT_FATAL(whichImage(TT_YELLOW, TS_NONE, std::string(NULL_LETTER)),
                  "problemo amigo (0)(0)(NULL)");
  VT_EXPECT_FATAL(whichImage(TT_GREEN, TS_NONE, ""), "problemo amigo (5)(0)(nil)");
  VT_EXPECT_FATAL(whichImage(TT_WHITE, 7, ""), "problemo amigo (2)(7)(nil)");
  VT_EXPECT_FATAL(whichImage(9, TS_NONE, ""), "problemo amigo (9)(0)(nil)");
}

TEST(StripPNG, GivesTheFrameName) {
  EXPECT_EQ(stripPNG("GS_START_DW.png"), "GS_START_DW");
  EXPECT_EQ(stripPNG("Y_blank.png"), "Y_blank");
  // A name without the extension comes back unchanged.
  EXPECT_EQ(stripPNG("logo"), "logo");
}

TEST(ScoreLetter, ScoresUpperCaseLettersOnly) {
  EXPECT_EQ(scoreLetter("Q"), 9);
  EXPECT_EQ(scoreLetter("E"), 1);
  EXPECT_EQ(scoreLetter("J"), 8);
  // Lower case, symbols and texts longer than one letter score 0.
  for (const char* free : {"q", "#", " ", "", "QQ"}) EXPECT_EQ(scoreLetter(free), 0) << free;
  EXPECT_EQ(scoreLetter(NULL_LETTER), 0);
}

}  // namespace
}  // namespace vt
