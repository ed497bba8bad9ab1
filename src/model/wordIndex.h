#pragma once
// A hashed index over a loaded word list, for the move rules' look-up. The list keeps its
// buckets by length and first character as its stored form; the index answers the same question
// (is this text, byte for byte, one of the list's words) without scanning a bucket.

#include <string_view>
#include <unordered_set>

#include "foundation/dictionary.h"

namespace vt {

class WordIndex {
 public:
  // Views into the list's own words: the list must outlive the index and never change.
  explicit WordIndex(const Dictionary& dictionary);

  bool contains(std::string_view word) const { return words_.count(word) > 0; }

 private:
  std::unordered_set<std::string_view> words_;
};

}  // namespace vt
