/*
 * Checks the parsing of hex colours and the letter that marks an empty square.
 */
#include "foundation/constants.h"

#include <gtest/gtest.h>

#include "support/expectFatal.h"

namespace vt {
namespace {

TEST(HexColor, ConvertsEachPairToAFractionOf255) {
  const Color color = hexColor("#3b5998");
  EXPECT_DOUBLE_EQ(color.r, 0x3b / 255.0);
  EXPECT_DOUBLE_EQ(color.g, 0x59 / 255.0);
  EXPECT_DOUBLE_EQ(color.b, 0x98 / 255.0);
  EXPECT_EQ(hexColor("#112B00"), hexColor("#112b00"));
  EXPECT_EQ(constants::COLORS.GRID_BLACK, (Color{0, 0, 0}));
}

TEST(HexColor, AnyOtherFormIsFatal) {
  // No hash sign, five digits, seven digits, a digit that is not hex, nothing at all, and the hash
  // alone.
  for (const char* bad : {"3b5998", "#3b599", "#3b59988", "#3g5998", "", "#"}) {
    SCOPED_TRACE(bad);
    VT_EXPECT_FATAL(hexColor(bad), "The hex value must be passed in the form of #XXXXXX");
  }
}

TEST(Constants, EmptySquareLetterIsTheSingleZeroByte) {
  // One byte long, so it differs from an empty string.
  ASSERT_EQ(constants::NULL_LETTER.size(), 1u);
  EXPECT_EQ(constants::NULL_LETTER[0], '\0');
}

}  // namespace
}  // namespace vt
