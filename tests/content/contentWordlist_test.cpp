// The shipped word list and every text a player meets, judged by the word-list tool's own lists
// and rules: no word is offensive (the maintained offensive-words list and our additions, each
// word with its family, less the allow-list), no shipped word is an entry the tool leaves out as
// no word, no board the game hands out shows a word kept off such boards, and both British and
// American spellings are accepted.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../tools/wordlist/wordPolicy.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

const fs::path kWordlistTool = fs::path(VT_SOURCE_DIR) / "tools/wordlist";
const fs::path kResources = VT_SOURCE_RESOURCES;

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot read " << file;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::string> shippedWords() {
  std::vector<std::string> words;
  std::istringstream in(readAll(kResources / "dict/quorvel.txt"));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) words.push_back(line);
  }
  return words;
}

// The words a board shows: runs of two or more letters along its rows and columns.
std::vector<std::string> boardWords(const nlohmann::json& sgrid) {
  char letters[7][7] = {};
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) {
      const auto& square = sgrid.at(r).at(c);
      if (square.contains("letter")) {
        const std::string l = square.at("letter").get<std::string>();
        if (l.size() == 1 && std::isalpha(static_cast<unsigned char>(l[0]))) letters[r][c] = l[0];
      }
    }
  }
  std::vector<std::string> words;
  for (int line = 0; line < 7; ++line) {
    for (bool across : {true, false}) {
      std::string run;
      for (int i = 0; i <= 7; ++i) {
        const char l = i < 7 ? (across ? letters[line][i] : letters[i][line]) : '\0';
        if (l != '\0') {
          run += l;
          continue;
        }
        if (run.size() >= 2) words.push_back(lower(run));
        run.clear();
      }
    }
  }
  return words;
}

// The words of a text: runs of letters.
std::vector<std::string> textWords(const std::string& text) {
  std::vector<std::string> words;
  std::string run;
  for (char c : text + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      run += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else {
      if (!run.empty()) words.push_back(run);
      run.clear();
    }
  }
  return words;
}

class WordList : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    policy_ = new wordpolicy::WordPolicy(wordpolicy::readWordPolicy(kWordlistTool));
    offensive_ = &policy_->blocked;
    words_ = new std::set<std::string>();
    for (const std::string& w : shippedWords()) words_->insert(w);
  }
  static void TearDownTestSuite() {
    delete policy_;
    delete words_;
  }
  static inline wordpolicy::WordPolicy* policy_ = nullptr;
  static inline const std::set<std::string>* offensive_ = nullptr;
  static inline std::set<std::string>* words_ = nullptr;
};

TEST_F(WordList, NoShippedWordIsOffensiveOrLeftOutAsNoWord) {
  const std::set<std::string>& noWords = policy_->noWords;
  ASSERT_GT(offensive_->size(), 1000u) << "the maintained list is missing or cut short";
  ASSERT_GT(words_->size(), 30000u);
  for (const std::string& word : *words_) {
    const std::string w = lower(word);
    EXPECT_FALSE(offensive_->contains(w)) << word << " is offensive";
    EXPECT_FALSE(noWords.contains(w)) << word << " is left out as no word";
  }
}

TEST_F(WordList, EveryBoardHandedOutShowsOnlyShippedWordsKeptOnBoards) {
  int boards = 0;
  const auto checkBoard = [&](const fs::path& file) {
    const nlohmann::json board = nlohmann::json::parse(readAll(file), nullptr, false);
    ASSERT_FALSE(board.is_discarded()) << file;
    ++boards;
    for (const std::string& w : boardWords(board.at("sg").at("sgrid"))) {
      std::string upper = w;
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      EXPECT_TRUE(words_->contains(upper)) << file << " shows " << w << ", no word of the list";
      EXPECT_TRUE(policy_->isShown(w)) << file << " shows " << w;
    }
  };
  for (const auto& entry : fs::recursive_directory_iterator(kResources / "data/GRIDS")) {
    if (!entry.is_regular_file() || !fs::exists(entry.path().parent_path() / "x.txt")) continue;
    // A game's starting board (its main file) and its examples.
    const std::string name = entry.path().filename().string();
    if (name.starts_with("sol_") || name.ends_with("_sol") || name.ends_with("_nocalc")) {
      checkBoard(entry.path());
    }
  }
  EXPECT_GE(boards, 120);
}

// The word families: a removed word takes its forms with it, an allowed word brings its forms
// back, spelling look-alikes of offensive words stay, and crude words stay off handed-out boards.
TEST_F(WordList, FiltersByWordFamily) {
  struct Case {
    const char* word;
    bool inList;
    bool shown;
  };
  const Case cases[] = {
      {"SEXIER", false, false},  {"RAPED", false, false},   {"SMUTTY", false, false},
      {"WILLIES", false, false}, {"PIMPING", false, false}, {"SISSIES", false, false},
      {"NIGGAZ", false, false},  {"PERVERT", false, false}, {"SEXTANT", true, true},
      {"ESCORT", true, true},    {"ESCORTS", true, true},   {"EUNUCH", true, true},
      {"SKEET", true, true},     {"SCAT", true, true},      {"SUCK", true, false},
      {"SUCKED", true, false},   {"GROPE", true, false},    {"SNATCH", true, false},
      {"SPICY", true, true},     {"SPICED", true, true},    {"BUTTER", true, true},
      {"NOBLY", true, true},     {"SHATTER", true, true},   {"PEER", true, true},
      {"APP", true, true},       {"APPS", true, true},      {"FART", true, false},
      {"FARTED", true, false},   {"POOP", true, false},     {"POO", true, false},
      {"PEE", true, false},      {"PEED", true, false},     {"SLAG", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(words_->contains(c.word), c.inList) << c.word;
    EXPECT_EQ(policy_->isShown(lower(c.word)), c.shown) << c.word;
  }
}

TEST_F(WordList, InstructionPagesAndCatalogueTextsUseNoOffensiveWord) {
  int texts = 0;
  const auto check = [&](const fs::path& dir, auto wanted) {
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file() || !wanted(entry.path().filename().string())) continue;
      ++texts;
      for (const std::string& w : textWords(readAll(entry.path()))) {
        EXPECT_FALSE(offensive_->contains(w)) << entry.path() << " says " << w;
      }
    }
  };
  check(kResources / "data/INSTRUCTIONS", [](const std::string&) { return true; });
  check(kResources / "data/GRIDS",
        [](const std::string& n) { return n == "j.txt" || n == "d.txt" || n == "x.txt"; });
  EXPECT_GT(texts, 60);
}

TEST_F(WordList, AcceptsBothSpellingsAndNoAbbreviations) {
  for (const char* w :
       {"COLOUR", "COLOR", "CENTRE",  "CENTER",  "GREY",    "GRAY",    "HONOUR", "HONOR",
        "FAVOUR", "FAVOR", "THEATRE", "THEATER", "FIBRE",   "FIBER",   "PLOUGH", "PLOW",
        "MOULD",  "MOLD",  "ODOUR",   "ODOR",    "CATALOG", "JEWELRY", "DIALED", "DIALLED",
        "DONUT",  "AXE",   "AX",      "OK",      "ZEN"}) {
    EXPECT_TRUE(words_->contains(w)) << w;
  }
  for (const char* w : {"CSCH", "SECH", "SINH", "TANH", "COTH", "PWN", "PWNS"}) {
    EXPECT_FALSE(words_->contains(w)) << w;
  }
}

}  // namespace
}  // namespace vt
