// The game file: a record that loads writes out as one that loads back the same.
#include <nlohmann/json.hpp>

#include "base/fatal.h"
#include "fuzz_support.h"
#include "model/dataGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json decoded = nlohmann::json::parse(data, data + size, nullptr, false);
  if (decoded.is_discarded()) return 0;
  vt::DataGame game;
  try {
    game.loadFromJson(decoded, "fuzz");
  } catch (const vt::FatalError&) {
    return 0;
  }
  vt::DataGame again;
  try {
    again.loadFromJson(nlohmann::json::parse(game.toJson().dump(
                           -1, ' ', false, nlohmann::json::error_handler_t::replace)),
                       "again");
  } catch (const vt::FatalError&) {
    vt::fuzz::finding("a loaded game file does not load again once written");
  }
  if (!(again == game)) vt::fuzz::finding("a written game file reads back different");
  return 0;
}
