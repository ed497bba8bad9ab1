// The game file: a record that loads writes out as one that loads back the same; and a text the
// plain reader takes loads through the full parser to the same record and numbers.
#include <nlohmann/json.hpp>

#include "base/fatal.h"
#include "foundation/files.h"
#include "foundation/jsonNumbers.h"
#include "fuzz_support.h"
#include "model/dataGame.h"

namespace {

// What the full path reads of a number beside the record: absent, or a whole number.
bool sameNumber(const nlohmann::json& game, const char* key, const std::optional<int>& plain) {
  const auto found = game.find(key);
  if (found == game.end()) return !plain;
  return plain && vt::jsonInt(*found) == plain;
}

void checkPlainReader(std::string_view text) {
  vt::DataGame plain;
  vt::DataGame::PlainNumbers numbers;
  if (!plain.loadPlainText(text, numbers)) {
    if (!(plain == vt::DataGame())) vt::fuzz::finding("a refused plain text changed the record");
    return;
  }
  nlohmann::json game = vt::parseJsonText(text);
  if (!game.is_object()) return vt::fuzz::finding("the plain reader took a text that is no object");
  if (numbers.named != game.contains("name") || !sameNumber(game, "score", numbers.score) ||
      !sameNumber(game, "level", numbers.level) ||
      !sameNumber(game, "solutions", numbers.solutions) ||
      !sameNumber(game, "hiScore", numbers.hiScore) ||
      !sameNumber(game, "loScore", numbers.loScore) ||
      !sameNumber(game, "quickest", numbers.quickest)) {
    vt::fuzz::finding("the plain reader's numbers differ from the full parser's");
  }
  game.erase("score");
  vt::DataGame full;
  try {
    full.loadFromJson(game, "fuzz");
  } catch (const vt::FatalError&) {
    return vt::fuzz::finding("the plain reader took a record the full path refuses");
  }
  if (!(full == plain)) vt::fuzz::finding("the plain reader and the full path load differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkPlainReader(vt::fuzz::asText(data, size));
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
