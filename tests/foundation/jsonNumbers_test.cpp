// Whole numbers of JSON documents: inside the int range they read as they stand; outside it, as
// integers or as decimals alike, they are refused rather than wrapped.

#include "foundation/jsonNumbers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace vt {
namespace {

TEST(JsonInt, ReadsWholeNumbersInsideTheIntRangeAndRefusesTheRest) {
  const struct {
    const char* json;
    std::optional<int> read;
  } cases[] = {
      {"100", 100},
      {"-7", -7},
      {"100.0", 100},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"4294967396", std::nullopt},   // would wrap to 100
      {"-4294967295", std::nullopt},  // would wrap to 1
      {"4294967396.0", std::nullopt},
      {"18446744073709551615", std::nullopt},
      {"-9223372036854775808", std::nullopt},
      {"1e300", std::nullopt},
      {"1.5", std::nullopt},
      {"\"5\"", std::nullopt},
      {"true", std::nullopt},
      {"null", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(jsonInt(nlohmann::json::parse(c.json)), c.read) << c.json;
    EXPECT_EQ(jsonInt(nlohmann::ordered_json::parse(c.json)), c.read) << c.json;
  }
}

}  // namespace
}  // namespace vt
