/*
 * Builds a 26-way letter tree in one flat vector, with nodes linked by index and the root at 0,
 * and looks whole words up by walking it. Words read from a file pass through the same
 * constructor, so both routes filter alike.
 */
#include "wordTrie.h"

#include <fstream>

#include "base/fatal.h"

namespace vt::catalogue {

WordTrie::WordTrie(const std::vector<std::string>& words) {
  nodes_.emplace_back();
  for (const std::string& word : words) {
    bool plain = !word.empty();
    for (char c : word) plain = plain && c >= 'A' && c <= 'Z';
    if (!plain) continue;
    std::int32_t node = 0;
    for (char c : word) {
      std::int32_t next = nodes_[node].next[c - 'A'];
      if (next == kNone) {
        next = static_cast<std::int32_t>(nodes_.size());
        // Linked by index before the vector grows: growth may move every node, so no reference is
        // held across it.
        nodes_[node].next[c - 'A'] = next;
        nodes_.emplace_back();
      }
      node = next;
    }
    // A repeated word ends on a marked node and is counted once.
    if (!nodes_[node].word) ++words_;
    nodes_[node].word = true;
  }
}

WordTrie WordTrie::fromFile(const std::filesystem::path& wordList) {
  std::ifstream in(wordList);
  if (!in) fatal("Cannot read the word list " + wordList.string());
  std::vector<std::string> words;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) words.push_back(line);
  }
  return WordTrie(words);
}

bool WordTrie::contains(std::string_view word) const {
  std::int32_t node = 0;
  for (char c : word) {
    if (c < 'A' || c > 'Z') return false;
    node = nodes_[node].next[c - 'A'];
    if (node == kNone) return false;
  }
  return !word.empty() && nodes_[node].word;
}

}  // namespace vt::catalogue
