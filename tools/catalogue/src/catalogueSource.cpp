/*
 * Reads a tree of text files into journeys, their levels and their games. Directories directly
 * under the root are journeys, those inside them are levels, and the .txt files in a level other
 * than level.txt are games. Each game's text goes through the parser, which first collects all
 * lines and then checks the game as a whole, so keys may come in any order. Malformed input ends
 * in fatal with the file or game key in the message.
 */
#include "catalogueSource.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "base/fatal.h"

namespace vt::catalogue {
namespace fs = std::filesystem;

namespace {

const std::set<std::string> kGameKeys = {"GS",      "EX",   "TUTORIAL", "HINT",
                                         "MESSAGE", "CSEQ", "CSEQDATA"};
const std::set<std::string> kLevelKeys = {"QUOTE", "INSTRUCTION", "CSEQ", "CSEQDATA"};
const std::set<std::string> kJourneyKeys = {"IMAGE", "TEXT", "IMGCOMP",
                                            "IMGGS", "CSEQ", "CSEQDATA"};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fatal("Cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Files are read in binary, so a CRLF ending leaves a '\r' that has to go; otherwise it would end
// up in values and board rows.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

bool skippable(const std::string& line) {
  return line.empty() || line[0] == '#';
}

// Splits at the first colon only, so a value may hold colons itself. Nothing is trimmed: a blank
// after the colon stays in the value.
std::pair<std::string, std::string> splitKey(const std::string& line, const std::string& where) {
  auto colon = line.find(':');
  if (colon == std::string::npos) fatal(where + ": expected KEY:VALUE, got '" + line + "'");
  return {line.substr(0, colon), line.substr(colon + 1)};
}

int toNumber(const std::string& value, const std::string& where) {
  try {
    std::size_t used = 0;
    int n = std::stoi(value, &used);
    // stoi stops at the first character it cannot use, so "12x" would pass as 12 without this
    // test. Text with no number, or one too large for int, throws and reaches the same fatal
    // below.
    if (used == value.size()) return n;
  } catch (const std::exception&) {
  }
  // No return follows, so this function relies on fatal never returning.
  fatal(where + ": '" + value + "' is not a number");
}

Square squareOf(char c, const std::string& where) {
  switch (c) {
    case '#':
      return {kBlack, kNoBonus, '\0'};
    case '.':
      return {kWhite, kNoBonus, '\0'};
    case ':':
      return {kWhite, kDL, '\0'};
    case ';':
      return {kWhite, kTL, '\0'};
    case '+':
      return {kWhite, kDW, '\0'};
    case '*':
      return {kWhite, kTW, '\0'};
    case '!':
      return {kRed, kNoBonus, '\0'};
    case '$':
      return {kBlue, kNoBonus, '\0'};
    default:
      break;
  }
  if (c >= 'A' && c <= 'Z') return {kYellow, kNoBonus, c};
  // A small letter marks a green tile, but the letter is stored as a capital: 'c' gives a green
  // square holding 'C'.
  if (c >= 'a' && c <= 'z') return {kGreen, kNoBonus, static_cast<char>(c - 'a' + 'A')};
  fatal(where + ": unknown square '" + std::string(1, c) + "'");
}

int bonusOf(const std::string& name, const std::string& where) {
  if (name == "DL") return kDL;
  if (name == "DW") return kDW;
  if (name == "TL") return kTL;
  if (name == "TW") return kTW;
  fatal(where + ": unknown bonus '" + name + "'");
}

// A missing file means no parameters and is not an error. Entries keep their file order, repeats
// included. REQUIRE is recognised only when the caller passes a list for it; with nullptr it is
// refused as an unknown key.
Params readParams(const fs::path& file, const std::set<std::string>& allowed,
                  std::vector<Requirement>* requirements) {
  Params params;
  if (!fs::exists(file)) return params;
  const std::string where = file.string();
  for (const std::string& line : lines(readFile(file))) {
    if (skippable(line)) continue;
    auto [key, value] = splitKey(line, where);
    if (requirements != nullptr && key == "REQUIRE") {
      // REQUIRE:<locked level> <required level> <COMP|GS>
      std::istringstream in(value);
      Requirement r;
      if (!(in >> r.level >> r.required >> r.status) || (r.status != "COMP" && r.status != "GS")) {
        fatal(where + ": bad REQUIRE '" + value + "'");
      }
      requirements->push_back(r);
      continue;
    }
    if (!allowed.contains(key)) fatal(where + ": unknown key '" + key + "'");
    params.emplace_back(key, value);
  }
  return params;
}

// directory_iterator gives no fixed order, so sorting makes the result the same on every run. The
// order is that of text, not numbers: "10" comes before "2".
std::vector<fs::path> sortedEntries(const fs::path& dir) {
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(dir)) entries.push_back(entry.path());
  std::sort(entries.begin(), entries.end());
  return entries;
}

}  // namespace

// The first entry wins when a key is repeated. The pointer leads into params, so it must not be
// kept across a change to them.
const std::string* GameSource::param(const std::string& wanted) const {
  for (const auto& [key, value] : params) {
    if (key == wanted) return &value;
  }
  return nullptr;
}

// Joins queue, budget, GS and squares into one string; the name, difficulty and other parameters
// are left out, so changing them does not change it. Queue CAT with budget 5 and no GS starts
// "CAT|5||", the last bar opening the first square.
std::string GameSource::solveInput() const {
  std::string input(queue.begin(), queue.end());
  input += "|";
  input += std::to_string(budget);
  input += "|";
  if (const std::string* gs = param("GS")) input += *gs;
  for (const Square& s : board.squares) {
    input += "|";
    input += std::to_string(s.type);
    input += std::to_string(s.bonus);
    if (s.letter != '\0') input += s.letter;
  }
  return input;
}

GameSource parseGameSource(const std::string& key, const std::string& text) {
  GameSource game;
  game.key = key;
  const std::vector<std::string> all = lines(text);
  std::size_t i = 0;
  bool haveBoard = false;
  // Bonuses wait until all lines are read, because a BONUS line may stand before BOARD, and
  // filling the board overwrites whole squares.
  std::vector<std::pair<std::string, std::string>> bonuses;
  for (; i < all.size(); ++i) {
    const std::string& line = all[i];
    if (skippable(line)) continue;
    if (line == "BOARD") {
      // The last row sits at i + 7 and must exist: with BOARD at index 3 the rows are 4 to 10, so
      // at least 11 lines are needed.
      if (i + kSize >= all.size()) fatal(key + ": the board needs 7 rows");
      for (int row = 1; row <= kSize; ++row) {
        std::string cells;
        // Rows are taken directly, without the skippable test, since '#' here is a black square
        // and not a comment. A blank or comment line among the rows is therefore read as a row.
        // Blanks between squares are dropped.
        for (char c : all.at(i + row)) {
          if (c != ' ') cells += c;
        }
        if (cells.size() != kSize)
          fatal(key + ": board row " + std::to_string(row) + " needs 7 squares");
        for (int col = 1; col <= kSize; ++col)
          game.board.at(row, col) = squareOf(cells[col - 1], key);
      }
      // Steps over the rows just read; the loop's own increment then moves past the last one.
      i += kSize;
      haveBoard = true;
      continue;
    }
    auto [name, value] = splitKey(line, key);
    if (name == "NAME") {
      game.name = value;
    } else if (name == "LEVEL") {
      game.difficulty = toNumber(value, key);
    } else if (name == "QUEUE") {
      for (char c : value) {
        if (c == ' ') continue;
        if ((c < 'A' || c > 'Z') && c != '#')
          fatal(key + ": bad queue letter '" + std::string(1, c) + "'");
        game.queue.push_back(c);
      }
    } else if (name == "BUDGET") {
      game.budget = toNumber(value, key);
    } else if (name == "BONUS") {
      // The value is split a second time: "BONUS:35:DL" arrives as "35:DL" and gives row 3, column
      // 5 and DL.
      auto [square, bonus] = splitKey(value, key);
      bonuses.emplace_back(square, bonus);
    } else if (kGameKeys.contains(name)) {
      game.params.emplace_back(name, value);
    } else {
      fatal(key + ": unknown key '" + name + "'");
    }
  }
  if (!haveBoard) fatal(key + ": no BOARD");
  if (game.name.empty()) fatal(key + ": no NAME");
  const std::string* gs = game.param("GS");
  const bool tutorial = gs && *gs == "TUT";
  if (tutorial && game.difficulty <= 0) fatal(key + ": a tutorial game needs its LEVEL");
  if (game.queue.empty()) fatal(key + ": no QUEUE");
  for (const auto& [square, bonus] : bonuses) {
    if (square.size() != 2 || square[0] < '1' || square[0] > '7' || square[1] < '1' ||
        square[1] > '7') {
      fatal(key + ": bad BONUS square '" + square + "'");
    }
    Square& s = game.board.at(square[0] - '0', square[1] - '0');
    // Red and blue squares pass, and this is the only way to give them a bonus, as their board
    // characters carry none. On a white square the new bonus replaces the one from the board.
    if (s.type == kYellow || s.type == kGreen || s.type == kBlack) {
      fatal(key + ": BONUS on a square that takes no tile");
    }
    s.bonus = bonusOf(bonus, key);
  }
  bool start = false;
  bool end = false;
  for (const Square& s : game.board.squares) {
    start = start || s.type == kRed;
    end = end || s.type == kBlue;
  }
  bool yellow = false;
  for (const Square& s : game.board.squares) yellow = yellow || s.type == kYellow;
  // A yellow tile can stand in for the red start square, but nothing replaces the blue end square.
  if (!start && !yellow) fatal(key + ": the board has no red start square and no yellow tile");
  if (!end) fatal(key + ": the board has no blue end square");
  return game;
}

std::vector<JourneySource> readCatalogueSources(const fs::path& root) {
  std::vector<JourneySource> journeys;
  for (const fs::path& jdir : sortedEntries(root)) {
    if (!fs::is_directory(jdir)) continue;
    JourneySource journey;
    journey.key = jdir.filename().string();
    journey.params = readParams(jdir / "journey.txt", kJourneyKeys, &journey.requirements);
    for (const fs::path& ldir : sortedEntries(jdir)) {
      // Skips plain files beside the level directories, such as journey.txt, which has been read
      // above.
      if (!fs::is_directory(ldir)) continue;
      LevelSource level;
      level.key = ldir.filename().string();
      level.params = readParams(ldir / "level.txt", kLevelKeys, nullptr);
      for (const fs::path& file : sortedEntries(ldir)) {
        const std::string name = file.filename().string();
        if (name == "level.txt" || file.extension() != ".txt") continue;
        GameSource game = parseGameSource(file.stem().string(), readFile(file));
        // The parser sees only a key and text, so the path is filled in here.
        game.file = file;
        level.games.push_back(std::move(game));
      }
      journey.levels.push_back(std::move(level));
    }
    journeys.push_back(std::move(journey));
  }
  return journeys;
}

}  // namespace vt::catalogue
