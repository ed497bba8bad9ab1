/*
 * Checks that key events go to one listener held in Globals, that a dialog can hand the key back,
 * and that an action follows a back key's release after a delay.
 */
#include "foundation/backKey.h"
#include "foundation/engineScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vt {
namespace {

const KeyInput BACK_UP{"back", "up"};

TEST(BackKey, OnlyTheLastInstalledListenerReceivesKeys) {
  Globals globals;
  EXPECT_FALSE(dispatchKey(globals, BACK_UP));
  std::vector<std::string> heard;
  setBackKey(globals, [&](const KeyInput&) {
    heard.push_back("first");
    return true;
  });
  setBackKey(globals, [&](const KeyInput&) {
    heard.push_back("second");
    return true;
  });
  EXPECT_TRUE(dispatchKey(globals, BACK_UP));
  EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
}

TEST(BackKey, DialogGivesThePreviousListenerBackWhenItCloses) {
  Globals globals;
  std::vector<std::string> heard;
  setBackKey(globals, [&](const KeyInput&) {
    heard.push_back("screen");
    return true;
  });
  // A copy, because the next setBackKey() overwrites the slot it is read from.
  const KeyListener previous = *globals.storeBackKeyFunc;
  setBackKey(globals, [&](const KeyInput&) {
    // Replaces the listener while it is still running, and heard is used through its captures
    // afterwards, so dispatchKey() has to keep the running one alive.
    setBackKey(globals, previous);  // the dialog closes from inside its own listener
    heard.push_back("dialog");
    return true;
  });
  dispatchKey(globals, BACK_UP);
  dispatchKey(globals, BACK_UP);
  EXPECT_EQ(heard, (std::vector<std::string>{"dialog", "screen"}));
}

TEST(BackKey, ActionRunsAfterTheDelayOnReleaseOfBackOnly) {
  Globals globals;
  ManualScheduler scheduler;
  int runs = 0;
  setBackKey(globals, backKeyAction(scheduler, [&] { ++runs; }));
  // Keys it does not act on return false, which tells the caller they were not handled.
  EXPECT_FALSE(dispatchKey(globals, KeyInput{"back", "down"}));
  EXPECT_FALSE(dispatchKey(globals, KeyInput{"a", "up"}));
  EXPECT_TRUE(dispatchKey(globals, BACK_UP));
  // The action waits 200 ms: nothing at 199, one run at 200.
  scheduler.advance(199);
  EXPECT_EQ(runs, 0);
  scheduler.advance(1);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace vt
