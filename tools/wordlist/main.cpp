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

namespace {

namespace fs = std::filesystem;

constexpr int SIZES[] = {10, 20, 35, 40, 50, 55, 60, 70};
// The common words, the British and the American spellings, and the spelling variants that
// scowl counts as generally accepted (levels 1 and 2, as Debian's wbritish and wamerican take).
constexpr const char* KINDS[] = {
    "english-words",   "british-words",           "american-words",         "variant_1-words",
    "variant_2-words", "british_variant_1-words", "british_variant_2-words"};
constexpr std::size_t SHORTEST = 2;
constexpr std::size_t LONGEST = 7;
constexpr const char* OFFENSIVE_SOURCE = "node_modules/naughty-words/en.json";

bool isLowerWord(const std::string& entry) {
  return !entry.empty() &&
         std::all_of(entry.begin(), entry.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool isPlayable(const std::string& entry) {
  return entry.size() >= SHORTEST && entry.size() <= LONGEST && isLowerWord(entry);
}

std::string withoutLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  return line;
}

// One entry per line; "#" starts a comment, also after an entry; blanks around it are dropped.
std::set<std::string> readEntries(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::set<std::string> entries;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    line = withoutLineEnd(line);
    line = line.substr(0, line.find('#'));
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    line = line.substr(first, line.find_last_not_of(" \t") + 1 - first);
    if (!isLowerWord(line)) {
      throw std::runtime_error(path.string() + ":" + std::to_string(number) +
                               ": not one lower-case word: " + line);
    }
    entries.insert(line);
  }
  return entries;
}

// The maintained list's single words (its phrases name no single word to leave out).
std::set<std::string> readOffensiveSource(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string() + " (run npm ci there)");
  const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
  if (!list.is_array()) throw std::runtime_error(path.string() + " is not a JSON list");
  std::set<std::string> words;
  for (const auto& entry : list) {
    if (!entry.is_string()) continue;
    std::string word = entry.get<std::string>();
    std::transform(word.begin(), word.end(), word.begin(), [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    if (isLowerWord(word)) words.insert(word);
  }
  return words;
}

bool isVowel(char c) {
  return std::string_view("aeiou").find(c) != std::string_view::npos;
}

// An offensive word takes its plurals with it: +s; +es after s, x, z, ch, sh and o; a y after a
// consonant to ies. (A plain +es would also take innocent words: spic to spices, butt to buttes.)
std::set<std::string> withPlurals(const std::set<std::string>& words) {
  std::set<std::string> out = words;
  for (const std::string& w : words) {
    out.insert(w + "s");
    const char last = w.back();
    if (last == 's' || last == 'x' || last == 'z' || last == 'o' || w.ends_with("ch") ||
        w.ends_with("sh")) {
      out.insert(w + "es");
    }
    if (w.size() > 1 && last == 'y' && !isVowel(w[w.size() - 2])) {
      out.insert(w.substr(0, w.size() - 1) + "ies");
    }
  }
  return out;
}

struct Sources {
  std::set<std::string> excluded;   // not words, and offensive words
  std::set<std::string> additions;  // words the scowl lists miss
};

Sources readSources(const fs::path& dir) {
  std::set<std::string> offensive = readOffensiveSource(dir / OFFENSIVE_SOURCE);
  offensive.merge(readEntries(dir / "offensive.txt"));
  Sources s;
  s.excluded = withPlurals(offensive);
  s.excluded.merge(readEntries(dir / "exclusions.txt"));
  s.additions = readEntries(dir / "additions.txt");
  for (const std::string& word : s.additions) {
    if (s.excluded.count(word) != 0)
      throw std::runtime_error("additions.txt adds the excluded " + word);
  }
  return s;
}

std::string upper(std::string word) {
  std::transform(word.begin(), word.end(), word.begin(),
                 [](char c) { return static_cast<char>(c - 'a' + 'A'); });
  return word;
}

std::set<std::string> readWords(const fs::path& scowl, const Sources& sources) {
  std::set<std::string> words;
  for (const char* kind : KINDS) {
    for (int size : SIZES) {
      const auto path = scowl / (std::string(kind) + "." + std::to_string(size));
      std::ifstream in(path);
      if (!in) throw std::runtime_error("cannot read " + path.string());
      for (std::string line; std::getline(in, line);) {
        line = withoutLineEnd(line);
        if (!isPlayable(line) || sources.excluded.count(line) != 0) continue;
        words.insert(upper(line));
      }
    }
  }
  for (const std::string& word : sources.additions) {
    if (isPlayable(word)) words.insert(upper(word));
  }
  return words;
}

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
                 "  WORDLIST_DIR  tools/wordlist: exclusions.txt, offensive.txt, additions.txt\n"
                 "                and the offensive-words package under node_modules\n";
    return 2;
  }
  try {
    const auto words = readWords(argv[1], readSources(argv[2]));
    writeWords(argv[3], words);
    std::cout << words.size() << " words written to " << argv[3] << "\n";
  } catch (const std::exception& error) {
    std::cerr << "vt_wordlist: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
