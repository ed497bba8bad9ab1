#include "foundation/dictionary.h"

#include <algorithm>

#include "engine/fatal.h"
#include "foundation/textUtils.h"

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
  Dictionary dictionary;
  for (std::string& word : splitLines(text)) {
    const std::size_t length = word.size();
    const char first = word.front();
    dictionary.buckets[length][first].push_back(std::move(word));
    ++dictionary.count;
  }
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
