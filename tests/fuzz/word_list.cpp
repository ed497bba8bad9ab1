// The word list: any bytes bucket into words that the list then contains.
#include "foundation/dictionary.h"
#include "fuzz_support.h"

// Feeds arbitrary bytes to the word-list builder and checks the result both ways: each bucketed
// word is non-empty, has its bucket's length and first byte and is found by lookup, and together
// the bucketed words make up the reported count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vt::Dictionary dictionary = vt::buildDictionary(vt::fuzz::asText(data, size));
  std::size_t count = 0;
  for (const vt::Dictionary::Bucket& bucket : dictionary.buckets()) {
    for (const std::string_view word : bucket.words) {
      if (word.empty() || word.size() != bucket.length || word[0] != bucket.first) {
        vt::fuzz::finding("a word in the wrong bucket");
      }
      if (!dictionary.contains(word)) vt::fuzz::finding("a bucketed word is not contained");
      ++count;
    }
  }
  if (count != dictionary.count()) vt::fuzz::finding("the word count is not the bucketed words");
  return 0;
}
