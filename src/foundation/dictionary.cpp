#include "foundation/dictionary.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <map>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/fatal.h"

namespace vt {

namespace {

// Words shorter than this have their group's counter in a flat table; longer ones (rare) in a map.
constexpr std::size_t kTableLengths = 16;

std::uint64_t keyOf(std::size_t length, char first) {
  return (static_cast<std::uint64_t>(length) << 8) | static_cast<unsigned char>(first);
}

// The positions of the text's line ends (CR or LF), and the text's size as a last end. Line ends
// are found eight bytes at a time: a byte equal to CR or LF sets its top bit in the mask, without
// a branch per byte. The test is exact per byte (no borrow runs into the byte above a match), so
// a VT or FF right after a line end stays part of its word. The first two ends of a chunk are
// written whether or not they are there and the count moves on by the chunk's number of ends,
// so a line end costs no mispredicted branch; a third or later end of a chunk (words of one or
// two bytes) is written one by one.
struct LineEnds {
  std::unique_ptr<std::uint32_t[]> at;
  std::size_t count = 0;
};

LineEnds lineEnds(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kLows = 0x7F7F7F7F7F7F7F7FULL;
  auto zeroBytes = [](std::uint64_t x) { return ~(((x & kLows) + kLows) | x | kLows); };
  // Not zeroed: only the part written is touched.
  LineEnds ends{std::unique_ptr<std::uint32_t[]>(new std::uint32_t[text.size() + 3]), 0};
  std::uint32_t* out = ends.at.get();
  std::size_t n = 0;
  std::size_t at = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time where the processor compares them at once, the first four ends of a
  // block written the same way.
  static constexpr auto kBits = [] {
    std::array<std::uint8_t, 256> bits{};
    for (std::size_t i = 0; i < bits.size(); ++i) {
      bits[i] = static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(i)));
    }
    return bits;
  }();
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  for (; at + 16 <= text.size(); at += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    auto mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr))));
    const std::size_t found = kBits[mask & 0xFF] + kBits[mask >> 8];
    const auto base = static_cast<std::uint32_t>(at);
    for (std::size_t k = 0; k < 4; ++k, mask &= mask - 1) {
      out[n + k] = base + static_cast<std::uint32_t>(std::countr_zero(mask));
    }
    for (std::size_t k = n + 4; mask != 0; ++k, mask &= mask - 1) {
      out[k] = base + static_cast<std::uint32_t>(std::countr_zero(mask));
    }
    n += found;
  }
#endif
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t chunk;
    std::memcpy(&chunk, text.data() + at, 8);
    std::uint64_t mask = zeroBytes(chunk ^ (kOnes * '\n')) | zeroBytes(chunk ^ (kOnes * '\r'));
    // The mask's bits are the top bits of bytes: one multiply adds them up.
    const auto found = static_cast<std::size_t>(((mask >> 7) * kOnes) >> 56);
    const auto base = static_cast<std::uint32_t>(at);
    out[n] = base + static_cast<std::uint32_t>(std::countr_zero(mask)) / 8;
    mask &= mask - 1;
    out[n + 1] = base + static_cast<std::uint32_t>(std::countr_zero(mask)) / 8;
    mask &= mask - 1;
    for (std::size_t k = n + 2; mask != 0; ++k, mask &= mask - 1) {
      out[k] = base + static_cast<std::uint32_t>(std::countr_zero(mask)) / 8;
    }
    n += found;
  }
  for (; at < text.size(); ++at) {
    if (text[at] == '\n' || text[at] == '\r') out[n++] = static_cast<std::uint32_t>(at);
  }
  out[n++] = static_cast<std::uint32_t>(text.size());
  ends.count = n;
  return ends;
}

// Calls f(start, length) for every non-empty line, in order.
template <class F>
void forEachWord(const LineEnds& ends, F&& f) {
  std::uint32_t start = 0;
  for (std::size_t i = 0; i < ends.count; ++i) {
    const std::uint32_t end = ends.at[i];
    if (end > start) f(start, end - start);
    start = end + 1;
  }
}

// Whether the word at a comes after the word at b, both of length bytes. Most words of a group
// differ within their first eight bytes, which are compared as one big-endian number.
bool after(std::string_view text, std::size_t a, std::size_t b, std::size_t length) {
  if (a + 8 <= text.size() && b + 8 <= text.size()) {
    std::uint64_t x;
    std::uint64_t y;
    std::memcpy(&x, text.data() + a, 8);
    std::memcpy(&y, text.data() + b, 8);
    if constexpr (std::endian::native == std::endian::little) {
      x = __builtin_bswap64(x);
      y = __builtin_bswap64(y);
    }
    const std::size_t head = std::min<std::size_t>(length, 8);
    if (head < 8) {
      const std::uint64_t mask = ~std::uint64_t{0} << (8 * (8 - head));
      x &= mask;
      y &= mask;
    }
    if (x != y || length <= 8) return x > y;
    return std::memcmp(text.data() + a + 8, text.data() + b + 8, length - 8) > 0;
  }
  return std::memcmp(text.data() + a, text.data() + b, length) > 0;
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

Dictionary::Dictionary(std::string text) : text_(std::move(text)) {
  if (text_.size() > std::numeric_limits<std::uint32_t>::max() - 1) {
    fatal("ERROR - the word list is too large.");
  }
  if (!indexInOrder()) indexByGroup();
}

// One pass over the text: each line end found sixteen bytes at a time, each non-empty line's
// start written in file order and checked to sort after the line before; where the first byte
// changes, its range begins. Gives up, keeping nothing, at the first line out of order.
bool Dictionary::indexInOrder() {
  const std::string_view text = text_;
  starts_.clear();
  starts_.reserve(text.size() / 4 + 16);  // words of three letters or more need no regrowth
  firsts_.assign(257, 0);
  std::uint32_t start = 0;
  std::uint32_t lastStart = 0;
  std::uint32_t lastLength = 0;
  std::uint64_t lastHead = 0;
  int lastFirst = -1;
  bool inOrder = true;
  auto line = [&](std::uint32_t end) __attribute__((always_inline)) {
    if (end > start) {
      const std::uint32_t length = end - start;
      const std::uint64_t head = headOf(text, start, length);
      if (head <= lastHead && !starts_.empty() &&
          (head < lastHead || text.substr(lastStart, lastLength) > text.substr(start, length))) {
        inOrder = false;
      }
      const int first = static_cast<unsigned char>(text[start]);
      if (first != lastFirst) {
        for (int b = lastFirst + 1; b <= first; ++b) {
          firsts_[static_cast<std::size_t>(b)] = static_cast<std::uint32_t>(starts_.size());
        }
        lastFirst = first;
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
  for (; at + 16 <= text.size() && inOrder; at += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    auto mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr))));
    for (; mask != 0; mask &= mask - 1) {
      line(static_cast<std::uint32_t>(at + static_cast<std::size_t>(std::countr_zero(mask))));
    }
  }
#endif
  for (; at < text.size() && inOrder; ++at) {
    if (isLineEnd(text[at])) line(static_cast<std::uint32_t>(at));
  }
  if (inOrder) line(static_cast<std::uint32_t>(text.size()));
  if (!inOrder) {
    starts_.clear();
    firsts_.clear();
    return false;
  }
  for (int b = lastFirst + 1; b <= 256; ++b) {
    firsts_[static_cast<std::size_t>(b)] = static_cast<std::uint32_t>(starts_.size());
  }
  count_ = starts_.size();
  inOrder_ = true;
  return true;
}

// Two passes over the words: the first counts the words of each group, the second writes each
// word's start into its group's place in one array (a counting sort, stable, so groups keep file
// order) and notes a group whose words are not in ascending byte order.
void Dictionary::indexByGroup() {
  const LineEnds ends = lineEnds(text_);
  std::array<std::uint32_t, kTableLengths * 256> slots{};
  std::map<std::uint64_t, std::uint32_t> longSlots;
  forEachWord(ends, [&](std::size_t start, std::size_t length) {
    const std::uint64_t key = keyOf(length, text_[start]);
    if (length < kTableLengths) {
      ++slots[key];
    } else {
      ++longSlots[key];
    }
    ++count_;
  });

  // The counters become the groups' write positions, in key order.
  std::uint32_t next = 0;
  auto open = [&](std::uint64_t key, std::uint32_t& slot) {
    groups_.push_back(Group{key, next, slot, true});
    next += slot;
    slot = groups_.back().begin;
  };
  for (std::size_t key = 0; key < slots.size(); ++key) {
    if (slots[key] != 0) open(key, slots[key]);
  }
  for (auto& [key, slot] : longSlots) open(key, slot);

  starts_.resize(count_);
  const std::array<std::uint32_t, kTableLengths* 256> begins = slots;
  const std::map<std::uint64_t, std::uint32_t> longBegins = longSlots;
  std::array<bool, kTableLengths * 256> unsorted{};
  std::map<std::uint64_t, bool> longUnsorted;
  forEachWord(ends, [&](std::size_t start, std::size_t length) {
    const std::uint64_t key = keyOf(length, text_[start]);
    const bool inTable = length < kTableLengths;
    std::uint32_t& slot = inTable ? slots[key] : longSlots[key];
    const std::uint32_t at = slot++;
    starts_[at] = static_cast<std::uint32_t>(start);
    // The group's previous word is the one written just before, unless this is its first.
    const std::uint32_t begin = inTable ? begins[key] : longBegins.at(key);
    if (at == begin || !after(text_, starts_[at - 1], start, length)) return;
    if (inTable) {
      unsorted[key] = true;
    } else {
      longUnsorted[key] = true;
    }
  });
  for (Group& group : groups_) {
    if (group.key < unsorted.size() ? unsorted[group.key] : longUnsorted.count(group.key) > 0) {
      group.sorted = false;
    }
  }
}

const Dictionary::Group* Dictionary::group(std::size_t length, char first) const {
  const std::uint64_t key = keyOf(length, first);
  const auto found = std::lower_bound(groups_.begin(), groups_.end(), key,
                                      [](const Group& g, std::uint64_t k) { return g.key < k; });
  return found == groups_.end() || found->key != key ? nullptr : &*found;
}

std::string_view Dictionary::word(const Group& group, std::uint32_t at) const {
  return {text_.data() + starts_[group.begin + at], static_cast<std::size_t>(group.key >> 8)};
}

std::string_view Dictionary::wordAt(std::uint32_t start) const {
  std::size_t end = start;
  while (end < text_.size() && !isLineEnd(text_[end])) ++end;
  return std::string_view(text_).substr(start, end - start);
}

bool Dictionary::contains(std::string_view word) const {
  if (word.empty()) return false;
  return inOrder_ ? containsInOrder(word) : containsByGroup(word);
}

// A binary search of the words that share the first byte; a listed word ends at its line end or
// at the end of the text, and sorts before every longer word it begins.
bool Dictionary::containsInOrder(std::string_view word) const {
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

bool Dictionary::containsByGroup(std::string_view word) const {
  const Group* found = group(word.size(), word.front());
  if (found == nullptr) return false;
  const char* bytes = text_.data();
  const std::uint32_t* first = starts_.data() + found->begin;
  const std::uint32_t* last = first + found->size;
  // Words are short and most differ in their first bytes: a byte loop beats a call to memcmp.
  auto compare = [&](std::uint32_t start) {
    const auto* listed = reinterpret_cast<const unsigned char*>(bytes + start);
    const auto* asked = reinterpret_cast<const unsigned char*>(word.data());
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (listed[i] != asked[i]) return listed[i] < asked[i] ? -1 : 1;
    }
    return 0;
  };
  if (!found->sorted) {
    return std::any_of(first, last, [&](std::uint32_t start) { return compare(start) == 0; });
  }
  const std::uint32_t* at = std::lower_bound(
      first, last, 0, [&](std::uint32_t start, int) { return compare(start) < 0; });
  return at != last && compare(*at) == 0;
}

std::vector<std::string_view> Dictionary::bucket(std::size_t length, char first) const {
  std::vector<std::string_view> words;
  if (inOrder_) {
    const auto b = static_cast<unsigned char>(first);
    for (std::uint32_t i = firsts_[b]; i < firsts_[b + 1u]; ++i) {
      const std::string_view listed = wordAt(starts_[i]);
      if (listed.size() == length) words.push_back(listed);
    }
    return words;
  }
  if (const Group* found = group(length, first)) {
    for (std::uint32_t i = 0; i < found->size; ++i) words.push_back(word(*found, i));
  }
  return words;
}

std::vector<Dictionary::Bucket> Dictionary::buckets() const {
  std::vector<Bucket> all;
  if (inOrder_) {
    std::map<std::uint64_t, std::vector<std::string_view>> grouped;
    for (const std::uint32_t start : starts_) {
      const std::string_view listed = wordAt(start);
      grouped[keyOf(listed.size(), listed.front())].push_back(listed);
    }
    for (auto& [key, words] : grouped) {
      all.push_back(Bucket{static_cast<std::size_t>(key >> 8), static_cast<char>(key & 0xFF),
                           std::move(words)});
    }
    return all;
  }
  for (const Group& group : groups_) {
    Bucket bucket{
        static_cast<std::size_t>(group.key >> 8), static_cast<char>(group.key & 0xFF), {}};
    for (std::uint32_t i = 0; i < group.size; ++i) bucket.words.push_back(word(group, i));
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
