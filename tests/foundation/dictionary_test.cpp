#include "foundation/dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "support/expectFatal.h"
#include "support/tempFolder.h"

namespace vt {
namespace {

using Words = std::vector<std::string_view>;

TEST(Dictionary, BucketsWordsByLengthAndFirstCharacterInFileOrder) {
  const Dictionary dictionary = buildDictionary("CAT\r\nDOG\n\nCOW\n");
  EXPECT_EQ(dictionary.count(), 3u);
  ASSERT_EQ(dictionary.buckets().size(), 2u);
  EXPECT_EQ(dictionary.bucket(3, 'C'), (Words{"CAT", "COW"}));
  EXPECT_EQ(dictionary.bucket(3, 'D'), (Words{"DOG"}));
}

TEST(Dictionary, SplitsAtEveryLineEndAndKeepsLongWordsAndBlanks) {
  const std::string longWord(70, 'L');
  const Dictionary dictionary =
      buildDictionary("\r\nAB\rCD\n\n\r\r" + longWord + "\nE F\nAX \nLAST");
  EXPECT_EQ(dictionary.count(), 6u);
  EXPECT_EQ(dictionary.bucket(2, 'A'), (Words{"AB"}));
  EXPECT_EQ(dictionary.bucket(3, 'A'), (Words{"AX "}));
  EXPECT_EQ(dictionary.bucket(3, 'E'), (Words{"E F"}));
  EXPECT_EQ(dictionary.bucket(70, 'L'), (Words{longWord}));
  EXPECT_TRUE(dictionary.contains("LAST"));
  EXPECT_TRUE(dictionary.contains("CD"));
  EXPECT_EQ(buildDictionary("").count(), 0u);
  EXPECT_EQ(buildDictionary("\n\r\n").count(), 0u);
}

// Only CR and LF end a line: the bytes one above them (VT, FF) and any high byte stay in words,
// wherever they fall in the text.
TEST(Dictionary, OnlyCarriageReturnAndLineFeedEndALine) {
  for (std::size_t pad = 0; pad < 70; pad += 7) {
    const std::string lead(pad, 'P');
    const Dictionary dictionary = buildDictionary(lead + "\nAB\n\x0b\x0c\r\x0c\x0b\n\x8a\x8d\nCD");
    SCOPED_TRACE(pad);
    EXPECT_EQ(dictionary.count(), pad == 0 ? 5u : 6u);
    EXPECT_TRUE(dictionary.contains("AB"));
    EXPECT_TRUE(dictionary.contains("\x0b\x0c"));
    EXPECT_TRUE(dictionary.contains("\x0c\x0b"));
    EXPECT_TRUE(dictionary.contains("\x8a\x8d"));
    EXPECT_TRUE(dictionary.contains("CD"));
  }
}

TEST(Dictionary, LooksUpWordsByteForByte) {
  const Dictionary dictionary = buildDictionary("CAT\nQI\nZOOS\n");
  EXPECT_TRUE(dictionary.contains("CAT"));
  EXPECT_TRUE(dictionary.contains("QI"));
  for (const char* absent : {"cat", "CA", "CATS", "DOG", "", "CAT "}) {
    SCOPED_TRACE(absent);
    EXPECT_FALSE(dictionary.contains(absent));
  }
}

// A group out of byte order is still searched whole: the look-up must not assume a sorted list.
TEST(Dictionary, FindsWordsOfAListOutOfOrder) {
  const Dictionary dictionary = buildDictionary("COW\nCAT\nCAB\nDOG\nCAT\nAX\nAB\n");
  for (const char* word : {"COW", "CAT", "CAB", "DOG", "AX", "AB"}) {
    EXPECT_TRUE(dictionary.contains(word)) << word;
  }
  for (const char* absent : {"CAR", "COX", "CAA", "AA", "AZ"}) {
    EXPECT_FALSE(dictionary.contains(absent)) << absent;
  }
  EXPECT_EQ(dictionary.bucket(3, 'C'), (Words{"COW", "CAT", "CAB", "CAT"}));
}

// Every look-up answers as a scan of the word's bucket would: each shipped word, and texts one
// letter longer, shorter or with another first letter.
TEST(Dictionary, LookUpAnswersAsABucketScanForTheShippedList) {
  const DebugLog log([] { return 0.0; }, false);
  const Files files(VT_SOURCE_RESOURCES, "/nonexistent", log);
  const Dictionary dictionary = loadDictionary(files, log);
  auto scanned = [&](const std::string& text) {
    if (text.empty()) return false;
    const Words words = dictionary.bucket(text.size(), text.front());
    return std::find(words.begin(), words.end(), text) != words.end();
  };
  std::size_t checked = 0;
  for (const Dictionary::Bucket& bucket : dictionary.buckets()) {
    for (const std::string_view word : bucket.words) {
      std::string firstQ(word);
      firstQ[0] = 'Q';
      const std::string whole(word);
      for (const std::string& probe :
           {whole, whole + "S", whole.substr(0, word.size() - 1), firstQ}) {
        ASSERT_EQ(dictionary.contains(probe), scanned(probe)) << probe;
      }
      ++checked;
    }
  }
  EXPECT_EQ(checked, dictionary.count());
}

// Seeded random lists of short words over a few bytes (high bytes, NUL and prefixes of one another
// among them): in byte order, in byte order but for one swapped pair, and in no order. Every
// probe answers as the set of the list's lines does, and the buckets hold every line once.
TEST(Dictionary, AnswersAsTheSetOfItsLinesForRandomLists) {
  const std::string alphabet = std::string("ABZ\x7f\x80\xff\0", 7);
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    auto pick = [&](std::size_t n) {
      return std::uniform_int_distribution<std::size_t>(0, n)(random);
    };
    std::vector<std::string> lines;
    for (std::size_t i = 0, n = pick(40); i < n; ++i) {
      std::string word;
      const std::size_t letters = seed % 3 == 0 ? 1 : 6;  // two letters: long shared heads
      for (std::size_t k = 0, length = pick(10); k < length; ++k) {
        word += seed % 3 == 0 ? "A\0"[pick(letters)] : alphabet[pick(letters)];
      }
      lines.push_back(word);
    }
    if (seed % 4 != 1) std::sort(lines.begin(), lines.end());
    if (seed % 4 == 3 && lines.size() > 1) {
      const std::size_t at = pick(lines.size() - 2);
      std::swap(lines[at], lines[at + 1]);
    }
    std::string text;
    for (const std::string& line : lines) text += line + (pick(3) == 0 ? "\r\n" : "\n");
    if (!text.empty() && pick(1) == 0) text.pop_back();
    const std::set<std::string> listed(lines.begin(), lines.end());
    const Dictionary dictionary = buildDictionary(text);
    SCOPED_TRACE(seed);
    std::size_t bucketed = 0;
    for (const Dictionary::Bucket& bucket : dictionary.buckets()) bucketed += bucket.words.size();
    EXPECT_EQ(bucketed, dictionary.count());
    EXPECT_EQ(dictionary.count(), static_cast<std::size_t>(std::count_if(
                                      lines.begin(), lines.end(),
                                      [](const std::string& line) { return !line.empty(); })));
    for (int probe = 0; probe < 200; ++probe) {
      std::string word =
          lines.empty() || pick(1) == 0 ? std::string() : lines[pick(lines.size() - 1)];
      if (pick(1) == 0 && !word.empty()) word.pop_back();
      if (pick(2) == 0) word += alphabet[pick(6)];
      ASSERT_EQ(dictionary.contains(word), !word.empty() && listed.count(word) > 0) << word;
    }
  }
}

TEST(Dictionary, LoadsTheWordListAndStopsWhenItIsMissing) {
  test::TempFolder resources;
  test::TempFolder documents;
  const DebugLog log([] { return 0.0; }, false);
  const Files files(resources.path(), documents.path(), log);
  VT_EXPECT_FATAL(loadDictionary(files, log),
                  "ERROR - dictionary file should exist, but does not.");
  resources.write("dict/quorvel.txt", "AA\nAB\n");
  EXPECT_EQ(loadDictionary(files, log).count(), 2u);
}

TEST(Dictionary, ShippedWordListHoldsCommonWordsAndNoLetterPlurals) {
  const DebugLog log([] { return 0.0; }, false);
  const Files files(VT_SOURCE_RESOURCES, "/nonexistent", log);
  const Dictionary dictionary = loadDictionary(files, log);
  for (const char* word : {"CAT", "QUIZ", "PLAYED", "ZEBRAS"})
    EXPECT_TRUE(dictionary.contains(word));
  for (const char* word : {"CS", "KB", "cat", "A", "ABCDEFGH"})
    EXPECT_FALSE(dictionary.contains(word));
  for (const Dictionary::Bucket& bucket : dictionary.buckets()) {
    EXPECT_GE(bucket.length, 2u);
    EXPECT_LE(bucket.length, 7u);
  }
}

}  // namespace
}  // namespace vt
