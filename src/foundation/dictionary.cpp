#include "foundation/dictionary.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "base/fatal.h"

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
  auto addWord = [&](std::size_t from, std::size_t to) {
    if (to <= from) return;
    const std::string_view word = text.substr(from, to - from);
    if (word.size() < kTableLengths)
      ++counts[word.size()][static_cast<unsigned char>(word.front())];
    words.push_back(word);
  };
  // Line ends are found eight bytes at a time: a byte equal to CR or LF sets its top bit in the
  // mask, without a branch per byte. The test is exact per byte (no borrow runs into the byte
  // above a match), so a VT or FF right after a line end stays part of its word.
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kLows = 0x7F7F7F7F7F7F7F7FULL;
  auto zeroBytes = [](std::uint64_t x) { return ~(((x & kLows) + kLows) | x | kLows); };
  std::size_t start = 0;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t chunk;
    std::memcpy(&chunk, text.data() + at, 8);
    std::uint64_t ends = zeroBytes(chunk ^ (kOnes * '\n')) | zeroBytes(chunk ^ (kOnes * '\r'));
    while (ends != 0) {
      const std::size_t end = at + static_cast<std::size_t>(std::countr_zero(ends)) / 8;
      addWord(start, end);
      start = end + 1;
      ends &= ends - 1;
    }
  }
  for (; at < text.size(); ++at) {
    if (text[at] != '\n' && text[at] != '\r') continue;
    addWord(start, at);
    start = at + 1;
  }
  addWord(start, text.size());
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
