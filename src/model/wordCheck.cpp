/*
 * Builds word checks around a shared hashed index: one over a list already loaded, one that loads
 * and indexes the list when the first word is asked for.
 */
#include "model/wordCheck.h"

#include <memory>
#include <optional>

#include "model/wordIndex.h"

namespace vt {

WordCheck dictionaryCheck(const Dictionary& dictionary) {
  auto index = std::make_shared<const WordIndex>(dictionary);
  return [index](const std::string& word) { return index->contains(word); };
}

WordCheck registryWordCheck(Globals& globals, const Files& files, const DebugLog& log) {
  auto index = std::make_shared<std::optional<WordIndex>>();
  return [&globals, &files, &log, index](const std::string& word) {
    if (!globals.dictionary) globals.dictionary = loadDictionary(files, log);
    // The index holds views into globals.dictionary, so that list must stay unchanged once the
    // first check has run.
    if (!*index) index->emplace(*globals.dictionary);
    return (*index)->contains(word);
  };
}

}  // namespace vt
