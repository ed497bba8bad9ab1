#pragma once
// The word list in memory: the list's bytes kept whole, and each word's start, in byte order of
// the words, with where each first byte's words begin. A look-up is a binary search of its first
// byte's words. The shipped list is in byte order and is indexed in one pass; any other list has
// its starts sorted once.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/dbug.h"
#include "foundation/files.h"

namespace vt {

inline constexpr std::string_view DICTIONARY_FILE = "dict/quorvel.txt";

class Dictionary {
 public:
  // The words of one length and first byte, in file order.
  struct Bucket {
    std::size_t length = 0;
    char first = '\0';
    std::vector<std::string_view> words;
  };

  Dictionary() = default;
  // Buckets the lines of a word list (CR, LF or both; empty lines skipped).
  explicit Dictionary(std::string text);

  std::size_t count() const { return starts_.size(); }
  // Byte-for-byte look-up: no trimming, no case folding.
  bool contains(std::string_view word) const;
  // The words of a length and first byte, in file order; empty when the list has none.
  std::vector<std::string_view> bucket(std::size_t length, char first) const;
  // Every non-empty bucket, by length, then by first byte as an unsigned value.
  std::vector<Bucket> buckets() const;

 private:
  // The word that begins at start: up to its line end or the end of the text.
  std::string_view wordAt(std::uint32_t start) const;

  std::string text_;
  std::vector<std::uint32_t> starts_;  // where each word begins in text_, in the words' order
  // The words whose first byte is b are starts_[firsts_[b], firsts_[b + 1]).
  std::array<std::uint32_t, 257> firsts_{};
};

// Buckets the lines of a word list (CR, LF or both; empty lines skipped).
Dictionary buildDictionary(std::string_view text);

// Reads "dict/quorvel.txt" from the resource folder and logs the word count.
Dictionary loadDictionary(const Files& files, const DebugLog& log);

}  // namespace vt
