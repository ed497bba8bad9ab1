#include "foundation/dictionary.h"

#include <algorithm>
#include <array>

#include "engine/fatal.h"

namespace vt {

const std::vector<std::string>* Dictionary::bucket(std::size_t length, char first) const {
  const auto byLength = buckets.find(length);
  if (byLength == buckets.end()) return nullptr;
  const auto byFirst = byLength->second.find(first);
  if (byFirst == byLength->second.end()) return nullptr;
  return &byFirst->second;
}

bool Dictionary::contains(std::string_view word) const {
  if (word.empty()) return false;
  const auto* words = bucket(word.size(), word.front());
  return words != nullptr && std::find(words->begin(), words->end(), word) != words->end();
}

Dictionary buildDictionary(std::string_view text) {
  // One scan collects the words and counts each bucket; the buckets are then filled without
  // regrowing. The buckets of common lengths are kept in a table by length and first byte, so
  // most words skip the two map look-ups; map nodes never move, so the pointers hold.
  constexpr std::size_t kTableLengths = 64;
  std::array<std::array<std::size_t, 256>, kTableLengths> counts{};
  std::vector<std::string_view> words;
  words.reserve(text.size() / 8);
  const char* const end = text.data() + text.size();
  const char* start = text.data();
  for (const char* at = start; at <= end; ++at) {
    if (at != end && *at != '\n' && *at != '\r') continue;
    if (at > start) {
      const std::string_view word(start, static_cast<std::size_t>(at - start));
      if (word.size() < kTableLengths) {
        ++counts[word.size()][static_cast<unsigned char>(word.front())];
      }
      words.push_back(word);
    }
    start = at + 1;
  }
  std::array<std::array<std::vector<std::string>*, 256>, kTableLengths> made{};
  Dictionary dictionary;
  for (const std::string_view word : words) {
    std::vector<std::string>* bucket = nullptr;
    if (word.size() < kTableLengths) {
      const auto first = static_cast<unsigned char>(word.front());
      std::vector<std::string>*& known = made[word.size()][first];
      if (known == nullptr) {
        known = &dictionary.buckets[word.size()][word.front()];
        known->reserve(counts[word.size()][first]);
      }
      bucket = known;
    } else {
      bucket = &dictionary.buckets[word.size()][word.front()];
    }
    bucket->emplace_back(word);
  }
  dictionary.count = words.size();
  return dictionary;
}

Dictionary loadDictionary(const Files& files, const DebugLog& log) {
  if (!files.fileExists(DICTIONARY_FILE, Base::resource)) {
    fatal("ERROR - dictionary file should exist, but does not.");
  }
  const ReadResult read = files.jsonFileRead(DICTIONARY_FILE, Base::resource);
  if (!read.text) fatal("ERROR - dictioanry file cannot be read.");
  Dictionary dictionary = buildDictionary(*read.text);
  log.vtprint("Dictionary words loaded: " + std::to_string(dictionary.count), Channel::top);
  return dictionary;
}

}  // namespace vt
