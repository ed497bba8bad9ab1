// The animation store's cut-offs on the virtual clock: which actions run, what is cancelled and
// removed, and that the store is empty afterwards whatever the actions do.

#include "game/animationStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless_engine.h"
#include "engine/shapes.h"
#include "support/expectFatal.h"

namespace vt {
namespace {

// Exercises an animation store on a headless engine whose virtual clock the tests advance. Entries
// carry actions made by note(), which append their name to ran, so after a complete or a cut-off
// the tests can read which actions ran and in what order, beside the store's size and the stage's
// children. Those actions hold the world's address, so the world must stay in place while its
// store holds them.
struct StoreWorld {
  test::HeadlessEngine world;
  // Members are built top to bottom, so this reference must stand after the world it binds to and
  // before the store built from it.
  Engine& engine = world.engine;
  AnimationStore store{engine};
  std::vector<std::string> ran;
  AnimationStore::Action note(std::string what) {
    return [this, what] { ran.push_back(what); };
  }
};

TEST(AnimationStore, TagIsPrefixMillisecondsAndANumberUpTo1000) {
  StoreWorld w;
  w.engine.advance(1234);
  const std::string head = "BTUP" + std::to_string(static_cast<long long>(w.engine.nowMs()));
  for (int i = 0; i < 50; ++i) {
    const std::string tag = w.store.tag("BTUP");
    // rfind from position 0 can match only at the very start. The assert stops the test here,
    // because substr below throws when the tag is shorter than the head.
    ASSERT_EQ(tag.rfind(head, 0), 0u) << tag;
    const int number = std::stoi(tag.substr(head.size()));
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 1000);
  }
}

TEST(AnimationStore, AddWithoutATagIsFatal) {
  StoreWorld w;
  VT_EXPECT_FATAL(w.store.add(""), "TAG is mandatory");
}

TEST(AnimationStore, CompleteTakesOutOnlyTheFirstEntryWithTheTagAndRemovesItsObject) {
  StoreWorld w;
  auto& first = w.engine.stage().add<Rect>(10, 10);
  auto& second = w.engine.stage().add<Rect>(10, 10);
  w.store.add("T1", {.object = first.ref(), .hard = w.note("first")});
  w.store.add("T1", {.object = second.ref(), .hard = w.note("second")});
  // Both entries share T1. One call takes out the first with its object and without its hard
  // action, which is why the cut-off below records only "second".
  w.store.complete("T1");
  EXPECT_EQ(w.engine.stage().numChildren(), 1u);
  EXPECT_EQ(w.store.size(), 1u);
  w.store.complete("NONE");
  EXPECT_EQ(w.store.size(), 1u);
  w.store.terminate("HARD");
  EXPECT_EQ(w.ran, std::vector<std::string>{"second"});
}

TEST(AnimationStore, SoftRunsSoftAlwaysAndSoftWhenOnOnlyForEntriesSwitchedOn) {
  StoreWorld w;
  w.store.add(
      "A",
      {.softAlways = w.note("A always"), .softWhenOn = w.note("A on"), .hard = w.note("A hard")});
  auto b = w.store.add("B", {.softAlways = w.note("B always"), .softWhenOn = w.note("B on")});
  b.on();
  w.store.terminate("SOFT");
  EXPECT_EQ(w.ran, (std::vector<std::string>{"A always", "B always", "B on"}));
  EXPECT_EQ(w.store.size(), 0u);
}

TEST(AnimationStore, HardRunsEveryHardActionOnOrNot) {
  StoreWorld w;
  w.store.add("A", {.softAlways = w.note("A always"), .hard = w.note("A hard")});
  w.store.add("B", {.hard = w.note("B hard")}).on();
  w.store.terminate("HARD");
  EXPECT_EQ(w.ran, (std::vector<std::string>{"A hard", "B hard"}));
  EXPECT_EQ(w.store.size(), 0u);
}

TEST(AnimationStore, TimerEntryCancelsItsTimerAndLeavesItsTaggedTransitions) {
  StoreWorld w;
  auto& withTimer = w.engine.stage().add<Rect>(10, 10);
  auto& withoutTimer = w.engine.stage().add<Rect>(10, 10);
  bool fired = false;
  const TimerId timer = w.engine.timers().after(100, [&] { fired = true; });
  w.engine.transitions().to(withTimer, {.x = 100}, {.time = 200, .tag = "T"});
  w.engine.transitions().to(withoutTimer, {.x = 100}, {.time = 200, .tag = "U"});
  // An entry with a timer loses just the timer: the transition tagged T still reaches x = 100. U
  // has no timer, so the cut-off cancels the transitions under its tag instead.
  w.store.add("T", {.timer = timer});
  w.store.add("U");
  w.store.terminate("SOFT");
  w.engine.advance(300);
  EXPECT_FALSE(fired);
  EXPECT_DOUBLE_EQ(withTimer.x, 100);  // its transition ran on
  EXPECT_LT(withoutTimer.x, 1);        // its transition was cancelled where it stood
}

TEST(AnimationStore, CutOffRemovesObjectsAndALaterCompleteOfAnOldTagDoesNothing) {
  StoreWorld w;
  auto& bubble = w.engine.stage().add<Rect>(10, 10);
  w.engine.transitions().to(bubble, {.alpha = 0}, {.time = 500});
  w.store.add("SBUP1", {.object = bubble.ref()});
  w.store.terminate("HARD");
  EXPECT_EQ(w.engine.stage().numChildren(), 0u);
  w.store.complete("SBUP1");
  EXPECT_EQ(w.store.size(), 0u);
  w.engine.advance(600);  // no transition of the removed object runs on
}

TEST(AnimationStore, ActionsThatCompleteOrAddDuringACutOffCannotDisturbIt) {
  StoreWorld w;
  w.store.add("A", {.hard = [&] {
                w.ran.push_back("A");
                // A's action reaches into the store in mid cut-off. B must still run although it
                // was just completed, and LATE must be dropped without running.
                w.store.complete("B");
                w.store.add("LATE", {.hard = w.note("late")});
              }});
  w.store.add("B", {.hard = w.note("B")});
  w.store.terminate("HARD");
  EXPECT_EQ(w.ran, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(w.store.size(), 0u);
  EXPECT_FALSE(w.store.has("LATE"));
}

TEST(AnimationStore, HandleCompletesItsTagAndOutlivesTheStoreSafely) {
  AnimationStore::Handle handle;
  {
    StoreWorld w;
    handle = w.store.add("X");
    handle.complete();
    EXPECT_EQ(w.store.size(), 0u);
    // This handle points at an entry of a store that dies with the scope, so the two calls after
    // it must do nothing.
    handle = w.store.add("Y");
  }
  handle.on();
  handle.complete();
}

}  // namespace
}  // namespace vt
