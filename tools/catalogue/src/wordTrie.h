#pragma once
// A letter tree of the word list, for proposing moves quickly. It only proposes: every move the
// solver keeps is tested and scored by the game's own move rules.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vt::catalogue {

class WordTrie {
 public:
  static constexpr std::int32_t kNone = -1;

  // Words of upper-case letters only; others are skipped.
  explicit WordTrie(const std::vector<std::string>& words);
  static WordTrie fromFile(const std::filesystem::path& wordList);

  std::int32_t root() const { return 0; }
  std::int32_t child(std::int32_t node, char letter) const {
    return nodes_[node].next[letter - 'A'];
  }
  bool isWord(std::int32_t node) const { return nodes_[node].word; }
  bool contains(std::string_view word) const;
  std::size_t wordCount() const { return words_; }

 private:
  struct Node {
    std::int32_t next[26];
    bool word = false;
    Node() {
      for (auto& n : next) n = kNone;
    }
  };
  std::vector<Node> nodes_;
  std::size_t words_ = 0;
};

}  // namespace vt::catalogue
