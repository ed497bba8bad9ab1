#include "foundation/dictionary.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/fatal.h"

namespace vt {

namespace {

std::uint64_t keyOf(std::size_t length, char first) {
  return (static_cast<std::uint64_t>(length) << 8) | static_cast<unsigned char>(first);
}

// The word's first eight bytes (fewer when it is shorter, the rest zero) as a big-endian number:
// two words compare as their heads do, unless the heads are equal.
std::uint64_t headOf(std::string_view text, std::size_t start, std::size_t length) {
  std::uint64_t x = 0;
  if (start + 8 <= text.size()) {
    std::memcpy(&x, text.data() + start, 8);
  } else {
    std::memcpy(&x, text.data() + start, text.size() - start);
  }
  if constexpr (std::endian::native == std::endian::little) x = __builtin_bswap64(x);
  if (length < 8) x &= ~std::uint64_t{0} << (8 * (8 - length));
  return x;
}

bool isLineEnd(char c) {
  return c == '\n' || c == '\r';
}

}  // namespace

// One pass over the text: each line end found sixteen bytes at a time, each non-empty line's
// start written in file order and checked to sort after the line before. A list out of order
// (never the shipped one) then has its starts sorted by their words.
Dictionary::Dictionary(std::string text) : text_(std::move(text)) {
  if (text_.size() > std::numeric_limits<std::uint32_t>::max() - 1) {
    fatal("ERROR - the word list is too large.");
  }
  const std::string_view list = text_;
  starts_.reserve(list.size() / 4 + 16);  // words of three letters or more need no regrowth
  std::uint32_t start = 0;
  std::uint32_t lastStart = 0;
  std::uint32_t lastLength = 0;
  std::uint64_t lastHead = 0;
  bool inOrder = true;
  auto line = [&](std::uint32_t end) __attribute__((always_inline)) {
    if (end > start) {
      const std::uint32_t length = end - start;
      const std::uint64_t head = headOf(list, start, length);
      if (head <= lastHead && !starts_.empty() &&
          (head < lastHead || list.substr(lastStart, lastLength) > list.substr(start, length))) {
        inOrder = false;
      }
      starts_.push_back(start);
      lastStart = start;
      lastLength = length;
      lastHead = head;
    }
    start = end + 1;
  };
  std::size_t at = 0;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  for (; at + 16 <= list.size(); at += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(list.data() + at));
    auto mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr))));
    for (; mask != 0; mask &= mask - 1) {
      line(static_cast<std::uint32_t>(at + static_cast<std::size_t>(std::countr_zero(mask))));
    }
  }
#endif
  for (; at < list.size(); ++at) {
    if (isLineEnd(list[at])) line(static_cast<std::uint32_t>(at));
  }
  line(static_cast<std::uint32_t>(list.size()));
  if (!inOrder) {
    std::stable_sort(starts_.begin(), starts_.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return wordAt(a) < wordAt(b); });
  }
  // Where each first byte's words begin; in byte order, a first byte's words stand together.
  std::size_t next = 0;
  for (std::size_t i = 0; i < starts_.size(); ++i) {
    const auto first = static_cast<unsigned char>(list[starts_[i]]);
    while (next <= first) firsts_[next++] = static_cast<std::uint32_t>(i);
  }
  while (next <= 256) firsts_[next++] = static_cast<std::uint32_t>(starts_.size());
}

std::string_view Dictionary::wordAt(std::uint32_t start) const {
  std::size_t end = start;
  while (end < text_.size() && !isLineEnd(text_[end])) ++end;
  return std::string_view(text_).substr(start, end - start);
}

// A binary search of the words that share the first byte; a listed word ends at its line end or
// at the end of the text, and sorts before every longer word it begins.
bool Dictionary::contains(std::string_view word) const {
  if (word.empty()) return false;
  const auto first = static_cast<unsigned char>(word.front());
  const std::uint32_t* begin = starts_.data() + firsts_[first];
  const std::uint32_t* end = starts_.data() + firsts_[first + 1];
  const auto* bytes = reinterpret_cast<const unsigned char*>(text_.data());
  const std::size_t size = text_.size();
  const auto* asked = reinterpret_cast<const unsigned char*>(word.data());
  auto ended = [&](std::size_t at) { return at == size || isLineEnd(text_[at]); };
  auto compare = [&](std::uint32_t start) {
    for (std::size_t i = 1; i < word.size(); ++i) {
      const std::size_t at = start + i;
      if (ended(at)) return -1;
      if (bytes[at] != asked[i]) return bytes[at] < asked[i] ? -1 : 1;
    }
    return ended(start + word.size()) ? 0 : 1;
  };
  const std::uint32_t* at =
      std::lower_bound(begin, end, 0, [&](std::uint32_t start, int) { return compare(start) < 0; });
  return at != end && compare(*at) == 0;
}

// A first byte's words of one length, put back in file order: a start is the word's place in
// the file.
std::vector<std::string_view> Dictionary::bucket(std::size_t length, char first) const {
  const auto b = static_cast<unsigned char>(first);
  std::vector<std::uint32_t> found;
  for (std::uint32_t i = firsts_[b]; i < firsts_[b + 1u]; ++i) {
    if (wordAt(starts_[i]).size() == length) found.push_back(starts_[i]);
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string_view> words;
  for (const std::uint32_t start : found) words.push_back(wordAt(start));
  return words;
}

std::vector<Dictionary::Bucket> Dictionary::buckets() const {
  std::map<std::uint64_t, std::vector<std::uint32_t>> grouped;
  for (const std::uint32_t start : starts_) {
    const std::string_view listed = wordAt(start);
    grouped[keyOf(listed.size(), listed.front())].push_back(start);
  }
  std::vector<Bucket> all;
  for (auto& [key, starts] : grouped) {
    std::sort(starts.begin(), starts.end());
    Bucket bucket{static_cast<std::size_t>(key >> 8), static_cast<char>(key & 0xFF), {}};
    for (const std::uint32_t start : starts) bucket.words.push_back(wordAt(start));
    all.push_back(std::move(bucket));
  }
  return all;
}

Dictionary buildDictionary(std::string_view text) {
  return Dictionary(std::string(text));
}

Dictionary loadDictionary(const Files& files, const DebugLog& log) {
  // One open of the file; why a read failed is looked up only when it fails.
  ReadResult read = files.jsonFileRead(DICTIONARY_FILE, Base::resource);
  if (!read.text) {
    if (!files.fileExists(DICTIONARY_FILE, Base::resource)) {
      fatal("ERROR - dictionary file should exist, but does not.");
    }
    fatal("ERROR - dictioanry file cannot be read.");
  }
  Dictionary dictionary(std::move(*read.text));
  log.vtprint("Dictionary words loaded: " + std::to_string(dictionary.count()), Channel::top);
  return dictionary;
}

}  // namespace vt
