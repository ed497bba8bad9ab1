#pragma once
// The word list in memory: the list's bytes kept whole, and its words grouped by length in bytes
// and by first byte, each group in file order. A look-up reads one group only: a binary search
// when the group is in byte order (the shipped list is sorted), else a scan of the group.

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

  std::size_t count() const { return count_; }
  // Byte-for-byte look-up: no trimming, no case folding.
  bool contains(std::string_view word) const;
  // The words of a length and first byte, in file order; empty when the list has none.
  std::vector<std::string_view> bucket(std::size_t length, char first) const;
  // Every non-empty bucket, by length, then by first byte as an unsigned value.
  std::vector<Bucket> buckets() const;

 private:
  struct Group {
    std::uint64_t key = 0;  // length << 8 | first byte
    std::uint32_t begin = 0;
    std::uint32_t size = 0;
    bool sorted = true;  // the group's words are in ascending byte order
  };

  const Group* group(std::size_t length, char first) const;
  std::string_view word(const Group& group, std::uint32_t at) const;

  std::string text_;
  std::vector<std::uint32_t> starts_;  // where each word begins in text_, grouped
  std::vector<Group> groups_;          // ascending by key
  std::size_t count_ = 0;
};

// Buckets the lines of a word list (CR, LF or both; empty lines skipped).
Dictionary buildDictionary(std::string_view text);

// Reads "dict/quorvel.txt" from the resource folder and logs the word count.
Dictionary loadDictionary(const Files& files, const DebugLog& log);

}  // namespace vt
