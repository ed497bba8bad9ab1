// The shipped word list and every text a player meets: no word is offensive by the maintained
// offensive-words list or our own additions (read from the word-list tool's sources themselves),
// no shipped word is an entry the tool leaves out as no word, and both British and American
// spellings are accepted.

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

bool isLowerWord(const std::string& w) {
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The entries of one of the tool's lists: one per line, "#" starts a comment.
std::set<std::string> listEntries(const fs::path& file) {
  std::set<std::string> entries;
  std::istringstream in(readAll(file));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word;
    if (words >> word) entries.insert(word);
  }
  return entries;
}

// Every offensive word: the maintained list's single words and our additions, each with its
// plurals (+s; +es after s, x, z, ch, sh and o; a y after a consonant to ies).
std::set<std::string> offensiveWords() {
  std::set<std::string> base = listEntries(kWordlistTool / "offensive.txt");
  const nlohmann::json source =
      nlohmann::json::parse(readAll(kWordlistTool / "node_modules/naughty-words/en.json"));
  EXPECT_GT(source.size(), 300u) << "the maintained list is missing or cut short";
  for (const auto& entry : source) {
    const std::string word = lower(entry.get<std::string>());
    if (isLowerWord(word)) base.insert(word);
  }
  std::set<std::string> all = base;
  for (const std::string& w : base) {
    all.insert(w + "s");
    if (std::string("sxzo").find(w.back()) != std::string::npos || w.ends_with("ch") ||
        w.ends_with("sh")) {
      all.insert(w + "es");
    }
    if (w.size() > 1 && w.back() == 'y' &&
        std::string("aeiou").find(w[w.size() - 2]) == std::string::npos) {
      all.insert(w.substr(0, w.size() - 1) + "ies");
    }
  }
  return all;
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
    offensive_ = new std::set<std::string>(offensiveWords());
    words_ = new std::set<std::string>();
    for (const std::string& w : shippedWords()) words_->insert(w);
  }
  static void TearDownTestSuite() {
    delete offensive_;
    delete words_;
  }
  static inline std::set<std::string>* offensive_ = nullptr;
  static inline std::set<std::string>* words_ = nullptr;
};

TEST_F(WordList, NoShippedWordIsOffensiveOrLeftOutAsNoWord) {
  const std::set<std::string> noWords = listEntries(kWordlistTool / "exclusions.txt");
  ASSERT_GT(words_->size(), 30000u);
  for (const std::string& word : *words_) {
    const std::string w = lower(word);
    EXPECT_FALSE(offensive_->contains(w)) << word << " is offensive";
    EXPECT_FALSE(noWords.contains(w)) << word << " is left out as no word";
  }
}

TEST_F(WordList, EveryWordOfAnExampleOrAStartingBoardIsAShippedWordAndNotOffensive) {
  int boards = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kResources / "data/GRIDS")) {
    if (!entry.is_directory() || !fs::exists(entry.path() / "x.txt")) continue;
    // One game: its starting board and its examples.
    std::vector<std::string> startWords;
    std::vector<fs::path> examples;
    for (const auto& file : fs::directory_iterator(entry.path())) {
      const std::string name = file.path().filename().string();
      if (name.starts_with("sol_")) examples.push_back(file.path());
      if (!name.ends_with("_sol") && !name.ends_with("_nocalc")) continue;
      const nlohmann::json main = nlohmann::json::parse(readAll(file.path()), nullptr, false);
      ASSERT_FALSE(main.is_discarded()) << file.path();
      startWords = boardWords(main.at("sg").at("sgrid"));
      ++boards;
    }
    for (const std::string& w : startWords) {
      EXPECT_FALSE(offensive_->contains(w)) << entry.path() << " starts with " << w;
    }
    for (const fs::path& example : examples) {
      const nlohmann::json file = nlohmann::json::parse(readAll(example), nullptr, false);
      ASSERT_FALSE(file.is_discarded()) << example;
      ++boards;
      for (const std::string& w : boardWords(file.at("sg").at("sgrid"))) {
        EXPECT_FALSE(offensive_->contains(w)) << example << " shows " << w;
        // Tiles of the starting board may stand together without spelling a word; every other
        // run of letters on a finished board is a word the player formed.
        if (std::find(startWords.begin(), startWords.end(), w) != startWords.end()) continue;
        std::string upper = w;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_TRUE(words_->contains(upper)) << example << " shows " << w;
      }
    }
  }
  EXPECT_GE(boards, 120);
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
