/*
 * Flattens the list's nested buckets into one hash set of views, sized beforehand from
 * dictionary.count.
 */
#include "model/wordIndex.h"

namespace vt {

WordIndex::WordIndex(const Dictionary& dictionary) {
  words_.reserve(dictionary.count);
  for (const auto& [length, byFirst] : dictionary.buckets) {
    for (const auto& [first, words] : byFirst) {
      for (const std::string& word : words) words_.insert(word);
    }
  }
}

}  // namespace vt
