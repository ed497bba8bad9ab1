/*
 * Adds with a bound, writes doubles as text and reads them back strictly. The reader first walks
 * the text itself to check its shape and then leaves the conversion to from_chars, so forms that
 * from_chars would take but a plain decimal is not, such as inf or nan, never reach it.
 */
#include "foundation/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vt {

int cappedSum(int a, int b, int most) {
  // Added in the wider type, so two ints near their limit cannot overflow before the checks.
  const long long sum = static_cast<long long>(a) + b;
  if (sum > most) return most;
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

std::string numberText(double value) {
  char buffer[64];
  std::to_chars_result result{};
  // Below 1e15 a whole number is written out in full: 100000 stays 100000, where the shortest form
  // would give 1e+05.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
    result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
  } else {
    result = std::to_chars(buffer, buffer + sizeof buffer, value);
  }
  return std::string(buffer, result.ptr);
}

namespace {
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Length of the run of digits starting at `at`.
std::size_t digitsAt(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && isDigit(text[end])) ++end;
  return end - at;
}
}  // namespace

std::optional<double> parseDecimal(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t whole = digitsAt(text, at);
  at += whole;
  std::size_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    fraction = digitsAt(text, at + 1);
    at += 1 + fraction;
  }
  // Digits on one side of the point are enough: "5." and ".5" pass, "." does not.
  if (whole == 0 && fraction == 0) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t digits = digitsAt(text, exponent);
    // An e without digits refuses the whole text; from_chars would stop before it and read 2 from
    // "2e".
    if (digits == 0) return std::nullopt;
    at = exponent + digits;
  }
  if (at != text.size()) return std::nullopt;

  // from_chars takes no leading '+'.
  std::string_view number = text;
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace vt
