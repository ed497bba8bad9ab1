#pragma once
// The word list in memory: words bucketed by length in bytes and by first character, each
// bucket in file order, so a look-up scans only the words that share both.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/dbug.h"
#include "foundation/files.h"

namespace vt {

inline constexpr std::string_view DICTIONARY_FILE = "dict/quorvel.txt";

struct Dictionary {
  std::map<std::size_t, std::map<char, std::vector<std::string>>> buckets;
  std::size_t count = 0;

  // Byte-for-byte look-up: no trimming, no case folding.
  bool contains(std::string_view word) const;
  // The bucket of a length and first character; nothing when the list has none.
  const std::vector<std::string>* bucket(std::size_t length, char first) const;
};

// Buckets the lines of a word list (CR, LF or both; empty lines skipped).
Dictionary buildDictionary(std::string_view text);

// Reads "dict/quorvel.txt" from the resource folder and logs the word count.
Dictionary loadDictionary(const Files& files, const DebugLog& log);

}  // namespace vt
