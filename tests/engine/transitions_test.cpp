/*
 * Checks how property transitions on stage objects move, finish, chain and get cancelled. A test
 * starts them with to(), advances the headless engine by hand and reads the object's properties,
 * the completion callbacks and the number of transitions left.
 */
#include "engine/transitions.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/shapes.h"
#include "headless_engine.h"

namespace vt {
namespace {

// The order of the members matters: engine refers into world, and transitions and box are obtained
// through engine, so world has to come first.
class TransitionsTest : public ::testing::Test {
 protected:
  test::HeadlessEngine world;
  Engine& engine = world.engine;
  Transitions& transitions = engine.transitions();
  Rect& box = engine.stage().add<Rect>(10, 10);
};

TEST_F(TransitionsTest, MovesAlongTheEasingAndEndsOnExactValues) {
  bool done = false;
  transitions.to(box, {.x = 100, .rotation = 360, .alpha = 0},
                 {.time = 1000, .easing = Easing::InQuad, .onComplete = [&] { done = true; }});
  engine.advance(500);
  // InQuad squares the elapsed share: half the time gives 0.25, so 25 of 100 here and 90 of 360
  // degrees below.
  EXPECT_NEAR(box.x, 25, 1e-9);
  EXPECT_NEAR(box.rotation, 90, 1e-9);
  EXPECT_FALSE(done);
  engine.advance(500);
  // Compared without a tolerance: the last step has to set the target values themselves, not a
  // rounded interpolation.
  EXPECT_EQ(box.x, 100);
  EXPECT_EQ(box.rotation, 360);
  EXPECT_EQ(box.alpha, 0);
  EXPECT_TRUE(done);
  EXPECT_EQ(transitions.count(), 0u);
}

TEST_F(TransitionsTest, StartsFromTheValuesAtTheEndOfItsDelay) {
  transitions.to(box, {.x = 100}, {.time = 100, .delay = 100});
  engine.advance(50);
  box.x = 50;  // changed before the transition starts
  engine.advance(100);
  // At 150 ms the move is halfway from 50 to 100. Had the start value been taken when to() was
  // called, x would be 50 here.
  EXPECT_NEAR(box.x, 75, 1e-9);
  engine.advance(50);
  EXPECT_EQ(box.x, 100);
}

TEST_F(TransitionsTest, ZeroLengthStepsCompleteOnTheirDueStepNotInsideTheCall) {
  std::vector<double> doneAt;
  transitions.to(box, {.alpha = 0},
                 {.time = 0, .onComplete = [&] { doneAt.push_back(engine.nowMs()); }});
  transitions.to(box, {.y = 7}, {.time = 0, .delay = 200, .onComplete = [&] {
                                   doneAt.push_back(engine.nowMs());
                                 }});
  // Even with a time of 0 nothing changes inside to(); the first advance applies it.
  EXPECT_EQ(box.alpha, 1);
  EXPECT_TRUE(doneAt.empty());
  engine.advance(1);
  EXPECT_EQ(box.alpha, 0);
  engine.advance(300);
  EXPECT_EQ(box.y, 7);
  // The callbacks read their due times, 0 and 200, although the clock was advanced to 1 and then
  // to 301.
  EXPECT_EQ(doneAt, (std::vector<double>{0, 200}));  // each at its due time
}

TEST_F(TransitionsTest, ChainedTransitionsKeepExactTimes) {
  std::vector<double> ends;
  // The second transition starts inside the first one's callback, where nowMs() reads 100. It
  // therefore ends at 200, even though a single advance covers the whole 1000 ms.
  transitions.to(box, {.x = 10}, {.time = 100, .onComplete = [&] {
                                    ends.push_back(engine.nowMs());
                                    transitions.to(box, {.x = 20},
                                                   {.time = 100, .onComplete = [&] {
                                                      ends.push_back(engine.nowMs());
                                                    }});
                                  }});
  engine.advance(1000);
  EXPECT_EQ(ends, (std::vector<double>{100, 200}));
}

TEST_F(TransitionsTest, CancelledTransitionsStopWhereTheyAreAndRunNoOnComplete) {
  enum class By { Handle, Tag, Object, Removal };
  for (By by : {By::Handle, By::Tag, By::Object, By::Removal}) {
    SCOPED_TRACE(static_cast<int>(by));
    Rect& target = engine.stage().add<Rect>(5, 5);
    // Runs over the same time with another tag and on another object, so a cancel that reaches too
    // far would show in completions.
    Rect& bystander = engine.stage().add<Rect>(5, 5);
    int completions = 0;
    const TransitionId id = transitions.to(
        target, {.x = 100}, {.time = 100, .tag = "T", .onComplete = [&] { ++completions; }});
    transitions.to(bystander, {.x = 100},
                   {.time = 100, .tag = "OTHER", .onComplete = [&] { ++completions; }});
    engine.advance(50);
    const double reached = target.x;
    switch (by) {
      case By::Handle:
        transitions.cancel(id);
        break;
      case By::Tag:
        transitions.cancel(std::string("T"));
        break;
      case By::Object:
        transitions.cancel(target);
        break;
      case By::Removal:
        target.removeSelf();
        break;
    }
    engine.advance(100);
    EXPECT_EQ(completions, 1);  // the bystander's only
    EXPECT_EQ(bystander.x, 100);
    EXPECT_FALSE(transitions.running(id));
    // A removed target is neither read nor removed a second time.
    if (by != By::Removal) {
      EXPECT_EQ(target.x, reached);
      target.removeSelf();
    }
    // Clears the stage for the next way of cancelling.
    bystander.removeSelf();
  }
}

TEST_F(TransitionsTest, RemovingAnAncestorEndsTheTransitionsOfItsChildren) {
  Group& group = engine.stage().add<Group>();
  Rect& child = group.add<Rect>(1, 1);
  bool done = false;
  transitions.to(child, {.x = 10}, {.time = 100, .onComplete = [&] { done = true; }});
  // Removes the parent, not the animated child: the transition has to end although its own object
  // was never removed directly.
  group.removeSelf();
  engine.advance(200);
  EXPECT_FALSE(done);
  EXPECT_EQ(transitions.count(), 0u);
}

}  // namespace
}  // namespace vt
