/*
 * Checks both directions between text and numbers from tables of samples. Text counts as a number
 * when the whole of it is a decimal, so blanks around it, hex, a bare exponent or an overflowing
 * value give an empty result.
 */
#include "foundation/numbers.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(ParseDecimal, AcceptsDecimalNumbersOnly) {
  const std::pair<const char*, double> numbers[] = {
      {"8", 8},      {"007", 7}, {"-3", -3},    {"+2.5", 2.5},
      {".5", 0.5},   {"5.", 5},  {"1e3", 1000}, {"1798765432", 1798765432},
      {"2E-2", 0.02}};
  for (const auto& [text, value] : numbers) {
    SCOPED_TRACE(text);
    // Stops here on an empty result, since the next line dereferences it.
    ASSERT_TRUE(parseDecimal(text));
    EXPECT_DOUBLE_EQ(*parseDecimal(text), value);
  }
  for (const char* text : {"", " 5", "5 ", "0x10", "inf", "nan", "1e", "e5", ".", "-", "1,5",
                           "5abc", "1e999", "YES", "12-3"}) {
    EXPECT_FALSE(parseDecimal(text)) << text;
  }
}

TEST(NumberText, WholeNumbersHaveNoFraction) {
  EXPECT_EQ(numberText(8), "8");
  EXPECT_EQ(numberText(100000), "100000");
  EXPECT_EQ(numberText(1798765432), "1798765432");
  EXPECT_EQ(numberText(-3), "-3");
  EXPECT_EQ(numberText(1234.5), "1234.5");
  EXPECT_EQ(numberText(0.1), "0.1");
}

}  // namespace
}  // namespace vt
