/*
 * Picks the example a peek may be spent on, then answers a tap on an example through tests whose
 * order decides the verdict.
 */
#include "menus/peekRule.h"

namespace vt {

// For scores 10, 20 and 30, a best of 10 gives 20, and a best of 30 gives 30.
int peekTarget(const std::vector<ExampleData>& examplesAscending, int hiscore) {
  if (examplesAscending.empty()) return -1;
  for (const auto& example : examplesAscending) {
    if (example.score > hiscore) return example.score;
  }
  return examplesAscending.back().score;
}

PeekVerdict decidePeek(const ExampleData& example, const PeekFacts& facts) {
  using Kind = PeekVerdict::Kind;
  if (facts.tutorial || facts.openDoor || example.score <= facts.hiscore) return {Kind::Show, ""};
  if (example.best) return {Kind::Refuse, "This solution cannot be peeked at."};
  // Comes before the count of peeks, so a player without peeks still learns which solution to try.
  // A target of -1 skips it.
  if (facts.peekTarget > 0 && example.score > facts.peekTarget) {
    return {Kind::Refuse, "Your score is too low to peek at this solution, try solution " +
                              std::to_string(facts.peekTarget) + "."};
  }
  if (facts.peeks <= 0) {
    return {Kind::Refuse,
            "You have no peeks left. Invite more facebook friends to get more peeks."};
  }
  if (example.score == facts.peekTarget) {
    return {Kind::AskPeek, "Use up a peek to look at solution? You have " +
                               std::to_string(facts.peeks) + " left."};
  }
  return {Kind::Nothing, ""};
}

}  // namespace vt
