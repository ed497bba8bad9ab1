// The word-list look-up used by the move rules.

#include <gtest/gtest.h>

#include "model/wordCheck.h"

namespace vt {
namespace {

TEST(WordCheck, LooksUpByteForByteWithinLengthAndFirstLetter) {
  const Dictionary dictionary = buildDictionary("CAT\r\nDOG\n\nCOW\nQI\n");
  const WordCheck isWord(dictionary);
  const std::pair<const char*, bool> cases[] = {
      {"CAT", true}, {"COW", true},   {"DOG", true},   {"QI", true}, {"cat", false},
      {"CA", false}, {"CATS", false}, {"DOGE", false}, {"", false},  {"ZZZZZZZZ", false}};
  for (const auto& [word, valid] : cases) EXPECT_EQ(isWord(word), valid) << word;
}

// A check is a view: one of a temporary list would outlive the list.
static_assert(!std::is_constructible_v<WordCheck, Dictionary&&>);

}  // namespace
}  // namespace vt
