#pragma once
// Numbers as text: the form the log and the settings files write, and a strict reader.

#include <optional>
#include <string>
#include <string_view>

namespace vt {

// A whole number without a fraction, otherwise the shortest form that reads back the same.
std::string numberText(double value);

// The value of a text that is a decimal number and nothing else: an optional sign, digits with
// an optional fraction, an optional exponent. No blanks, no hexadecimal, no inf or nan; a value
// too large for a double is not a number either.
std::optional<double> parseDecimal(std::string_view text);

// a + b held at most (and at the lowest int) instead of wrapping, which for an int is undefined
// behaviour: a count or a score that reaches its bound stays there.
int cappedSum(int a, int b, int most);

}  // namespace vt
