#pragma once
// The word list the move rules judge with: a text is valid when it is, byte for byte, one of the
// list's words. A check is a view: what it looks in must outlive it.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/dictionary.h"

namespace vt {

class WordCheck {
 public:
  // Looks words up in a loaded word list.
  WordCheck(const Dictionary& words) : words_(&words) {}
  WordCheck(Dictionary&&) = delete;
  // Judges with any test of a text (tests and tools bring their own).
  template <class Test>
  requires std::is_invocable_r_v<bool, const Test&, const std::string&> WordCheck(Test test)
      : test_(std::move(test)) {}

  bool operator()(const std::string& text) const {
    return words_ != nullptr ? words_->contains(text) : test_(text);
  }

 private:
  const Dictionary* words_ = nullptr;
  std::function<bool(const std::string&)> test_;
};

}  // namespace vt
