// The celebration effects on the virtual clock: their durations, what they put on screen and
// when, their sounds, and that a cut-off of the animation store ends each of them leaving no
// object, timer, transition, emitter, per-frame update or sound behind.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/sprite.h"
#include "game/celebrationWorld.h"
#include "support/expectFatal.h"

namespace vt {
namespace {

using test::CelebrationWorld;

// Runs the celebration effects in fresh headless worlds and compares what they return and leave
// behind with expected times. An effect call puts its objects into the view, often still hidden,
// registers its work in the animation store and returns how long it lasts; the test then advances
// the virtual clock and reads the view, the played sounds and the particle kit. Some tests let an
// effect run out, others terminate the store midway, and expectNothingLeft checks what remains.
// Sound lengths must be set before the effect starts where its timing depends on them.
std::size_t named(const Group& g, const std::string& name) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < g.numChildren(); ++i) n += g.child(i).name == name;
  return n;
}

// Counts children with alpha above 0. Objects waiting for their turn are already in the view at
// alpha 0, so the number of children alone does not tell what can be seen.
std::size_t shownCount(const Group& g) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < g.numChildren(); ++i) n += g.child(i).alpha > 0;
  return n;
}

// What a cut-off must leave: nothing on screen, in the store, on the clock or in the kit.
void expectNothingLeft(CelebrationWorld& w) {
  EXPECT_EQ(w.view.numChildren(), 0u);
  EXPECT_EQ(w.store.size(), 0u);
  EXPECT_EQ(w.engine.timers().pendingCount(), 0u);
  EXPECT_EQ(w.engine.transitions().count(), 0u);
  EXPECT_TRUE(w.kit.world().emitters().empty());
  EXPECT_TRUE(w.kit.frozen());
  // A frozen kit's own clock stands still. Reading it, running the engine for 500 ms and reading
  // it again exposes an update that is still attached and that the frozen flag alone would not
  // show.
  const double kitTime = w.kit.world().nowMs();
  w.engine.advance(500);
  EXPECT_EQ(w.kit.world().nowMs(), kitTime) << "something still updates the kit";
  EXPECT_EQ(w.gw.world.host.audio.playing(), 0u);
}

// One expected duration in milliseconds for an effect, a variant and a tile count. BasicTile takes
// no count, so its rows carry a 1 that goes unused.
struct DurationRow {
  const char* effect;
  const char* variant;
  int count;
  double expected;
};

// Maps the row's effect name to the member call, with a start delay of 0 and, for BouncingTile,
// the figures flag set. An unknown name fails the test and returns 0 instead of stopping the
// program.
double run(CelebrationWorld& w, const DurationRow& row) {
  CelebrationEffects& fx = w.effects;
  const std::string e = row.effect;
  if (e == "BasicTile") return fx.BasicTile(row.variant, 0, &w.view, &w.store);
  if (e == "FallingUp") return fx.FallingUp(row.variant, row.count, 0, &w.view, &w.store);
  if (e == "FallingDown") return fx.FallingDown(row.variant, row.count, 0, &w.view, &w.store);
  if (e == "CouponTile") return fx.CouponTile(row.variant, row.count, 0, &w.view, &w.store);
  if (e == "BouncingTileStroll") {
    return fx.BouncingTileStroll(row.variant, row.count, 0, &w.view, &w.store);
  }
  if (e == "BouncingTile") {
    return fx.BouncingTile(row.variant, row.count, 0, &w.view, &w.store, true);
  }
  if (e == "FlyingTile") return fx.FlyingTile(row.variant, row.count, 0, &w.view, &w.store);
  ADD_FAILURE() << "no effect " << e;
  return 0;
}

TEST(CelebrationEffects, DurationsForCompAndGoldStarAtSeveralCounts) {
  // The sums are written as stagger steps plus the last flight. GS adds one step to the falling
  // effects: FallingUp with 4 gives 5 * 625 + 5000 = 8125 ms, where COMP gives 4 * 625 + 5000 =
  // 7500. With a count of 1 the step is 1000 ms.
  const DurationRow rows[] = {
      {"BasicTile", "COMP", 1, 3500},
      {"BasicTile", "GS", 1, 3500},
      {"FallingUp", "GS", 1, 2 * 1000 + 5000},
      {"FallingUp", "COMP", 1, 1000 + 5000},
      {"FallingUp", "COMP", 4, 4 * 625 + 5000},
      {"FallingUp", "GS", 4, 5 * 625 + 5000},
      {"FallingDown", "COMP", 4, 4 * 625 + 5000},
      {"FallingDown", "GS", 4, 5 * 625 + 5500},
      {"FallingDown", "GS", 1, 2 * 1000 + 5500},
      {"CouponTile", "COMP", 7, 5000},
      {"CouponTile", "GS", 3, 5000},
      {"CouponTile", "GS", 4, 5000.0 / 3 + 3000},  // engine4.mp3 lasts 3000 ms here
      {"BouncingTileStroll", "GS", 4, 5000 + 3 * 875},
      {"BouncingTileStroll", "GS", 1, 5000},
      {"BouncingTile", "COMP", 5, 5000 + 4 * 800},
      {"BouncingTile", "GS", 2, 5000 + 1 * 1250},
      {"FlyingTile", "COMP", 2, 5000 + 1250},
      {"FlyingTile", "GS", 3, 5000 + 2 * 1000},
  };
  for (const DurationRow& row : rows) {
    SCOPED_TRACE(std::string(row.effect) + " " + row.variant + " " + std::to_string(row.count));
    CelebrationWorld w;
    // CouponTile for GS with 4 tiles takes its duration from this sound, so the length must be
    // known before the effect starts: 5000 / 3 + 3000 is about 4666.7 ms.
    w.gw.world.host.audio.setDuration(*w.gw.files.pathFor("sounds/engine4.mp3", Base::resource),
                                      3000);
    EXPECT_NEAR(run(w, row), row.expected, 1e-6);
    // Every object has gone by the end of its movement; the longest runs past the duration by
    // at most the last object's flight.
    w.engine.advance(row.expected + 6000);
    EXPECT_EQ(w.view.numChildren(), 0u);
  }
}

TEST(CelebrationEffects, SpinningTileDurationIsItsStaggersPlusLifeAndItsPlacesKeepApart) {
  for (int count : {1, 6}) {
    CelebrationWorld w;
    const SpinResult r = w.effects.SpinningTile("GS", count, 100, &w.view, &w.store);
    ASSERT_EQ(r.positions.size(), static_cast<std::size_t>(count));
    // The duration is random within bounds: each tile adds 1 to 1000 ms of stagger and the life
    // adds 2001 to 2500. One tile therefore gives 2002 to 3500 ms, six give 2007 to 8500.
    EXPECT_GE(r.duration, count * 1 + 2001);
    EXPECT_LE(r.duration, count * 1000 + 2500);
    const double TW = w.gw.layout.LOCAL_TILE_W;
    for (std::size_t i = 0; i < r.positions.size(); ++i) {
      // Child i belongs to position i, so callers can use the returned places as the places of the
      // tiles.
      EXPECT_EQ(w.view.child(i).x, r.positions[i].x);
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_GE(
            std::hypot(r.positions[i].x - r.positions[j].x, r.positions[i].y - r.positions[j].y),
            2 * TW);
      }
    }
    EXPECT_EQ(w.plays("ex_quelbarin_spinner.mp3"), 0);
    // The 100 ms start delay is added to the returned duration here. By then every tile has gone
    // and has played its sound once.
    w.engine.advance(100 + r.duration);
    EXPECT_EQ(w.view.numChildren(), 0u);
    EXPECT_EQ(w.plays("ex_quelbarin_spinner.mp3"), count);
  }
}

TEST(CelebrationEffects, PlacePickersEndOnACrowdedBoard) {
  CelebrationWorld w;
  // Far more tiles than the board holds 2 TW apart: the picker settles for the freest place.
  const SpinResult spun = w.effects.SpinningTile("COMP", 60, 0, &w.view, &w.store);
  EXPECT_EQ(spun.positions.size(), 60u);
  // Stars takes the places already used and returns them together with its own: 60 given plus 30
  // new make the 90 expected below.
  const SpinResult stars = w.effects.Stars(0, &w.view, &w.store, 30, spun.positions);
  EXPECT_EQ(stars.positions.size(), 90u);
  // Start places of falling tiles across a narrow screen.
  EXPECT_GT(w.effects.FallingDown("COMP", 40, 0, &w.view, &w.store), 0);
}

TEST(CelebrationEffects, BasicTileGrowsTheVariantsTileAndGoesAt3500) {
  for (const std::string variant : {"COMP", "GS"}) {
    CelebrationWorld w;
    w.effects.BasicTile(variant, 200, &w.view, &w.store);
    ASSERT_EQ(w.view.numChildren(), 1u);
    EXPECT_EQ(w.view.child(0).name, variant == "GS" ? "Y_GS" : "Y_COMP");
    EXPECT_EQ(w.view.child(0).alpha, 0);
    // This stops at 3691 ms, with the tile faded to 0 but still a child of the view. Ten
    // milliseconds later the clock is past 200 + 3500, and both the tile and its store entry must
    // be gone.
    w.engine.advance(200 + 3000 + 490 + 1);
    ASSERT_EQ(w.view.numChildren(), 1u);
    EXPECT_NEAR(w.view.child(0).alpha, 0, 1e-9);
    EXPECT_GT(w.view.child(0).xScale, 9);
    w.engine.advance(10);
    EXPECT_EQ(w.view.numChildren(), 0u);
    EXPECT_EQ(w.store.size(), 0u);
  }
}

TEST(CelebrationEffects, FallingUpForGoldStarSendsTheRocketFigureThenTheTile) {
  CelebrationWorld w;
  // Two objects at 1000 ms steps plus a 5000 ms flight make 7000. The figure goes first, so at 40
  // ms it alone is visible, and the tile joins it by 1040 ms.
  EXPECT_EQ(w.effects.FallingUp("GS", 1, 0, &w.view, &w.store), 7000);
  ASSERT_EQ(w.view.numChildren(), 2u);
  EXPECT_EQ(w.view.child(0).name, "rocketFigure");
  EXPECT_EQ(w.view.child(1).name, "Y_GS");
  w.engine.advance(40);
  EXPECT_EQ(shownCount(w.view), 1u);
  EXPECT_EQ(w.plays("takeoff.mp3"), 1);
  w.engine.advance(1000);
  EXPECT_EQ(shownCount(w.view), 2u);
}

TEST(CelebrationEffects, HaloAndSunbeamsOnlyWhereTheRendererDrawsThem) {
  // Collects the fill effects the renderer was really handed. It has to render first, since the
  // items are read from the last frame drawn.
  auto effects = [](CelebrationWorld& w) {
    std::set<FillEffect> kinds;
    w.engine.render();
    for (const DrawItem& item : w.gw.world.host.renderer.lastFrame().items()) {
      kinds.insert(item.effect);
    }
    return kinds;
  };
  for (bool supported : {true, false}) {
    SCOPED_TRACE(supported);
    CelebrationWorld w;
    // Support is set before the effect starts, so that the effect can leave the fill out from its
    // beginning.
    w.gw.world.host.renderer.setFillEffects(supported);
    w.effects.FallingUp("GS", 1, 0, &w.view, &w.store);
    w.engine.advance(100);
    EXPECT_EQ(effects(w).count(FillEffect::LenticularHalo), supported ? 1u : 0u);

    CelebrationWorld c;
    c.gw.world.host.renderer.setFillEffects(supported);
    c.gw.world.host.audio.setDuration(*c.gw.files.pathFor("sounds/engine3.mp3", Base::resource),
                                      1000);
    c.gw.world.host.audio.setDuration(*c.gw.files.pathFor("sounds/engine4.mp3", Base::resource),
                                      4000);
    const double d = c.effects.CouponTile("GS", 4, 0, &c.view, &c.store);
    // Lands 100 ms after the 1666.7 ms first phase and the 1000 ms of engine3, about 2766.7 ms in.
    // At that moment engine4 has started and the sunbeams are showing.
    c.engine.advance(5000.0 / 3 + 1000 + 100);
    EXPECT_EQ(effects(c).count(FillEffect::Sunbeams), supported ? 1u : 0u);
    EXPECT_EQ(c.plays("engine4.mp3"), 1);
    // Runs a further full duration on top of the time already spent, so nothing of the effect may
    // remain.
    c.engine.advance(d);
    EXPECT_EQ(c.view.numChildren(), 0u);
    EXPECT_EQ(c.store.size(), 0u);
  }
}

TEST(CelebrationEffects, CouponTileSendsAtMostFourTilesAndSoundsOnlyForGoldStar) {
  CelebrationWorld w;
  // Seven are asked for and four are sent. The duration stays 5000 ms, as for fewer tiles.
  EXPECT_EQ(w.effects.CouponTile("COMP", 7, 0, &w.view, &w.store), 5000);
  EXPECT_EQ(w.view.numChildren(), 4u);
  w.engine.advance(5100);
  EXPECT_EQ(w.gw.world.host.audio.plays().size(), 0u);

  CelebrationWorld g;
  EXPECT_EQ(g.effects.CouponTile("GS", 3, 0, &g.view, &g.store), 5000);
  EXPECT_EQ(g.view.numChildren(), 3u);
  // The sound is due at 5000 / 3 = 1666.7 ms: at 1666 it has not played, and after 34 ms more, at
  // 1700, it has played once.
  g.engine.advance(1666);
  EXPECT_EQ(g.plays("engine3.mp3"), 0);
  g.engine.advance(34);
  EXPECT_EQ(g.plays("engine3.mp3"), 1);
  g.engine.advance(4000);
  EXPECT_EQ(g.plays("engine3.mp3"), 1);
  g.engine.render();
  for (const DrawItem& item : g.gw.world.host.renderer.lastFrame().items()) {
    EXPECT_EQ(item.effect, FillEffect::None);
  }
}

TEST(CelebrationEffects, BouncingFiguresOnlyForGoldStarWithTheFlag) {
  struct Row {
    const char* variant;
    bool flag;
    std::size_t figures;
  };
  for (const Row row : {Row{"COMP", true, 0}, Row{"GS", false, 0}, Row{"GS", true, 5}}) {
    CelebrationWorld w;
    w.effects.BouncingTile(row.variant, 5, 0, &w.view, &w.store, row.flag);
    std::size_t sprites = 0;
    for (std::size_t i = 0; i < w.view.numChildren(); ++i) {
      // The cast tells a figure from a tile. Figures take the place of tiles rather than joining
      // them, so the view holds five children in each row.
      sprites += dynamic_cast<const Sprite*>(&w.view.child(i)) != nullptr;
    }
    EXPECT_EQ(sprites, row.figures) << row.variant << row.flag;
    EXPECT_EQ(w.view.numChildren(), 5u);
  }
}

TEST(CelebrationEffects, StrollSendsTheFigureAndThreeTilesWithTheirSounds) {
  CelebrationWorld w;
  // Four walkers give 5000 + 3 * 875 = 7625 ms. The figure is one of the four, which leaves three
  // tiles.
  EXPECT_EQ(w.effects.BouncingTileStroll("GS", 4, 0, &w.view, &w.store), 7625);
  ASSERT_EQ(w.view.numChildren(), 4u);
  EXPECT_NE(dynamic_cast<const Sprite*>(&w.view.child(0)), nullptr);
  EXPECT_EQ(named(w.view, "Y_GS"), 3u);
  w.engine.advance(7625 + 100);
  EXPECT_EQ(w.plays("laugh_clap.mp3"), 1);
  int geese = 0;
  // Which goose sound a tile plays is left open, so the plays of all five are added up and only
  // the total of three is fixed.
  for (int i = 1; i <= 5; ++i) geese += w.plays("goose" + std::to_string(i) + ".mp3");
  EXPECT_EQ(geese, 3);
}

TEST(CelebrationEffects, FlyingTileTurnsOnceForGoldStarOnly) {
  for (const std::string variant : {"COMP", "GS"}) {
    CelebrationWorld w;
    w.effects.FlyingTile(variant, 1, 0, &w.view, &w.store);
    DisplayObject& t = w.view.child(0);
    w.engine.advance(1900);
    EXPECT_EQ(t.rotation, 0);
    // The differences keep the clock at absolute times: 1900 before the turn, 2200 in the middle
    // and 3100 after it. The tile lasts about 5000 ms, so the reference t stays valid throughout.
    w.engine.advance(2200 - 1900);
    EXPECT_GT(t.xScale, 1.1);  // pulsing in the middle
    w.engine.advance(3100 - 2200);
    EXPECT_EQ(t.rotation, variant == "GS" ? 360 : 0);
  }
}

TEST(CelebrationEffects, HardCutOffInTheMiddleOfEachEffectLeavesNothingBehind) {
  const std::vector<std::pair<std::string, std::function<void(CelebrationWorld&)>>> effects = {
      {"FallingDown GS",
       [](CelebrationWorld& w) { w.effects.FallingDown("GS", 3, 0, &w.view, &w.store); }},
      {"FallingUp GS",
       [](CelebrationWorld& w) { w.effects.FallingUp("GS", 2, 0, &w.view, &w.store); }},
      {"CouponTile GS",
       [](CelebrationWorld& w) { w.effects.CouponTile("GS", 4, 0, &w.view, &w.store); }},
      {"Stroll GS",
       [](CelebrationWorld& w) { w.effects.BouncingTileStroll("GS", 3, 0, &w.view, &w.store); }},
      {"FlyingTile",
       [](CelebrationWorld& w) { w.effects.FlyingTile("GS", 3, 0, &w.view, &w.store); }},
      {"Spinning and Stars",
       [](CelebrationWorld& w) {
         // The stars are given the spinning tiles' places, so both effects share one view and
         // store and a single cut-off has to end them together.
         SpinResult s = w.effects.SpinningTile("GS", 3, 0, &w.view, &w.store);
         w.effects.Stars(0, &w.view, &w.store, 5, s.positions);
       }},
      {"Fireworks", [](CelebrationWorld& w) { w.effects.Fireworks(0, 8000, &w.view, &w.store); }},
      {"Sparkles", [](CelebrationWorld& w) { w.effects.Sparkles(0, 8000, &w.view, &w.store); }},
  };
  for (const auto& [name, start] : effects) {
    // At 100 ms much of the work is still waiting on timers, while at 2500 ms objects, sounds and
    // particles are under way. A cut-off has to clear both states.
    for (double at : {100.0, 2500.0}) {
      SCOPED_TRACE(name + " at " + std::to_string(at));
      CelebrationWorld w;
      start(w);
      w.engine.advance(at);
      w.store.terminate("HARD");
      expectNothingLeft(w);
    }
  }
}

TEST(CelebrationEffects, MissingArgumentsAndABadVariantAreFatal) {
  CelebrationWorld w;
  VT_EXPECT_FATAL(w.effects.BasicTile("GS", 0, nullptr, &w.store), "Error missing params");
  VT_EXPECT_FATAL(w.effects.FallingUp("GS", 1, 0, &w.view, nullptr), "Error missing params");
  // Variants are matched by case, so "gs" is refused although "GS" is known.
  VT_EXPECT_FATAL(w.effects.SpinningTile("gs", 1, 0, &w.view, &w.store), "Error");
  VT_EXPECT_FATAL(w.effects.Stars(0, nullptr, &w.store, 1, {}), "Error missing params");
  VT_EXPECT_FATAL(w.effects.Fireworks(0, 100, nullptr, &w.store), "Missing Params");
  VT_EXPECT_FATAL(w.effects.Sparkles(0, 0, &w.view, &w.store), "Duration is Zero");
  // A negative duration is refused with the same message as zero.
  VT_EXPECT_FATAL(w.effects.Fireworks(0, -5, &w.view, &w.store), "Duration is Zero");
}

TEST(ParticleCelebrations, FireworksTimeline) {
  CelebrationWorld w;
  w.effects.Fireworks(2000, 10000, &w.view, &w.store);
  // The four emitters are made at once, but the kit stays frozen until about 1000 ms before the
  // 2000 ms delay ends: still frozen at 990, awake at 1010.
  EXPECT_TRUE(w.kit.frozen());
  EXPECT_EQ(w.kit.world().emitters().size(), 4u);
  w.engine.advance(990);
  EXPECT_TRUE(w.kit.frozen());
  w.engine.advance(20);
  EXPECT_FALSE(w.kit.frozen());
  EXPECT_EQ(w.plays("vt_fireworks_cheering.mp3"), 1);
  // Brings the clock to 11500 ms, after which no rocket may launch. The count taken here is
  // compared again at 13490 ms.
  w.engine.advance(11500 - 1010);
  EXPECT_GT(w.plays("fireworks_launch.mp3"), 0);
  const int launches = w.plays("fireworks_launch.mp3");
  w.engine.advance(13500 - 11500 - 10);
  EXPECT_EQ(w.plays("fireworks_launch.mp3"), launches) << "no launch after rockets are off";
  ASSERT_EQ(named(w.view, "fireworks"), 1u);
  EXPECT_EQ(w.view.child(0).alpha, 1);
  // Now 13650 ms: the group was fully opaque at 13490 and must have begun to fade. The next step
  // goes to 13840 ms, just past the end of the fade at 13800.
  w.engine.advance(160);
  EXPECT_LT(w.view.child(0).alpha, 1);
  w.engine.advance(13800 - 13650 + 40);
  EXPECT_EQ(w.view.numChildren(), 0u);
  EXPECT_GT(w.plays("fireworks_explode.mp3"), 0);
  expectNothingLeft(w);
}

TEST(ParticleCelebrations, FireworksWithAShortDelayStartsAtOnce) {
  CelebrationWorld w;
  w.effects.Fireworks(500, 3000, &w.view, &w.store);
  // A delay of 500 ms is shorter than the 1000 ms by which the kit wakes early, so waking is due
  // in the first frame.
  w.engine.advance(w.engine.frameMs());
  EXPECT_FALSE(w.kit.frozen());
}

TEST(ParticleCelebrations, SparklesMakesAtMostFourClouds) {
  CelebrationWorld w;
  w.effects.Sparkles(0, 60000, &w.view, &w.store);
  std::set<std::string> clouds;
  for (int i = 0; i < 1500; ++i) {
    w.engine.advance(w.engine.frameMs());
    // Emitters can come and go between frames, so names are gathered after every frame. The set
    // counts each cloud once, however long it lives.
    for (const auto& e : w.kit.world().emitters()) clouds.insert(e.name);
  }
  EXPECT_EQ(clouds.size(), 4u);
  EXPECT_EQ(w.plays("vt_cavalry_fire.mp3"), 4);
  EXPECT_EQ(w.plays("vt_cavalry.mp3"), 1);
  // The subtraction counts the 1500 frames as 50000 ms, so this step ends at 62000, beyond the
  // 60000 ms duration.
  w.engine.advance(62000 - 50000);
  expectNothingLeft(w);
}

TEST(ParticleCelebrations, HardCutOffWhileSparklesWaitsMakesNoCloud) {
  CelebrationWorld w;
  w.effects.Sparkles(5000, 4000, &w.view, &w.store);
  w.engine.advance(1000);
  w.store.terminate("HARD");
  // Runs to 21000 ms, well past the 5000 ms delay plus 4000 ms duration, so a start timer that
  // survived the cut-off would show itself.
  w.engine.advance(20000);
  EXPECT_TRUE(w.kit.world().emitters().empty());
  EXPECT_EQ(w.plays("vt_cavalry.mp3"), 0);
  expectNothingLeft(w);
}

// The panel opens while fireworks or sparkles still fade out; a voice message tapped there plays
// on through their clean-up, which stops only their own sounds.
TEST(ParticleCelebrations, TheCleanUpLeavesTheVoiceMessagePlaying) {
  const std::vector<std::pair<std::string, std::function<void(CelebrationWorld&)>>> effects = {
      {"Fireworks", [](CelebrationWorld& w) { w.effects.Fireworks(0, 3000, &w.view, &w.store); }},
      {"Sparkles", [](CelebrationWorld& w) { w.effects.Sparkles(0, 3000, &w.view, &w.store); }},
  };
  for (const auto& [name, start] : effects) {
    SCOPED_TRACE(name);
    CelebrationWorld w;
    auto& audio = w.gw.world.host.audio;
    // The effects' background sounds last past their clean-up.
    for (const char* sound : {"vt_fireworks_cheering.mp3", "vt_cavalry.mp3"}) {
      audio.setDuration(
          w.gw.files.pathFor(std::string("sounds/") + sound, Base::resource)->string(), 60000);
    }
    audio.setDuration("messages/M_Welcome_GS.mp3", 10000);
    start(w);
    w.engine.advance(2500);
    // Three states matter here: empty while the voice plays, false when it was cut off and true
    // when it ran to its end.
    std::optional<bool> voiceEnded;
    ASSERT_TRUE(audio.play(*audio.load("messages/M_Welcome_GS.mp3"),
                           {.onComplete = [&](bool completed) { voiceEnded = completed; }}));
    // The voice starts at 2500 ms and lasts 10000. The clock now reaches 6000, after the clean-up
    // but well before the voice ends at 12500, so exactly one sound should be playing.
    w.engine.advance(3500);
    ASSERT_EQ(w.view.numChildren(), 0u) << "the clean-up has run";
    EXPECT_FALSE(voiceEnded.has_value()) << "the voice message was cut off";
    EXPECT_EQ(audio.playing(), 1u) << "the effect's own sounds stop";
    w.engine.advance(10000);
    EXPECT_EQ(voiceEnded, std::optional<bool>(true));
  }
}

TEST(ParticleCelebrations, OverlappingStarsWakeTheKitOnceAndFreezeItOnce) {
  CelebrationWorld w;
  w.effects.resetStarCounter();
  const SpinResult r = w.effects.Stars(0, &w.view, &w.store, 3, {});
  EXPECT_EQ(r.positions.size(), 3u);
  int wakes = 0, freezes = 0, most = 0;
  bool frozen = w.kit.frozen();
  // Wakes and freezes are found by comparing the kit with its state one frame earlier. A longer
  // step could hide a freeze followed at once by a wake, which is the very thing to catch between
  // overlapping stars.
  for (double t = 0; t < r.duration + 500; t += w.engine.frameMs()) {
    w.engine.advance(w.engine.frameMs());
    if (frozen && !w.kit.frozen()) ++wakes;
    if (!frozen && w.kit.frozen()) ++freezes;
    frozen = w.kit.frozen();
    most = std::max(most, w.effects.starCounter());
  }
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(freezes, 1);
  // Without two stars alive at the same time, a single wake and freeze would prove nothing about
  // sharing the kit.
  EXPECT_GE(most, 2) << "the stars overlap";
  EXPECT_EQ(w.effects.starCounter(), 0);
  expectNothingLeft(w);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

TEST(CelebrationEffects, TheParachutistsSoundsFollowOneAnother) {
  test::CelebrationWorld w;
  auto& audio = w.gw.world.host.audio;
  // Sound lengths are set under the full resource path, the same path the plays are recorded with;
  // only the file name is compared later.
  const auto path = [&](const char* name) {
    return w.gw.files.pathFor(std::string("sounds/") + name, Base::resource)->string();
  };
  audio.setDuration(path("wee.mp3"), 10000);  // cut to the fall time
  audio.setDuration(path("para_sound.mp3"), 700);
  audio.setDuration(path("lol.mp3"), 20000);  // cut to the drift time
  w.effects.FallingDown("GS", 1, 0, &w.view, &w.store);
  w.engine.advance(20000);
  std::vector<std::string> order;
  for (const auto& p : audio.plays()) order.push_back(std::filesystem::path(p.path).filename());
  EXPECT_EQ(order, (std::vector<std::string>{"wee.mp3", "para_sound.mp3", "lol.mp3"}));
  ASSERT_EQ(audio.plays().size(), 3u);
  // The 10000 ms sound is cut to the 5000 ms fall. The next one starts as the fall ends, with 40
  // ms allowed for the frame in which that happens.
  EXPECT_EQ(audio.plays()[0].durationMs, 5000);
  EXPECT_EQ(audio.plays()[0].fadeInMs, 500);
  EXPECT_NEAR(audio.plays()[1].startMs - audio.plays()[0].startMs, 5000, 40);
  EXPECT_EQ(w.view.numChildren(), 0u);
  EXPECT_EQ(w.store.size(), 0u);
  EXPECT_EQ(w.engine.timers().pendingCount(), 0u);
}

TEST(CelebrationEffects, SoftCutOffAlsoEndsTheCelebration) {
  test::CelebrationWorld w;
  w.effects.CouponTile("GS", 4, 0, &w.view, &w.store);
  w.effects.Sparkles(0, 5000, &w.view, &w.store);
  w.engine.advance(2000);
  w.store.terminate("SOFT");
  EXPECT_EQ(w.view.numChildren(), 0u);
  EXPECT_EQ(w.store.size(), 0u);
  EXPECT_TRUE(w.kit.world().emitters().empty());
  // Objects, entries and emitters are gone as soon as terminate returns, while the sounds are
  // checked one frame later.
  w.engine.advance(w.engine.frameMs());
  EXPECT_EQ(w.gw.world.host.audio.playing(), 0u);
}

}  // namespace
}  // namespace vt
