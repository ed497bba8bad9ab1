// The score band on the virtual clock: the counters' digits, and the message ticker's timeline
// from a flash back to the standing title, with CLEAR and a new title dropping whatever runs.

#include "game/gameScoreBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/graphicsWorld.h"
#include "support/expectFatal.h"

namespace vt {
namespace {

using S = GameMsg::Status;

struct BandWorld {
  test::GraphicsWorld g;
  GameScoreBoard& band = g.engine.stage().add<GameScoreBoard>(g.ui);

  // Moves the clock to an absolute time.
  void at(double ms) { g.engine.advance(ms - g.engine.nowMs()); }
  std::vector<std::pair<std::string, S>> queue() const {
    std::vector<std::pair<std::string, S>> out;
    for (const auto& r : band.msg().records()) out.emplace_back(r.str, r.status);
    return out;
  }
  double alphaOf(const std::string& str) const {
    for (const auto& r : band.msg().records()) {
      if (r.str == str) return r.alpha;
    }
    return -1;
  }
};

using Queue = std::vector<std::pair<std::string, S>>;

TEST(ScoreBand, CountersShowTwoDigitsAndTheHundredsOnlyFromOneHundred) {
  BandWorld w;
  EXPECT_EQ(w.band.moves().shown(), "00");
  EXPECT_EQ(w.band.score().shown(), "00");
  const struct {
    int score;
    const char* shown;
  } cases[] = {{7, "07"}, {42, "42"}, {100, "100"}, {305, "305"}, {99, "99"}, {1234, "999"}};
  for (const auto& c : cases) {
    w.band.setScore(c.score);
    EXPECT_EQ(w.band.score().shown(), c.shown) << c.score;
    EXPECT_EQ(w.band.getScore(), c.score);
    EXPECT_DOUBLE_EQ(w.band.score().cell(0).alpha, c.score >= 100 ? 0.2 : 0.0) << c.score;
  }
  w.band.setMoves(7);
  EXPECT_EQ(w.band.moves().shown(), "07");
  w.band.setMoves(123);
  EXPECT_EQ(w.band.moves().shown(), "99");
  EXPECT_EQ(w.band.getMoves(), 123);
}

TEST(ScoreBand, TickerRunsAFlashFromTheTitleBackToTheTitle) {
  BandWorld w;
  w.band.setTitle("Yellow Tiles");
  w.at(499);
  EXPECT_TRUE(w.queue().empty());
  w.at(500);  // first tick: the title at once, no fade
  EXPECT_EQ(w.queue(), (Queue{{"Yellow Tiles", S::SF}}));
  EXPECT_DOUBLE_EQ(w.alphaOf("Yellow Tiles"), 1);

  w.at(600);
  w.band.flashMsg("+12");
  const struct {
    double ms;
    Queue queue;
  } timeline[] = {
      {600, {{"Yellow Tiles", S::SF}, {"+12", S::Q}}},
      {700, {{"Yellow Tiles", S::BFF}, {"+12", S::Q}}},  // tick: the title fades out fast
      {1060, {{"Yellow Tiles", S::D}, {"+12", S::Q}}},   // 350 ms later it is done
      {1100, {{"+12", S::BFI}}},                         // next tick: removed, points fade in
      {1460, {{"+12", S::FI}}},                          // fully shown after 350 ms
      {1500, {{"+12", S::BD}}},                          // tick: held 1750 ms
      {3260, {{"+12", S::ED}}},                          // hold over
      {3300, {{"+12", S::BFO}}},                         // tick: fades out over 1050 ms
      {4360, {{"+12", S::D}}},                           // done
      {4500, {{"Yellow Tiles", S::SF}}},                 // tick: the title fades back in
  };
  for (const auto& step : timeline) {
    w.at(step.ms);
    EXPECT_EQ(w.queue(), step.queue) << "at " << step.ms;
  }
  EXPECT_LT(w.alphaOf("Yellow Tiles"), 0.1);
  w.at(4860);
  EXPECT_DOUBLE_EQ(w.alphaOf("Yellow Tiles"), 1);
}

TEST(ScoreBand, TwoFlashesAtOnceShowTheFirstBrieflyAndTheSecondInFull) {
  BandWorld w;
  w.band.flashMsg("+3");
  w.band.flashMsg("+5");
  w.at(500);
  EXPECT_EQ(w.queue(), (Queue{{"+3", S::BFI}, {"+5", S::Q}}));
  w.at(900);  // faded in at 850; the tick starts its hold
  EXPECT_EQ(w.queue(), (Queue{{"+3", S::BD}, {"+5", S::Q}}));
  w.at(1100);  // the waiting message pre-empts it
  EXPECT_EQ(w.queue(), (Queue{{"+3", S::BFF}, {"+5", S::Q}}));
  w.at(1500);
  EXPECT_EQ(w.queue(), (Queue{{"+5", S::BFI}}));
  w.at(1900);
  EXPECT_EQ(w.queue(), (Queue{{"+5", S::BD}}));
  // No title: once the second is done the ticker stays empty.
  w.at(6000);
  EXPECT_TRUE(w.queue().empty());
}

TEST(ScoreBand, ClearAndANewTitleDropEveryMessageWithItsFadesAndHoldTimer) {
  for (const bool newTitle : {false, true}) {
    BandWorld w;
    w.band.setTitle("Old");
    w.at(500);
    w.band.flashMsg("+12");
    w.at(1500);  // "+12" is being held
    ASSERT_EQ(w.queue(), (Queue{{"+12", S::BD}}));
    const std::size_t textsBefore = w.band.numChildren();
    if (newTitle) {
      w.band.setTitle("New");
    } else {
      w.band.flashMsg("CLEAR");
    }
    EXPECT_TRUE(w.queue().empty());
    EXPECT_EQ(w.band.numChildren(), textsBefore - 1);
    // Only the ticker's own tick is left: the hold timer went with its record.
    EXPECT_EQ(w.g.engine.timers().pendingCount(), 1u);
    EXPECT_EQ(w.g.engine.transitions().count(), 0u);
    w.at(1700);
    const std::string title = newTitle ? "New" : "Old";
    EXPECT_EQ(w.queue(), (Queue{{title, S::SF}}));
    // A new title shows at once; the old one, already seen, fades back in.
    EXPECT_EQ(w.alphaOf(title) == 1, newTitle);
    w.band.flashMsg("+4");
    w.at(1900);
    EXPECT_EQ(w.queue(), (Queue{{title, S::BFF}, {"+4", S::Q}}));
  }
}

TEST(ScoreBand, ClearWhileAMessageFadesInRemovesItAtOnce) {
  BandWorld w;
  w.band.setTitle("Title");
  w.at(500);
  w.band.flashMsg("+9");
  w.at(1100);
  ASSERT_EQ(w.queue(), (Queue{{"+9", S::BFI}}));
  w.band.flashMsg("CLEAR");
  EXPECT_TRUE(w.queue().empty());
  w.at(1300);
  EXPECT_EQ(w.queue(), (Queue{{"Title", S::SF}}));
}

TEST(ScoreBand, TickerStopsWithItsBandAndRefusesMissingArguments) {
  BandWorld w;
  w.band.flashMsg("+1");
  w.at(600);
  w.band.removeSelf();
  w.at(5000);  // nothing runs on a freed band, and nothing is left to run
  EXPECT_EQ(w.g.engine.timers().pendingCount(), 0u);
  BandWorld v;
  VT_EXPECT_FATAL(v.band.flashMsg(""), "Missing param (string) in flash");
  VT_EXPECT_FATAL(GameMsg(v.g.ui, nullptr), "Missing param (parentGroup)");
}

}  // namespace
}  // namespace vt
