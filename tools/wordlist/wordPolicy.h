#pragma once
// Which words the game leaves out and which words a board it hands out may show, read from the
// word-list tool's own lists (see README.md here). Header only, so that the word-list tool, the
// catalogue tool and the content test judge words by one rule without linking one another.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vt::wordpolicy {

inline bool isLowerWord(std::string_view entry) {
  return !entry.empty() &&
         std::all_of(entry.begin(), entry.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

inline std::string lowerCase(std::string word) {
  for (char& c : word) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return word;
}

// One lower-case entry per line; "#" starts a comment, also after an entry; blanks around it are
// dropped. Anything else stops with an error naming the line.
inline std::set<std::string> readEntries(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::set<std::string> entries;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    line = line.substr(0, line.find('#'));
    const auto first = line.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) continue;
    line = line.substr(first, line.find_last_not_of(" \t\r\n") + 1 - first);
    if (!isLowerWord(line)) {
      throw std::runtime_error(path.string() + ":" + std::to_string(number) +
                               ": not one lower-case word: " + line);
    }
    entries.insert(line);
  }
  return entries;
}

// The single words of the maintained offensive-words list (its phrases name no single word).
inline std::set<std::string> readMaintainedList(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string() + " (run npm ci there)");
  const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
  if (!list.is_array()) throw std::runtime_error(path.string() + " is not a JSON list");
  std::set<std::string> words;
  for (const auto& entry : list) {
    if (!entry.is_string()) continue;
    std::string word = lowerCase(entry.get<std::string>());
    if (isLowerWord(word)) words.insert(word);
  }
  return words;
}

inline bool isVowel(char c) {
  return std::string_view("aeiou").find(c) != std::string_view::npos;
}

// A word with its inflections and derived forms, as English spelling makes them: plurals (+s; +es
// after s, x, z, ch, sh and o; a y after a consonant to ies), past tense, -ing, agent noun,
// comparative and superlative, -y, -ish, -ly and -ness adjectives and adverbs, with a final e
// dropped, a final consonant doubled after a single vowel, and a final c taking a k. Spelling
// rules overreach (spic to spicy, butt to butter); the allow-list brings such words back.
inline std::set<std::string> family(const std::string& w) {
  std::set<std::string> f{w, w + "s"};
  const std::size_t n = w.size();
  const char last = w.back();
  if (std::string_view("sxzo").find(last) != std::string_view::npos || w.ends_with("ch") ||
      w.ends_with("sh")) {
    f.insert(w + "es");
  }
  const auto fromY = [&f](const std::string& stem) {
    for (const char* s : {"ies", "ied", "ier", "iers", "iest", "ily", "iness"}) f.insert(stem + s);
  };
  if (n > 1 && last == 'y' && !isVowel(w[n - 2])) {
    fromY(w.substr(0, n - 1));
    f.insert(w + "ing");
    return f;
  }
  const bool doubles = n >= 3 && !isVowel(last) &&
                       std::string_view("wxy").find(last) == std::string_view::npos &&
                       isVowel(w[n - 2]) && !isVowel(w[n - 3]);
  for (const std::string s : {"ed", "ing", "ings", "er", "ers", "est", "y", "ish", "ly", "ness"}) {
    const bool vowelSuffix = isVowel(s[0]) || s[0] == 'y';
    std::string stem = w;
    if (last == 'e' && vowelSuffix) {
      if (w.ends_with("ee")) {
        // pee to peed and peeing, but never to peer
        if (s == "ed") f.insert(w + "d");
        if (s.starts_with("ing")) f.insert(w + s);
        continue;
      }
      stem = w.substr(0, n - 1);
    }
    f.insert(stem + s);
    if (s == "y") fromY(stem);
    if (doubles && vowelSuffix) {
      f.insert(stem + last + s);
      if (s == "y") fromY(stem + last);
    }
    if (last == 'c' && vowelSuffix) f.insert(stem + "k" + s);
  }
  return f;
}

inline std::set<std::string> families(const std::set<std::string>& words) {
  std::set<std::string> out;
  for (const std::string& w : words) out.merge(family(w));
  return out;
}

// The lists of tools/wordlist and what follows from them.
struct WordPolicy {
  std::set<std::string> blocked;    // never a word of the game: offensive words with their families
  std::set<std::string> unshown;    // never on a board the game hands out: blocked, and crude words
  std::set<std::string> noWords;    // entries of the scowl lists that are not words
  std::set<std::string> additions;  // words the scowl lists miss
  std::set<std::string> allowed;    // allow-list entries, each brought back with its family

  bool isBlocked(const std::string& lowerWord) const { return blocked.contains(lowerWord); }
  bool isShown(const std::string& lowerWord) const { return !unshown.contains(lowerWord); }
};

// Reads the word-list tool's folder: node_modules/naughty-words/en.json, offensive.txt,
// allowed.txt, unshown.txt, exclusions.txt and additions.txt. A word leaves the list with its
// family when the maintained list or offensive.txt names it; the allow-list brings a word back
// with its family from the maintained list's reach, never from offensive.txt's own entries.
inline WordPolicy readWordPolicy(const std::filesystem::path& dir) {
  const std::set<std::string> maintained =
      readMaintainedList(dir / "node_modules/naughty-words/en.json");
  const std::set<std::string> ours = readEntries(dir / "offensive.txt");
  WordPolicy p;
  p.allowed = readEntries(dir / "allowed.txt");
  for (const std::string& w : p.allowed) {
    if (ours.contains(w)) throw std::runtime_error("allowed.txt allows offensive.txt's " + w);
  }
  std::set<std::string> offensive = maintained;
  offensive.insert(ours.begin(), ours.end());
  const std::set<std::string> allowedForms = families(p.allowed);
  for (const std::string& w : families(offensive)) {
    if (!allowedForms.contains(w) || ours.contains(w)) p.blocked.insert(w);
  }
  p.unshown = families(readEntries(dir / "unshown.txt"));
  p.unshown.insert(p.blocked.begin(), p.blocked.end());
  p.noWords = readEntries(dir / "exclusions.txt");
  p.additions = readEntries(dir / "additions.txt");
  for (const std::string& w : p.additions) {
    if (p.blocked.contains(w) || p.noWords.contains(w))
      throw std::runtime_error("additions.txt adds the excluded " + w);
  }
  return p;
}

}  // namespace vt::wordpolicy
