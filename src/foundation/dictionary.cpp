#include "foundation/dictionary.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <map>

#include "base/fatal.h"

namespace vt {

namespace {

// Words shorter than this have their group's counter in a flat table; longer ones (rare) in a map.
constexpr std::size_t kTableLengths = 32;

std::uint64_t keyOf(std::size_t length, char first) {
  return (static_cast<std::uint64_t>(length) << 8) | static_cast<unsigned char>(first);
}

// Calls f(start, length) for every non-empty line of the text, in order. Line ends are found
// eight bytes at a time: a byte equal to CR or LF sets its top bit in the mask, without a branch
// per byte. The test is exact per byte (no borrow runs into the byte above a match), so a VT or
// FF right after a line end stays part of its word.
template <class F>
void forEachWord(std::string_view text, F&& f) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kLows = 0x7F7F7F7F7F7F7F7FULL;
  auto zeroBytes = [](std::uint64_t x) { return ~(((x & kLows) + kLows) | x | kLows); };
  auto word = [&](std::size_t from, std::size_t to) {
    if (to > from) f(from, to - from);
  };
  std::size_t start = 0;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t chunk;
    std::memcpy(&chunk, text.data() + at, 8);
    std::uint64_t ends = zeroBytes(chunk ^ (kOnes * '\n')) | zeroBytes(chunk ^ (kOnes * '\r'));
    while (ends != 0) {
      const std::size_t end = at + static_cast<std::size_t>(std::countr_zero(ends)) / 8;
      word(start, end);
      start = end + 1;
      ends &= ends - 1;
    }
  }
  for (; at < text.size(); ++at) {
    if (text[at] != '\n' && text[at] != '\r') continue;
    word(start, at);
    start = at + 1;
  }
  word(start, text.size());
}

}  // namespace

// Two scans of the text: the first counts the words of each group, the second writes each word's
// start into its group's place in one array (a counting sort, stable, so groups keep file order)
// and notes a group whose words are not in ascending byte order.
Dictionary::Dictionary(std::string text) : text_(std::move(text)) {
  if (text_.size() > std::numeric_limits<std::uint32_t>::max()) {
    fatal("ERROR - the word list is too large.");
  }
  std::array<std::uint32_t, kTableLengths * 256> slots{};
  std::map<std::uint64_t, std::uint32_t> longSlots;
  forEachWord(text_, [&](std::size_t start, std::size_t length) {
    const std::uint64_t key = keyOf(length, text_[start]);
    if (length < kTableLengths) {
      ++slots[key];
    } else {
      ++longSlots[key];
    }
    ++count_;
  });

  // The counters become the groups' write positions; the group of a table slot is kept beside it.
  std::array<std::uint32_t, kTableLengths * 256> groupOfSlot;
  std::uint32_t next = 0;
  auto open = [&](std::uint64_t key, std::uint32_t& slot) {
    groups_.push_back(Group{key, next, slot, true});
    next += slot;
    slot = groups_.back().begin;
  };
  for (std::size_t key = 0; key < slots.size(); ++key) {
    if (slots[key] == 0) continue;
    groupOfSlot[key] = static_cast<std::uint32_t>(groups_.size());
    open(key, slots[key]);
  }
  std::map<std::uint64_t, std::uint32_t> longGroups;
  for (auto& [key, slot] : longSlots) {
    longGroups[key] = static_cast<std::uint32_t>(groups_.size());
    open(key, slot);
  }

  starts_.resize(count_);
  const char* bytes = text_.data();
  forEachWord(text_, [&](std::size_t start, std::size_t length) {
    const std::uint64_t key = keyOf(length, bytes[start]);
    const bool inTable = length < kTableLengths;
    const std::uint32_t at = inTable ? slots[key]++ : longSlots[key]++;
    starts_[at] = static_cast<std::uint32_t>(start);
    Group& group = groups_[inTable ? groupOfSlot[key] : longGroups[key]];
    if (at > group.begin && std::memcmp(bytes + starts_[at - 1], bytes + start, length) > 0) {
      group.sorted = false;
    }
  });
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

bool Dictionary::contains(std::string_view word) const {
  if (word.empty()) return false;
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
  if (const Group* found = group(length, first)) {
    for (std::uint32_t i = 0; i < found->size; ++i) words.push_back(word(*found, i));
  }
  return words;
}

std::vector<Dictionary::Bucket> Dictionary::buckets() const {
  std::vector<Bucket> all;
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
