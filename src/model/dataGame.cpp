#include "model/dataGame.h"

#include <cmath>

#include "base/fatal.h"
#include "foundation/jsonNumbers.h"
#include "foundation/textUtils.h"

namespace vt {

using namespace constants;

namespace {

using nlohmann::json;

std::string at(std::string_view path) {
  return " in game file " + std::string(path);
}

int wholeNumber(const json& value, const std::string& what, std::string_view path) {
  if (const auto number = jsonInt(value)) return *number;
  fatal("Bad " + what + at(path));
}

// A count of the game: a whole number from 0 to most.
int countOf(const json& value, const std::string& what, int most, std::string_view path) {
  const int number = wholeNumber(value, what, path);
  if (number < 0 || number > most) {
    fatal("Bad " + what + at(path) + ": " + std::to_string(number) + " is outside 0 to " +
          std::to_string(most));
  }
  return number;
}

// A square's letter: a JSON string of one byte, or null or no key for no letter.
Letter letterOf(const json& square, int row, int col, std::string_view path) {
  const auto found = square.find("letter");
  if (found == square.end() || found->is_null()) return std::nullopt;
  if (!found->is_string() || found->get_ref<const std::string&>().size() != 1) {
    fatal("Bad letter at " + std::to_string(row) + "," + std::to_string(col) + at(path));
  }
  return found->get_ref<const std::string&>()[0];
}

}  // namespace

json readGameFile(const Files& files, Base base, std::string_view path) {
  if (!files.fileExists(path, base)) fatal("No grid at: " + std::string(path));
  const ReadResult read = files.jsonFileRead(path, base);
  if (!read.text) fatal("Error in jsonFile(" + std::string(path) + "): " + read.error);
  json decoded = json::parse(*read.text, nullptr, false);
  if (decoded.is_discarded()) {
    fatal("Error in json.decode(" + controlsAsBlanks(*read.text) + "): " + std::string(path) +
          " is not JSON");
  }
  return decoded;
}

bool DataGame::loadFromResFile(const Files& files, std::string_view path) {
  loadFromJson(readGameFile(files, Base::resource, path), path);
  return true;
}

bool DataGame::loadFromDocFile(const Files& files, std::string_view fileName) {
  loadFromJson(readGameFile(files, Base::documents, fileName), fileName);
  return true;
}

void DataGame::loadFromJson(const json& game, std::string_view path) {
  if (!game.is_object()) fatal("No game object" + at(path));
  if (const auto name = game.find("name"); name != game.end()) {
    if (!name->is_string()) fatal("Bad name" + at(path));
    name_ = name->get<std::string>();
  }
  if (const auto score = game.find("score"); score != game.end()) {
    score_ = countOf(*score, "score", MOST_SCORE, path);
  }
  if (const auto moves = game.find("moves"); moves != game.end()) {
    moves_ = countOf(*moves, "moves", MOST_MOVES, path);
  }
  if (const auto complete = game.find("complete");
      complete != game.end() && complete->is_boolean() && complete->get<bool>()) {
    complete_ = true;
  }

  const auto sg = game.find("sg");
  if (sg == game.end() || !sg->is_object()) fatal("No board (sg)" + at(path));
  const auto letters = sg->find("letters");
  if (letters == sg->end() || !letters->is_array()) fatal("No letter queue" + at(path));
  std::vector<char> queue;
  for (const json& letter : *letters) {
    if (!letter.is_string() || letter.get_ref<const std::string&>().size() != 1) {
      fatal("Bad letter queue" + at(path));
    }
    queue.push_back(letter.get_ref<const std::string&>()[0]);
  }
  letters_ = std::move(queue);

  const auto sgrid = sg->find("sgrid");
  auto isRow = [](const json& row) { return row.is_array() && row.size() >= GRID_WIDTH; };
  if (sgrid == sg->end() || !sgrid->is_array() || sgrid->size() < GRID_HEIGHT ||
      !std::all_of(sgrid->begin(), sgrid->begin() + GRID_HEIGHT, isRow)) {
    fatal("Board is not 7 rows of 7 squares" + at(path));
  }
  for (int row = 1; row <= GRID_HEIGHT; ++row) {
    for (int col = 1; col <= GRID_WIDTH; ++col) {
      const json& square = (*sgrid)[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)];
      // The square's name goes into an error text only: it is made when one is raised.
      auto where = [&] { return "square " + std::to_string(row) + "," + std::to_string(col); };
      const auto type = square.is_object() ? square.find("type") : square.end();
      const auto scoring = square.is_object() ? square.find("scoring") : square.end();
      if (type == square.end() || scoring == square.end()) fatal("Bad " + where() + at(path));
      const auto number = [&](const json& value, const char* what) {
        if (const auto whole = jsonInt(value)) return *whole;
        fatal("Bad " + where() + " " + what + at(path));
      };
      grid_.set(row, col, number(*type, "type"), number(*scoring, "scoring"),
                letterOf(square, row, col, path));
    }
  }
}

json DataGame::toJson() const {
  json letters = json::array();
  for (char letter : letters_) letters.push_back(std::string(1, letter));
  json sgrid = json::array();
  for (int row = 1; row <= GRID_HEIGHT; ++row) {
    json cells = json::array();
    for (int col = 1; col <= GRID_WIDTH; ++col) {
      const auto [type, scoring, letter] = grid_.get(row, col);
      json square = {{"type", type}, {"scoring", scoring}};
      if (letter) square["letter"] = std::string(1, *letter);
      cells.push_back(std::move(square));
    }
    sgrid.push_back(std::move(cells));
  }
  return json{{"name", name_},
              {"score", score_},
              {"moves", moves_},
              {"complete", complete_},
              {"sg", {{"letters", std::move(letters)}, {"sgrid", std::move(sgrid)}}}};
}

void DataGame::writeToFile(const Files& files, std::string_view fileName) const {
  if (fileName.empty()) fatal("No filename");
  files.jsonStructWrite(fileName, Base::documents, toJson());
}

std::optional<DataGame> loadSavedGame(const Files& files, std::string_view fileName,
                                      std::string_view outcome) {
  if (fileName.empty() || !files.fileExists(fileName, Base::documents)) return std::nullopt;
  try {
    DataGame saved;
    saved.loadFromDocFile(files, fileName);
    return saved;
  } catch (const FatalError& error) {
    files.recoverDamaged(fileName, error.what(), outcome);
    return std::nullopt;
  }
}

}  // namespace vt
