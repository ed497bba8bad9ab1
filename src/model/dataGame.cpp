/*
 * Fills a game's name, score, moves, letter queue and 7 by 7 board from JSON and writes them back.
 * Loading has two routes: loadFromJson() works on a parsed document and leaves through fatal() at
 * the first bad value it rejects, while loadPlainText() reads simple text in one pass and answers
 * false, without changing the object, when it meets something it does not handle. The file
 * functions wrap the first route, and loadSavedGame() turns its errors into an empty result.
 * toJson() writes the same members that loadFromJson() reads.
 */
#include "model/dataGame.h"

#include <array>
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
  // fatal() does not return: it throws, which loadSavedGame() catches as FatalError. The function
  // therefore needs no value here.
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
  // The size counts bytes, so a character such as an accented e, two bytes in UTF-8, is refused.
  if (!found->is_string() || found->get_ref<const std::string&>().size() != 1) {
    fatal("Bad letter at " + std::to_string(row) + "," + std::to_string(col) + at(path));
  }
  return found->get_ref<const std::string&>()[0];
}

// A reader of plainly written game files: every step either takes its token or fails, and a
// failure sends the text to the full parser.
class PlainReader {
 public:
  // The text is viewed, not copied, and string() hands out views into it, so it must outlive the
  // reader and those views.
  explicit PlainReader(std::string_view text) : text_(text) {}

  bool atEnd() {
    blanks();
    return at_ == text_.size();
  }
  bool take(char c) {
    blanks();
    // On a mismatch only blanks have been passed, so the caller can try another token at the same
    // place.
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  bool word(std::string_view literal) {
    blanks();
    // What follows the literal is not looked at: "truex" passes as true here and fails at the x
    // when the next token is taken.
    if (text_.substr(at_, literal.size()) != literal) return false;
    at_ += literal.size();
    return true;
  }
  // A string of printable ASCII without escapes.
  bool string(std::string_view& out) {
    if (!take('"')) return false;
    const std::size_t begin = at_;
    while (at_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        out = text_.substr(begin, at_ - begin);
        ++at_;
        return true;
      }
      // Refusing the backslash lets the raw bytes stand for the value, with nothing to decode.
      if (c < 0x20 || c >= 0x7F || c == '\\') return false;
      ++at_;
    }
    return false;
  }
  bool letter(char& out) {
    std::string_view text;
    if (!string(text) || text.size() != 1) return false;
    out = text[0];
    return true;
  }
  // 0, or a whole number of at most nine digits without a leading zero, maybe negative.
  bool number(int& out) {
    blanks();
    const bool negative = at_ < text_.size() && text_[at_] == '-';
    if (negative) ++at_;
    const std::size_t begin = at_;
    long long value = 0;
    // Up to ten digits are read so that too long a number is noticed: 1234567890 gives digits 10
    // and fails below, while nine digits fit an int.
    while (at_ < text_.size() && at_ - begin <= 9 && text_[at_] >= '0' && text_[at_] <= '9') {
      value = value * 10 + (text_[at_++] - '0');
    }
    const std::size_t digits = at_ - begin;
    // 007 and -0 are refused. A lone minus stops at digits == 0, before text_[begin] is looked at.
    if (digits == 0 || digits > 9 || (text_[begin] == '0' && (digits > 1 || negative))) {
      return false;
    }
    // 12.5 and 1e3 are valid JSON numbers, so they must fail here rather than be taken as 12 and
    // 1.
    if (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E')) {
      return false;
    }
    out = static_cast<int>(negative ? -value : value);
    return true;
  }
  // Reads an object's members, calling member(key) for each; member reads the value. A key met
  // twice fails, through the seen bits member keeps.
  template <class Member>
  bool object(Member&& member) {
    if (!take('{')) return false;
    // An empty object succeeds without calling member, so callers that need certain keys check
    // their seen bits afterwards.
    if (take('}')) return true;
    do {
      std::string_view key;
      if (!string(key) || !take(':') || !member(key)) return false;
    } while (take(','));
    return take('}');
  }

 private:
  void blanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
      ++at_;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// Takes a key once: false for a key already seen.
bool once(unsigned& seen, unsigned bit) {
  if ((seen & bit) != 0) return false;
  seen |= bit;
  return true;
}

}  // namespace

json readGameFile(const Files& files, Base base, std::string_view path) {
  if (!files.fileExists(path, base)) fatal("No grid at: " + std::string(path));
  const ReadResult read = files.jsonFileRead(path, base);
  if (!read.text) fatal("Error in jsonFile(" + std::string(path) + "): " + read.error);
  // With false as the third argument a syntax error gives a discarded value instead of an
  // exception.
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

// Members the file lacks keep the object's present values, and complete_ is only ever raised, so
// loading a game from scratch calls for a fresh object. An error midway leaves the object partly
// filled.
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
  // A complete value that is not a boolean counts as not complete, whereas a bad score or move
  // count is an error.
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
  // The size must be tested before begin() + GRID_HEIGHT is formed. Extra rows or squares are
  // allowed and ignored.
  if (sgrid == sg->end() || !sgrid->is_array() || sgrid->size() < GRID_HEIGHT ||
      !std::all_of(sgrid->begin(), sgrid->begin() + GRID_HEIGHT, isRow)) {
    fatal("Board is not 7 rows of 7 squares" + at(path));
  }
  for (int row = 1; row <= GRID_HEIGHT; ++row) {
    for (int col = 1; col <= GRID_WIDTH; ++col) {
      // The file counts from 0 and the grid from 1: row 1, column 7 is sgrid[0][6].
      const json& square = (*sgrid)[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)];
      // The square's name goes into an error text only: it is made when one is raised.
      auto where = [&] { return "square " + std::to_string(row) + "," + std::to_string(col); };
      // A square that is no object gives end() twice, so one test covers it and a missing key.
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

// Everything is read into locals and copied over only once the whole text has passed, so a false
// result leaves both the object and numbers untouched. The score goes to numbers, not to score_.
bool DataGame::loadPlainText(std::string_view text, PlainNumbers& numbers) {
  PlainReader in(text);
  struct Square {
    int type = 0;
    int scoring = 0;
    Letter letter;
  };
  std::array<Square, GRID_WIDTH * GRID_HEIGHT> squares;
  std::vector<char> queue;
  PlainNumbers found;
  std::string_view name;
  std::optional<int> moves;
  bool complete = false;
  bool board = false;

  auto square = [&](Square& into) {
    // Bits 1 and 2 mark type and scoring, bit 4 the letter. The closing test of seen & 3 demands
    // the first two and leaves the letter optional: 3 and 7 pass, 5 fails.
    unsigned seen = 0;
    return in.object([&](std::string_view key) {
      if (key == "type") return once(seen, 1) && in.number(into.type);
      if (key == "scoring") return once(seen, 2) && in.number(into.scoring);
      if (key == "letter") {
        char letter = 0;
        if (!once(seen, 4)) return false;
        if (in.word("null")) return true;
        if (!in.letter(letter)) return false;
        into.letter = letter;
        return true;
      }
      return false;
    }) && (seen & 3) == 3;
  };
  auto grid = [&] {
    if (!in.take('[')) return false;
    // Exactly 7 rows of 7 are taken here; an eighth fails, unlike in loadFromJson().
    for (int row = 0; row < GRID_HEIGHT; ++row) {
      if ((row > 0 && !in.take(',')) || !in.take('[')) return false;
      for (int col = 0; col < GRID_WIDTH; ++col) {
        if ((col > 0 && !in.take(',')) || !square(squares[row * GRID_WIDTH + col])) return false;
      }
      if (!in.take(']')) return false;
    }
    return in.take(']');
  };
  auto letters = [&] {
    if (!in.take('[')) return false;
    if (in.take(']')) return true;
    do {
      char letter = 0;
      if (!in.letter(letter)) return false;
      queue.push_back(letter);
    } while (in.take(','));
    return in.take(']');
  };
  auto sg = [&] {
    unsigned seen = 0;
    return in.object([&](std::string_view key) {
      if (key == "letters") return once(seen, 1) && letters();
      if (key == "sgrid") return once(seen, 2) && grid();
      return false;
    }) && seen == 3;
  };
  auto count = [&](std::optional<int>& into) {
    int value = 0;
    // A value already present means the key came twice, so counts need no seen bit.
    if (into || !in.number(value)) return false;
    into = value;
    return true;
  };
  unsigned seen = 0;
  const bool plain = in.object([&](std::string_view key) {
    if (key == "name") return once(seen, 1) && in.string(name);
    if (key == "complete") {
      if (!once(seen, 2)) return false;
      if (in.word("true")) return complete = true;
      return in.word("false");
    }
    if (key == "sg") return once(seen, 4) && (board = sg());
    if (key == "moves") return count(moves);
    if (key == "score") return count(found.score);
    if (key == "level") return count(found.level);
    if (key == "solutions") return count(found.solutions);
    if (key == "hiScore") return count(found.hiScore);
    if (key == "loScore") return count(found.loScore);
    if (key == "quickest") return count(found.quickest);
    return false;
  });
  if (!plain || !in.atEnd() || !board || (moves && (*moves < 0 || *moves > MOST_MOVES))) {
    return false;
  }

  found.named = (seen & 1) != 0;
  if (found.named) name_ = std::string(name);
  if (moves) moves_ = *moves;
  if (complete) complete_ = true;
  letters_ = std::move(queue);
  for (int row = 1; row <= GRID_HEIGHT; ++row) {
    for (int col = 1; col <= GRID_WIDTH; ++col) {
      // Row 2, column 3 is square 1 * 7 + 2 = 9.
      const Square& s = squares[(row - 1) * GRID_WIDTH + (col - 1)];
      grid_.set(row, col, s.type, s.scoring, s.letter);
    }
  }
  numbers = found;
  return true;
}

json DataGame::toJson() const {
  // json::array() keeps an empty queue as [], where a default json would be null and be refused on
  // loading.
  json letters = json::array();
  // A bare char would be stored as a number, so each letter becomes a string of one.
  for (char letter : letters_) letters.push_back(std::string(1, letter));
  json sgrid = json::array();
  for (int row = 1; row <= GRID_HEIGHT; ++row) {
    json cells = json::array();
    for (int col = 1; col <= GRID_WIDTH; ++col) {
      const auto [type, scoring, letter] = grid_.get(row, col);
      json square = {{"type", type}, {"scoring", scoring}};
      // A square without a letter gets no key, which letterOf() reads back as no letter.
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
    // A new object for each call, so a load that fails midway leaves nothing half filled behind.
    DataGame saved;
    saved.loadFromDocFile(files, fileName);
    return saved;
  } catch (const FatalError& error) {
    files.recoverDamaged(fileName, error.what(), outcome);
    return std::nullopt;
  }
}

}  // namespace vt
