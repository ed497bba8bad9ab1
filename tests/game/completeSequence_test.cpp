// The celebration dispatcher and the post-completion panel on the virtual clock: which sequence
// the catalogue's fields choose, which effects each sequence runs, when the panel opens, its
// rows, and how EXIT, the back key and the store's cut-offs close it.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/bitmap_text.h"
#include "engine/sprite.h"
#include "foundation/backKey.h"
#include "game/celebrationWorld.h"
#include "support/expectFatal.h"

namespace vt {
namespace {

using test::CelebrationWorld;

using F = SequenceFields;
// Follows a celebration from the catalogue's fields to the closed panel. chooseSequence picks a
// name and a count, a CompleteSequence made from them starts the effects, and once their time is
// over a panel lists the completion actions. Dispatch ties this together: a test fills the shared
// action list with offer(), calls make() and action(), advances the virtual clock and then reads
// or taps the panel. The list must hold something before action(), or no panel opens. While open,
// the panel holds the back key and must hand it back on closing.
const std::optional<std::string> none;

// Name and count are looked up separately, each from the game first, then the level, then the
// journey. A game that names STARS without a count therefore runs it with the journey's 3, and
// with nothing set at all the result is BASIC with 1.
TEST(CompleteSequence, ChoiceOfSequenceJourneyThenLevelThenGame) {
  struct Row {
    F journey, level, game;
    std::string sequence;
    int count;
  };
  const Row rows[] = {
      {{}, {}, {}, "BASIC", 1},
      {{"FALLING_UP", "3"}, {}, {"STARS", none}, "STARS", 3},
      {{"COUPON", "5"}, {none, "2"}, {}, "COUPON", 2},
      {{"COUPON", "5"}, {"STROLL", none}, {none, "4"}, "STROLL", 4},
      {{none, "6"}, {}, {}, "BASIC", 6},
      // A count that is no number, 0 or below counts as 1.
      {{"COUPON", "5"}, {}, {none, "lots"}, "COUPON", 1},
      {{"COUPON", "0"}, {}, {}, "COUPON", 1},
      {{"COUPON", "-4"}, {}, {}, "COUPON", 1},
      {{"COUPON", ""}, {}, {}, "COUPON", 1},
      {{"COUPON", " 3 "}, {}, {}, "COUPON", 3},
      {{"COUPON", "2.7"}, {}, {}, "COUPON", 2},
      {{"COUPON", "3x"}, {}, {}, "COUPON", 1},
  };
  for (const Row& row : rows) {
    const SequenceChoice c = chooseSequence(row.journey, row.level, row.game);
    EXPECT_EQ(c.sequence, row.sequence);
    // The count is parsed only after the choice. The game's "lots" thus still beats the journey's
    // 5 and then counts as 1. Blanks around a number are accepted and fractions are cut, so " 3 "
    // gives 3 and "2.7" gives 2, but "3x" is no number.
    EXPECT_EQ(sequenceCount(c.sequenceData), row.count)
        << row.journey.cseqdata.value_or("-") << " " << row.level.cseqdata.value_or("-") << " "
        << row.game.cseqdata.value_or("-");
  }
}

// Holds one world with its log, the action list and a record of the actions run. The log's sink
// and the actions from offer() keep this object's address, so a Dispatch must stay where it was
// built.
struct Dispatch {
  // The log's lines, before the world that writes them.
  std::vector<std::string> log;
  CelebrationWorld w{DebugLog{[] { return 0.0; }, true,
                              [this](std::string_view line) { log.emplace_back(line); }}};
  // The list is shared, not handed over: what a test appends after action() still reaches the
  // panel when it opens.
  CompletionActions actions = std::make_shared<std::vector<CompletionAction>>();
  std::vector<std::string> ran;

  // Builds a sequence straight from a name and count, bypassing the catalogue. Several tests drop
  // the result right after action(), so the effects and the panel must not depend on the
  // CompleteSequence staying alive.
  std::unique_ptr<CompleteSequence> make(const std::string& sequence, std::optional<double> data,
                                         bool gs, double delay = 0) {
    return std::make_unique<CompleteSequence>(SequenceChoice{sequence, data}, "J", "L", gs, delay,
                                              w.view, w.store, w.effects, w.gw.ui);
  }
  void offer(const std::string& type) {
    actions->push_back({type, [this, type] { ran.push_back(type); }});
  }
  // Finds the open panel among the view's direct children by name, or gives null when there is
  // none. The cast relies on that name being used for a Group.
  Group* panel() {
    for (std::size_t i = 0; i < w.view.numChildren(); ++i) {
      if (w.view.child(i).name == "postPanel") return static_cast<Group*>(&w.view.child(i));
    }
    return nullptr;
  }
  // Row boxes of the open panel, top to bottom.
  std::vector<std::string> rows() {
    std::vector<std::string> names;
    Group* p = panel();
    if (p == nullptr) return names;
    for (std::size_t i = 0; i < p->numChildren(); ++i) {
      const std::string& n = p->child(i).name;
      // The panel also holds texts and a background, so only the names of row boxes are kept.
      // Their order among the children is the order of the rows.
      if (n == "HINT" || n == "FACEBOOK" || n == "REVIEW" || n == "MESSAGE" || n == "EXIT") {
        names.push_back(n);
      }
    }
    return names;
  }
  Point centreOf(const std::string& name) {
    Group* p = panel();
    // With no panel open the loop is skipped and the missing box is reported as a test failure,
    // instead of following a null pointer.
    for (std::size_t i = 0; p != nullptr && i < p->numChildren(); ++i) {
      DisplayObject& o = p->child(i);
      if (o.name == name) {
        const Box b = *o.contentBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
      }
    }
    ADD_FAILURE() << "no " << name;
    return {};
  }
};

TEST(CompleteSequence, EachSequenceRunsItsEffectsAndGivesTheirDuration) {
  struct Row {
    std::string sequence;
    bool gs;
    int count;
    double duration;     // added to the start delay; 0: no panel
    std::string marker;  // a child the sequence puts into the view
  };
  const Row rows[] = {
      {"COUPON", false, 2, 5000, "Y_COMP"},
      {"FALLING_UP", true, 1, 7000, "rocketFigure"},
      {"FALLING_DOWN", false, 4, 7500, "Y_COMP"},
      {"FALLING_DOWN", true, 4, 8625, "parachuteFigure"},
      {"STROLL", true, 4, 7625, "40_left_ws1|40_right_ws1"},
      {"STROLL", false, 4, 7625, "Y_COMP"},
      {"FIREWORKS_FLY", true, 2, 6250, "fireworks"},
      {"FIREWORKS_FLY", false, 2, 6250, "Y_COMP"},
      {"SPARKLES_BOUNCE", true, 5, 8200, "sparkles"},
      {"SPARKLES_QUORVEL", true, 5, 8200, "40_vtl3|40_vtr3"},
      {"SPARKLES_QUORVEL", false, 5, 8200, "Y_COMP"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sequence + (row.gs ? " GS" : " COMP"));
    Dispatch d;
    d.offer("HINT");
    auto cs = d.make(row.sequence, row.count, row.gs, 1800);
    cs->action(d.actions);
    // The event timer is the start delay plus the longest effect: FIREWORKS_FLY with 2 gives 1800
    // + 5000 + 1250 = 8050 ms.
    EXPECT_NEAR(cs->eventTimer(), 1800 + row.duration, 1e-6);
    bool found = false;
    for (std::size_t i = 0; i < d.w.view.numChildren(); ++i) {
      const std::string& n = d.w.view.child(i).name;
      // The child's name is searched for inside the marker, not the other way round. That lets a
      // marker list alternatives with a bar between them, as for the figure that may enter from
      // the left or the right.
      found = found || row.marker.find(n) != std::string::npos;
    }
    EXPECT_TRUE(found) << row.marker;
  }
}

TEST(CompleteSequence, StarsUsesSixTilesForCompAndEightObjectsForGoldStar) {
  Dispatch c;
  c.offer("HINT");
  c.make("STARS", 3, false)->action(c.actions);
  EXPECT_EQ(c.w.view.numChildren(), 6u);

  Dispatch g;
  g.offer("HINT");
  auto cs = g.make("STARS", 3, true);
  cs->action(g.actions);
  // For GS the split between tiles and stars varies, but the two add up to eight. Tiles must be
  // counted before the clock moves, because they leave the view; stars are counted later by their
  // start sound.
  const std::size_t tiles = g.w.view.numChildren();
  EXPECT_GE(tiles, 1u);
  EXPECT_LE(tiles, 7u);
  g.w.engine.advance(cs->eventTimer() - 1000);
  // Every star has started (each plays the woosh as its emitter starts): eight in all.
  EXPECT_EQ(tiles + static_cast<std::size_t>(g.w.plays("ex_sevrolith_woosh.mp3")), 8u);
  EXPECT_EQ(g.w.effects.starCounter(), 0);
}

TEST(CompleteSequence, BasicShowsOneGrowingTileAndNeverAPanel) {
  Dispatch d;
  d.offer("HINT");
  auto cs = d.make("BASIC", std::nullopt, true);
  cs->action(d.actions);
  EXPECT_EQ(d.w.view.numChildren(), 1u);
  EXPECT_EQ(d.w.view.child(0).name, "Y_GS");
  // The tile is done after 3500 ms. Running to 20000 shows that the offered hint does not bring up
  // a panel later either.
  d.w.engine.advance(20000);
  EXPECT_EQ(d.panel(), nullptr);
  EXPECT_EQ(d.w.store.size(), 0u);
}

TEST(CompleteSequence, AnUnknownSequenceRunsTheBasicOneWithALogLine) {
  Dispatch d;
  d.offer("HINT");
  auto cs = d.make("FALLING_SIDEWAYS", 2, false);
  // The unknown name is replaced when the object is built, before action() is called.
  EXPECT_EQ(cs->sequence(), "BASIC");
  cs->action(d.actions);
  EXPECT_EQ(d.w.view.numChildren(), 1u);
  // back() on an empty vector is undefined, so the test has to stop here if nothing was logged.
  ASSERT_FALSE(d.log.empty());
  EXPECT_NE(d.log.back().find("Unknown celebration FALLING_SIDEWAYS"), std::string::npos);
  d.w.engine.advance(20000);
  EXPECT_EQ(d.panel(), nullptr);
}

TEST(CompleteSequence, PanelOpensAfterTheEffectsWithTheListAsItIsThen) {
  Dispatch d;
  d.offer("HINT");
  auto cs = d.make("FALLING_UP", 1, true, 1800);
  cs->action(d.actions);
  d.offer("MESSAGE");  // appended after the hand-over, as the voice clip is
  // The panel is due at 1800 + 7000 = 8800 ms. It is absent at 8760 and open by 8840, which leaves
  // about a frame on either side.
  d.w.engine.advance(1800 + 7000 - 40);
  EXPECT_EQ(d.panel(), nullptr);
  d.w.engine.advance(80);
  ASSERT_NE(d.panel(), nullptr);
  EXPECT_EQ(d.rows(), (std::vector<std::string>{"HINT", "MESSAGE", "EXIT"}));
}

TEST(CompleteSequence, PanelRowsKeepTheListOrderWithTheirTexts) {
  Dispatch d;
  for (const char* t : {"HINT", "FACEBOOK", "REVIEW", "MESSAGE"}) d.offer(t);
  auto cs = d.make("COUPON", 1, false);
  cs->action(d.actions);
  d.w.engine.advance(5100);
  EXPECT_EQ(d.rows(), (std::vector<std::string>{"HINT", "FACEBOOK", "REVIEW", "MESSAGE", "EXIT"}));
  Group* p = d.panel();
  ASSERT_NE(p, nullptr);
  // Gives the text of a named child, or an empty string when no child has that name. The cast
  // holds only for names that belong to bitmap texts.
  auto text = [&](const std::string& name) -> std::string {
    for (std::size_t i = 0; i < p->numChildren(); ++i) {
      if (p->child(i).name == name) return static_cast<BitmapText&>(p->child(i)).text();
    }
    return "";
  };
  EXPECT_EQ(text("HINT_TEXT"), "HINT TO IMPROVE YOUR GAME PLAY.");
  EXPECT_EQ(text("REVIEW_TEXT"), "PLEASE REVIEW OUR APP.");
  EXPECT_EQ(text("MESSAGE_TEXT"), "YOU'VE GOT A MESSAGE.");
  // This text is drawn at random, so only its presence is checked here; the wording has its own
  // test.
  EXPECT_FALSE(text("FACEBOOK_TEXT").empty());
  // The panel's height fits its five rows.
  const Scaling& l = d.w.gw.layout;
  for (std::size_t i = 0; i < p->numChildren(); ++i) {
    if (p->child(i).name != "panel") continue;
    // A quarter tile of margin plus 1.75 tiles for each of the five rows comes to 0.25 + 8.75 = 9
    // tile heights.
    EXPECT_NEAR(static_cast<Rect&>(p->child(i)).height,
                l.LOCAL_TILE_H / 4 + 5 * 1.75 * l.LOCAL_TILE_H, 1e-9);
  }
}

TEST(CompleteSequence, FacebookTextIsOneOfTheSeven) {
  const std::set<std::string> texts = {"Post to Facebook. Get +1 Reveal.",
                                       "Boast on Facebook. Get +1 Reveal.",
                                       "If you've got it, flaunt it. Display your greatness.",
                                       "Alert them to your awesomeness.",
                                       "Shout your superiority.",
                                       "Brag on your brilliance.",
                                       "Inform on your intelligence."};
  // The fixed seed makes the 3000 draws repeatable, so a run that sees all seven texts will keep
  // doing so until the drawing itself changes.
  Random random(7);
  std::set<std::string> seen;
  for (int i = 0; i < 3000; ++i) {
    const std::string t = facebookText(random);
    EXPECT_TRUE(texts.count(t)) << t;
    seen.insert(t);
  }
  EXPECT_EQ(seen.size(), texts.size());
}

TEST(CompleteSequence, NoPanelWhenTheListIsEmptyAtTheHandOver) {
  Dispatch d;
  auto cs = d.make("COUPON", 1, true);
  cs->action(d.actions);
  // Whether there will be a panel is decided in action(). An entry added afterwards can join an
  // expected panel but cannot bring one about.
  d.offer("MESSAGE");
  d.w.engine.advance(20000);
  EXPECT_EQ(d.panel(), nullptr);
}

TEST(CompleteSequence, RowTapRunsItsActionAndThePanelStaysOpen) {
  Dispatch d;
  d.offer("HINT");
  d.make("COUPON", 1, false)->action(d.actions);
  d.w.engine.advance(5100);
  const Point hint = d.centreOf("HINT");
  d.w.gw.world.tap(hint.x, hint.y);
  // A row's action runs a moment after the tap: later than 50 ms, since the back key can still
  // stop it then, and within these 150 ms. Checking right after the tap would find nothing.
  d.w.engine.advance(150);
  EXPECT_EQ(d.ran, std::vector<std::string>{"HINT"});
  EXPECT_EQ(d.w.gw.clicks(), 1);
  ASSERT_NE(d.panel(), nullptr);
  d.w.engine.advance(300);
  d.w.gw.world.tap(hint.x, hint.y);
  d.w.engine.advance(150);
  EXPECT_EQ(d.ran, (std::vector<std::string>{"HINT", "HINT"}));
}

TEST(CompleteSequence, ExitClosesOnceAndGivesTheBackKeyBack) {
  Dispatch d;
  int gameBackKeys = 0;
  // The game's handler has to be in place before the panel opens, because that is the handler the
  // panel must put back. It counts releases only, so a press does not add to the total.
  setBackKey(d.w.gw.globals, [&](const KeyInput& k) {
    gameBackKeys += k.phase == "up";
    return true;
  });
  d.offer("HINT");
  d.make("COUPON", 1, false)->action(d.actions);
  d.w.engine.advance(5100);
  ASSERT_NE(d.panel(), nullptr);
  const Point exitAt = d.centreOf("EXIT_AREA");
  d.w.gw.world.tap(exitAt.x, exitAt.y);
  d.w.gw.world.tap(exitAt.x, exitAt.y);  // a second EXIT acts no more
  const Point hint = d.centreOf("HINT");
  d.w.gw.world.tap(hint.x, hint.y);  // nor does a row tapped while the panel closes
  // EXIT closes the panel 100 ms after the tap: still there at 99, gone at 101. The second EXIT
  // and the row tap fall inside that gap and must have no effect.
  d.w.engine.advance(99);
  ASSERT_NE(d.panel(), nullptr);
  d.w.engine.advance(2);
  EXPECT_EQ(d.panel(), nullptr);
  EXPECT_TRUE(d.ran.empty());
  EXPECT_FALSE(d.w.store.has(CompleteSequence::kPanelTag));
  dispatchKey(d.w.gw.globals, {kBackKey, "up"});
  EXPECT_EQ(gameBackKeys, 1);
}

TEST(CompleteSequence, BackKeyClosesThePanel200MsAfterItsRelease) {
  Dispatch d;
  int gameBackKeys = 0;
  setBackKey(d.w.gw.globals, [&](const KeyInput& k) {
    gameBackKeys += k.phase == "up";
    return true;
  });
  d.offer("REVIEW");
  d.make("COUPON", 1, false)->action(d.actions);
  d.w.engine.advance(5100);
  // The panel swallows both press and release, so the game's count stays 0. The close is timed
  // from the release: open at 190 ms, gone by 210.
  EXPECT_TRUE(dispatchKey(d.w.gw.globals, {kBackKey, "down"}));
  EXPECT_TRUE(dispatchKey(d.w.gw.globals, {kBackKey, "up"}));
  EXPECT_EQ(gameBackKeys, 0);
  d.w.engine.advance(190);
  EXPECT_NE(d.panel(), nullptr);
  d.w.engine.advance(20);
  EXPECT_EQ(d.panel(), nullptr);
  dispatchKey(d.w.gw.globals, {kBackKey, "up"});
  EXPECT_EQ(gameBackKeys, 1);
  EXPECT_EQ(d.w.store.size(), 0u);
}

// The back key and a tap on the panel within the key's delay: the key decides, and a row's
// action (which may open a dialog that takes the key over) never runs under a closing panel.
TEST(CompleteSequence, BackKeyAndATapTogetherCloseThePanelOnce) {
  // Each row pairs the back key with one tap, in either order, and a gap shorter than the pending
  // delay. An EXIT tapped at 150 ms, for instance, comes while the back key's close at 200 ms is
  // still waiting.
  const struct {
    const char* order;
    const char* box;
    bool backFirst;
    double gap;
  } rows[] = {{"back key, a row 50 ms later", "HINT", true, 50},
              {"a row, back key 50 ms later", "HINT", false, 50},
              {"back key, EXIT 150 ms later", "EXIT_AREA", true, 150},
              {"EXIT, back key 50 ms later", "EXIT_AREA", false, 50}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.order);
    Dispatch d;
    int gameBackKeys = 0;
    setBackKey(d.w.gw.globals, [&](const KeyInput& k) {
      gameBackKeys += k.phase == "up";
      return true;
    });
    // The hint's dialog takes the key over, as the general dialog does.
    int dialogBackKeys = 0;
    // This action is pushed directly, since offer() only records a name. If it ran, it would
    // replace the back-key handler, and the panel's closing could then leave the key with the
    // wrong owner.
    d.actions->push_back({"HINT", [&] {
                            d.ran.push_back("HINT");
                            setBackKey(d.w.gw.globals, [&](const KeyInput& k) {
                              dialogBackKeys += k.phase == "up";
                              return true;
                            });
                          }});
    d.make("COUPON", 1, false)->action(d.actions);
    d.w.engine.advance(5100);
    ASSERT_NE(d.panel(), nullptr);
    const Point box = d.centreOf(row.box);
    auto back = [&] { dispatchKey(d.w.gw.globals, {kBackKey, "up"}); };
    auto tap = [&] { d.w.gw.world.tap(box.x, box.y); };
    if (row.backFirst) {
      back();
      d.w.engine.advance(row.gap);
      tap();
    } else {
      tap();
      d.w.engine.advance(row.gap);
      back();
    }
    // Long enough for either close to finish, and for a second one to show up if it had been
    // scheduled.
    d.w.engine.advance(400);
    EXPECT_EQ(d.panel(), nullptr);
    EXPECT_TRUE(d.ran.empty());
    EXPECT_EQ(d.w.store.size(), 0u);
    // The first release went to the panel. This one must reach the game exactly once, which shows
    // that its handler was restored and not the dialog's.
    back();
    EXPECT_EQ(gameBackKeys, 1) << "the game has its key back";
    EXPECT_EQ(dialogBackKeys, 0);
  }
}

TEST(CompleteSequence, HardCutOffBeforeOrWhileThePanelIsOpen) {
  {
    Dispatch d;
    d.offer("HINT");
    d.make("FALLING_DOWN", 2, true)->action(d.actions);
    // At 2000 ms the effects are still running and the panel has yet to open, so the cut-off must
    // also cancel the opening.
    d.w.engine.advance(2000);
    d.w.store.terminate("HARD");
    d.w.engine.advance(20000);
    EXPECT_EQ(d.panel(), nullptr);
    EXPECT_EQ(d.w.view.numChildren(), 0u);
    EXPECT_EQ(d.w.engine.timers().pendingCount(), 0u);
  }
  {
    Dispatch d;
    d.offer("HINT");
    d.make("COUPON", 1, false)->action(d.actions);
    d.w.engine.advance(5100);
    ASSERT_NE(d.panel(), nullptr);
    dispatchKey(d.w.gw.globals, {kBackKey, "up"});  // its close is pending when the game is left
    d.w.store.terminate("HARD");
    EXPECT_EQ(d.panel(), nullptr);
    EXPECT_EQ(d.w.store.size(), 0u);
    EXPECT_EQ(d.w.engine.timers().pendingCount(), 0u);
    // The dead panel's listener leaves the key alone.
    EXPECT_FALSE(dispatchKey(d.w.gw.globals, {kBackKey, "up"}));
  }
}

TEST(CompleteSequence, NewReadsTheCatalogueAndNeedsEveryArgument) {
  CelebrationWorld w;
  DebugLog log{[] { return 0.0; }, false};
  Files& files = w.gw.files;
  StaticLevelGameData catalogue(files, log);
  // Takes the first game of the first level of the first journey, so the checks below do not
  // depend on particular names in the catalogue.
  const std::string j = catalogue.getJourneys().front();
  const std::string l = catalogue.getJourneyLevels(j).front();
  const std::string g = catalogue.getJourneyLevelGames(j, l).front();
  // An empty journey name counts as a missing argument, just like a null view.
  VT_EXPECT_FATAL(
      CompleteSequence::create(catalogue, "", l, g, true, 0, &w.view, &w.store, w.effects, w.gw.ui),
      "Missing Param");
  // The start delay is optional in type only: leaving it out is fatal, while 0 is a valid delay,
  // as the successful call below shows.
  VT_EXPECT_FATAL(CompleteSequence::create(catalogue, j, l, g, true, std::nullopt, &w.view,
                                           &w.store, w.effects, w.gw.ui),
                  "Missing Param");
  VT_EXPECT_FATAL(
      CompleteSequence::create(catalogue, j, l, g, true, 0, nullptr, &w.store, w.effects, w.gw.ui),
      "Missing Param");
  auto cs =
      CompleteSequence::create(catalogue, j, l, g, false, 0, &w.view, &w.store, w.effects, w.gw.ui);
  EXPECT_TRUE(knownSequence(cs->sequence()));
  // The shipped catalogue: the journey's sequence and count stand for a game without its own.
  auto daisy =
      CompleteSequence::create(catalogue, "02J_MEADOW_WALKS", "10GROUP_DAISY_CHAIN", "06Bluebell",
                               true, 0, &w.view, &w.store, w.effects, w.gw.ui);
  EXPECT_EQ(daisy->sequence(), "FALLING_UP");
  EXPECT_EQ(sequenceCount(daisy->sequenceData()), 2);
  // A game's own name and count win over its level's and its journey's.
  auto hedgehog =
      CompleteSequence::create(catalogue, "02J_MEADOW_WALKS", "20GROUP_HEDGEROW", "05Hedgehog",
                               true, 0, &w.view, &w.store, w.effects, w.gw.ui);
  EXPECT_EQ(hedgehog->sequence(), "FALLING_DOWN");
  EXPECT_EQ(sequenceCount(hedgehog->sequenceData()), 2);
}

}  // namespace
}  // namespace vt
