#pragma once
// Whole numbers read from JSON documents. A number outside the int range is no whole number
// here: it is refused like any other bad number, never wrapped into range.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace vt {

// An integer, or a number with no fraction, that fits an int; nothing otherwise (a text, a
// fraction, a value out of range). Works for json and ordered_json alike.
template <class Json>
std::optional<int> jsonInt(const Json& value) {
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  if (value.is_number_unsigned()) {
    const auto number = value.template get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(kMax)) return std::nullopt;
    return static_cast<int>(number);
  }
  if (value.is_number_integer()) {
    const auto number = value.template get<std::int64_t>();
    if (number < kMin || number > kMax) return std::nullopt;
    return static_cast<int>(number);
  }
  if (value.is_number_float()) {
    const double number = value.template get<double>();
    if (std::floor(number) != number || number < kMin || number > kMax) return std::nullopt;
    return static_cast<int>(number);
  }
  return std::nullopt;
}

}  // namespace vt
