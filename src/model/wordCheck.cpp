#include "model/wordCheck.h"

namespace vt {

WordCheck dictionaryCheck(const Dictionary& dictionary) {
  return [&dictionary](const std::string& word) { return dictionary.contains(word); };
}

WordCheck registryWordCheck(Globals& globals, const Files& files, const DebugLog& log) {
  return [&globals, &files, &log](const std::string& word) {
    if (!globals.dictionary) globals.dictionary = loadDictionary(files, log);
    return globals.dictionary->contains(word);
  };
}

}  // namespace vt
