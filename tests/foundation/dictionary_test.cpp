#include "foundation/dictionary.h"

#include <gtest/gtest.h>

#include "support/expectFatal.h"
#include "support/tempFolder.h"

namespace vt {
namespace {

TEST(Dictionary, BucketsWordsByLengthAndFirstCharacterInFileOrder) {
  const Dictionary dictionary = buildDictionary("CAT\r\nDOG\n\nCOW\n");
  EXPECT_EQ(dictionary.count, 3u);
  ASSERT_EQ(dictionary.buckets.size(), 1u);
  EXPECT_EQ(dictionary.buckets.at(3).at('C'), (std::vector<std::string>{"CAT", "COW"}));
  EXPECT_EQ(dictionary.buckets.at(3).at('D'), (std::vector<std::string>{"DOG"}));
}

TEST(Dictionary, SplitsAtEveryLineEndAndKeepsLongWordsAndBlanks) {
  const std::string longWord(70, 'L');
  const Dictionary dictionary =
      buildDictionary("\r\nAB\rCD\n\n\r\r" + longWord + "\nE F\nAX \nLAST");
  EXPECT_EQ(dictionary.count, 6u);
  EXPECT_EQ(dictionary.buckets.at(2).at('A'), (std::vector<std::string>{"AB"}));
  EXPECT_EQ(dictionary.buckets.at(3).at('A'), (std::vector<std::string>{"AX "}));
  EXPECT_EQ(dictionary.buckets.at(3).at('E'), (std::vector<std::string>{"E F"}));
  EXPECT_EQ(dictionary.buckets.at(70).at('L'), (std::vector<std::string>{longWord}));
  EXPECT_TRUE(dictionary.contains("LAST"));
  EXPECT_TRUE(dictionary.contains("CD"));
  EXPECT_EQ(buildDictionary("").count, 0u);
  EXPECT_EQ(buildDictionary("\n\r\n").count, 0u);
}

// Only CR and LF end a line: the bytes one above them (VT, FF) and any high byte stay in words,
// wherever they fall in the text.
TEST(Dictionary, OnlyCarriageReturnAndLineFeedEndALine) {
  for (std::size_t pad = 0; pad < 70; pad += 7) {
    const std::string lead(pad, 'P');
    const Dictionary dictionary = buildDictionary(lead + "\nAB\n\x0b\x0c\r\x0c\x0b\n\x8a\x8d\nCD");
    SCOPED_TRACE(pad);
    EXPECT_EQ(dictionary.count, pad == 0 ? 5u : 6u);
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

TEST(Dictionary, LoadsTheWordListAndStopsWhenItIsMissing) {
  test::TempFolder resources;
  test::TempFolder documents;
  const DebugLog log([] { return 0.0; }, false);
  const Files files(resources.path(), documents.path(), log);
  VT_EXPECT_FATAL(loadDictionary(files, log),
                  "ERROR - dictionary file should exist, but does not.");
  resources.write("dict/quorvel.txt", "AA\nAB\n");
  EXPECT_EQ(loadDictionary(files, log).count, 2u);
}

TEST(Dictionary, ShippedWordListHoldsCommonWordsAndNoLetterPlurals) {
  const DebugLog log([] { return 0.0; }, false);
  const Files files(VT_SOURCE_RESOURCES, "/nonexistent", log);
  const Dictionary dictionary = loadDictionary(files, log);
  for (const char* word : {"CAT", "QUIZ", "PLAYED", "ZEBRAS"})
    EXPECT_TRUE(dictionary.contains(word));
  for (const char* word : {"CS", "KB", "cat", "A", "ABCDEFGH"})
    EXPECT_FALSE(dictionary.contains(word));
  for (const auto& [length, byFirst] : dictionary.buckets) {
    EXPECT_GE(length, 2u);
    EXPECT_LE(length, 7u);
  }
}

}  // namespace
}  // namespace vt
