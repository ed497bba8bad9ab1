// The peek rule as a player meets it: which examples are free, which cost a peek, which are
// refused and with which words.

#include "menus/peekRule.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

using Kind = PeekVerdict::Kind;

// Checks the peek decision as plain functions, without an engine: peekTarget picks the score a
// player may spend a peek on, and decidePeek turns an example and the player's facts into a
// verdict with its wording. The helper builds examples from a score and a gold-star flag.
ExampleData example(int score, bool best = false) {
  return {score, best, "x/" + std::to_string(score), ""};
}

// The comparison is strict: a best of 20 skips the example at 20 and gives 35. A best of 99 has
// nothing above it and falls back to the last score, 60, and an empty list gives -1.
TEST(PeekTarget, FirstExampleAboveTheBestElseTheLastElseMinusOne) {
  const std::vector<ExampleData> examples{example(20), example(35), example(35), example(60)};
  EXPECT_EQ(peekTarget(examples, 0), 20);
  EXPECT_EQ(peekTarget(examples, 20), 35);
  EXPECT_EQ(peekTarget(examples, 40), 60);
  EXPECT_EQ(peekTarget(examples, 99), 60);
  EXPECT_EQ(peekTarget({}, 10), -1);
}

TEST(PeekRule, DecidesByTheFirstRuleThatApplies) {
  const std::string tooLow = "Your score is too low to peek at this solution, try solution 35.";
  const std::string noPeeks =
      "You have no peeks left. Invite more facebook friends to get more peeks.";
  struct Row {
    const char* what;
    ExampleData example;
    PeekFacts facts;
    PeekVerdict verdict;
  };
  // Tutorial and open door are left at their defaults, so neither shortcut applies to rows using
  // these facts. With best 20 and target 35, scores 10 and 20 are free, 35 asks and 60 is refused.
  const PeekFacts base{.hiscore = 20, .peekTarget = 35, .peeks = 3};
  // Several rows meet two conditions at once to fix the order of the rules. A gold star at 35 is
  // refused although 35 is the peek target, and 60 with no peeks left gets the too-low text.
  const Row rows[] = {
      {"tutorial shows everything",
       example(90, true),
       {.tutorial = true, .hiscore = 0, .peekTarget = 20},
       {Kind::Show, ""}},
      {"open door shows everything",
       example(90, true),
       {.openDoor = true, .hiscore = 0, .peekTarget = 20},
       {Kind::Show, ""}},
      {"at the best is free", example(20), base, {Kind::Show, ""}},
      {"below the best is free", example(10), base, {Kind::Show, ""}},
      {"gold star above the best is never shown",
       example(35, true),
       base,
       {Kind::Refuse, "This solution cannot be peeked at."}},
      {"above the peek target points to it", example(60), base, {Kind::Refuse, tooLow}},
      {"the peek target asks",
       example(35),
       base,
       {Kind::AskPeek, "Use up a peek to look at solution? You have 3 left."}},
      {"no peeks left",
       example(35),
       {.hiscore = 20, .peekTarget = 35, .peeks = 0},
       {Kind::Refuse, noPeeks}},
      {"too low wins over no peeks",
       example(60),
       {.hiscore = 20, .peekTarget = 35, .peeks = 0},
       {Kind::Refuse, tooLow}},
  };
  for (const auto& row : rows)
    EXPECT_EQ(decidePeek(row.example, row.facts), row.verdict) << row.what;
}

}  // namespace
}  // namespace vt
