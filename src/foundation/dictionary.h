#pragma once
// The word list in memory: the list's bytes kept whole and an index of its words. A list in
// ascending byte order (the shipped one) is indexed in one pass: each word's start, in file order,
// and where each first byte's words begin; a look-up is a binary search of its first byte's
// words. Any other list has its words grouped by length in bytes and by first byte, each group in
// file order, and a look-up reads one group: a binary search when the group is in byte order,
// else a scan.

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

  bool indexInOrder();
  void indexByGroup();
  const Group* group(std::size_t length, char first) const;
  std::string_view word(const Group& group, std::uint32_t at) const;
  // The word that begins at start: up to its line end or the end of the text.
  std::string_view wordAt(std::uint32_t start) const;
  bool containsInOrder(std::string_view word) const;
  bool containsByGroup(std::string_view word) const;

  std::string text_;
  bool inOrder_ = false;
  // Where each word begins in text_: in file order for a list in order, else grouped.
  std::vector<std::uint32_t> starts_;
  // For a list in order: the words whose first byte is b are starts_[firsts_[b], firsts_[b + 1]).
  std::vector<std::uint32_t> firsts_;
  std::vector<Group> groups_;  // for any other list: ascending by key
  std::size_t count_ = 0;
};

// Buckets the lines of a word list (CR, LF or both; empty lines skipped).
Dictionary buildDictionary(std::string_view text);

// Reads "dict/quorvel.txt" from the resource folder and logs the word count.
Dictionary loadDictionary(const Files& files, const DebugLog& log);

}  // namespace vt
