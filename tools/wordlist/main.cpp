// Makes the game's word list from Debian's scowl lists, leaving out what is not a word and every
// offensive word; README.md says how and from what.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "wordPolicy.h"

namespace {

namespace fs = std::filesystem;
using vt::wordpolicy::WordPolicy;

constexpr int SIZES[] = {10, 20, 35, 40, 50, 55, 60, 70};
// The common words, the British and the American spellings, and the spelling variants that
// scowl counts as generally accepted (levels 1 and 2, as Debian's wbritish and wamerican take).
constexpr const char* KINDS[] = {
    "english-words",   "british-words",           "american-words",         "variant_1-words",
    "variant_2-words", "british_variant_1-words", "british_variant_2-words"};
// Both bounds are included, and they hold for the hand-made additions as well as for the scowl
// lists.
constexpr std::size_t SHORTEST = 2;
constexpr std::size_t LONGEST = 7;

bool isPlayable(const std::string& entry) {
  return entry.size() >= SHORTEST && entry.size() <= LONGEST && vt::wordpolicy::isLowerWord(entry);
}

std::string withoutLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  return line;
}

// Holds for a to z only, since it shifts each character by a fixed distance; callers pass only
// words that isPlayable has accepted.
std::string upper(std::string word) {
  std::transform(word.begin(), word.end(), word.begin(),
                 [](char c) { return static_cast<char>(c - 'a' + 'A'); });
  return word;
}

// Reads each kind at each size, 7 x 8 = 56 files named like "english-words.10", and stops if one
// cannot be opened. The set merges words that occur in several lists and keeps them in
// alphabetical order, which is the order of the output.
std::set<std::string> readWords(const fs::path& scowl, const WordPolicy& policy) {
  std::set<std::string> words;
  for (const char* kind : KINDS) {
    for (int size : SIZES) {
      const auto path = scowl / (std::string(kind) + "." + std::to_string(size));
      std::ifstream in(path);
      if (!in) throw std::runtime_error("cannot read " + path.string());
      for (std::string line; std::getline(in, line);) {
        line = withoutLineEnd(line);
        // The policy's sets hold lower-case words, so the tests come before the change to upper
        // case.
        if (!isPlayable(line) || policy.isBlocked(line) || policy.noWords.contains(line)) continue;
        words.insert(upper(line));
      }
    }
  }
  // No policy test is needed here: readWordPolicy has already thrown if an addition is blocked or
  // excluded. One of the wrong length is skipped silently.
  for (const std::string& word : policy.additions) {
    if (isPlayable(word)) words.insert(upper(word));
  }
  return words;
}

// Writes beside the target and renames at the end, so a failed write leaves an earlier list as it
// was. The inner block closes the file before the rename, and the flush brings out buffered write
// errors while they can still be checked.
void writeWords(const fs::path& out, const std::set<std::string>& words) {
  const auto temp = out.string() + ".tmp";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    for (const std::string& word : words) file << word << '\n';
    file.flush();
    if (!file) throw std::runtime_error("cannot write " + temp);
  }
  fs::rename(temp, out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: vt_wordlist SCOWL_DIR WORDLIST_DIR OUTPUT_FILE\n"
                 "  SCOWL_DIR     scowl's lists (/usr/share/dict/scowl)\n"
                 "  WORDLIST_DIR  tools/wordlist: exclusions.txt, offensive.txt, allowed.txt,\n"
                 "                unshown.txt, additions.txt\n"
                 "                and the offensive-words package under node_modules\n";
    return 2;
  }
  try {
    // The policy and all lists are read before the output is touched. A failure in either step is
    // reported below and exits with 1, while wrong usage exits with 2.
    const auto words = readWords(argv[1], vt::wordpolicy::readWordPolicy(argv[2]));
    writeWords(argv[3], words);
    std::cout << words.size() << " words written to " << argv[3] << "\n";
  } catch (const std::exception& error) {
    std::cerr << "vt_wordlist: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
