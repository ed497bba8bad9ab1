// The word-list look-up used by the move rules.

#include <gtest/gtest.h>

#include "model/wordCheck.h"
#include "support/expectFatal.h"
#include "support/tempFolder.h"

namespace vt {
namespace {

TEST(WordCheck, LooksUpByteForByteWithinLengthAndFirstLetter) {
  const Dictionary dictionary = buildDictionary("CAT\r\nDOG\n\nCOW\nQI\n");
  const WordCheck isWord = dictionaryCheck(dictionary);
  const std::pair<const char*, bool> cases[] = {
      {"CAT", true}, {"COW", true},   {"DOG", true},   {"QI", true}, {"cat", false},
      {"CA", false}, {"CATS", false}, {"DOGE", false}, {"", false},  {"ZZZZZZZZ", false}};
  for (const auto& [word, valid] : cases) EXPECT_EQ(isWord(word), valid) << word;
}

// The index must answer exactly as a search of the (length, first character) bucket does.
TEST(WordCheck, TheIndexAnswersAsTheBucketSearchForTheShippedList) {
  test::TempFolder documents;
  DebugLog log([] { return 0.0; });
  Files files(VT_SOURCE_RESOURCES, documents.path(), log);
  const Dictionary dictionary = loadDictionary(files, log);
  const WordCheck isWord = dictionaryCheck(dictionary);
  size_t checked = 0;
  for (const auto& [length, byFirst] : dictionary.buckets) {
    for (const auto& [first, words] : byFirst) {
      for (const std::string& word : words) {
        std::string firstQ = word;
        firstQ[0] = 'Q';
        for (std::string probe : {word, word + "S", word.substr(0, word.size() - 1), firstQ}) {
          ASSERT_EQ(isWord(probe), dictionary.contains(probe)) << probe;
          ++checked;
        }
      }
    }
  }
  EXPECT_EQ(checked, 4 * dictionary.count);
}

TEST(WordCheck, TheRegistryWordListIsLoadedOnTheFirstLookUpOnly) {
  test::TempFolder resources;
  test::TempFolder documents;
  resources.write("dict/quorvel.txt", "AT\nTO\n");
  DebugLog log([] { return 0.0; });
  Files files(resources.path(), documents.path(), log);
  Globals globals;
  const WordCheck isWord = registryWordCheck(globals, files, log);
  EXPECT_FALSE(globals.dictionary.has_value());
  EXPECT_TRUE(isWord("AT"));
  ASSERT_TRUE(globals.dictionary.has_value());
  EXPECT_EQ(globals.dictionary->count, 2u);
  resources.write("dict/quorvel.txt", "XX\n");
  EXPECT_TRUE(isWord("TO"));
  EXPECT_FALSE(isWord("XX"));
}

TEST(WordCheck, AMissingWordListIsFatalAtTheFirstLookUp) {
  test::TempFolder resources;
  test::TempFolder documents;
  DebugLog log([] { return 0.0; });
  Files files(resources.path(), documents.path(), log);
  Globals globals;
  const WordCheck isWord = registryWordCheck(globals, files, log);
  VT_EXPECT_FATAL(isWord("AT"), "ERROR - dictionary file should exist, but does not.");
}

}  // namespace
}  // namespace vt
