/*
 * Checks the particle simulation without an engine: a ParticleWorld gets a random source and a
 * screen box, and time passes only through update(). A test defines types, creates emitters,
 * attaches types to them with a rate, duration and delay, and starts them; updates then emit,
 * move, fade and remove particles. Several tests call update(0) and then stop the emitter, which
 * leaves exactly one newborn particle to follow. Expected values are worked out by hand from the
 * settings.
 */
#include "engine/particle_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/fatal.h"

namespace vt {
namespace {

constexpr Box kScreen{0, 0, 320, 426};

// Leaves every other setting at its default, so a test turns on just what it wants to check.
ParticleType plain(double lifeMs) {
  ParticleType t;
  t.picture = "images/flare.png";
  t.width = t.height = 10;
  t.lifeMs = lifeMs;
  return t;
}

// Steps the world in 50 ms frames up to `toMs` and gives its live particle count.
std::size_t countAt(ParticleWorld& world, double toMs) {
  while (world.nowMs() < toMs - 1e-9) world.update(50);
  // A target already reached leaves the world as it is, and one between frames is overshot: 120 is
  // counted at 150.
  return world.liveParticles();
}

TEST(ParticleCounts, FollowRateLifeDelayAndDurationOverTimeForASeededEmitter) {
  struct Case {
    const char* what;
    double rate, lifeMs, durationMs, delayMs;
    bool emitAtStart;
    std::vector<std::pair<double, std::size_t>> counts;  // (ms, live particles)
  };
  // Rate 10 means a birth every 100 ms, the first at 100 unless emitAtStart puts one at 0. In the
  // steady case, ten are born from 100 to 1000, and the first dies at 1100, so 1050 shows 10. With
  // a duration of 500 ms, births come at 100 to 400 and none at 500, which gives 4.
  const Case cases[] = {
      {"steady: rate x life",
       10,
       1000,
       0,
       0,
       false,
       {{50, 0}, {150, 1}, {550, 5}, {1050, 10}, {3050, 10}}},
      {"first at the start", 10, 1000, 0, 0, true, {{50, 1}, {550, 6}, {1050, 10}, {2050, 10}}},
      {"emits for 500 ms", 10, 1000, 500, 0, false, {{450, 4}, {1050, 4}, {1250, 2}, {1450, 0}}},
      {"starts after 300 ms", 10, 1000, 0, 300, false, {{350, 0}, {450, 1}, {1350, 10}}},
      {"short lives", 20, 200, 0, 0, false, {{50, 1}, {1050, 4}, {5050, 4}}},
  };
  for (const Case& c : cases) {
    Random random(7);
    ParticleWorld world(random, kScreen);
    world.defineType("T", plain(c.lifeMs));
    world.createEmitter("E", 100, 100, {.emitAtStart = c.emitAtStart});
    world.attach("E", "T", c.rate, c.durationMs, c.delayMs);
    world.start("E");
    // The counts are read from one continuing run, so their times must be in rising order.
    for (const auto& [ms, count] : c.counts) {
      EXPECT_EQ(countAt(world, ms), count) << c.what << " at " << ms << " ms";
    }
  }
}

TEST(ParticleCounts, ABurstEmitsRateParticlesOfEachTypeOnceAfterItsDelay) {
  Random random(7);
  ParticleWorld world(random, kScreen);
  world.defineType("Spark", plain(4000));
  world.defineType("Smoke", plain(4000));
  world.createEmitter("E", 100, 100);
  world.attach("E", "Spark", 30, 0, 0);
  world.attach("E", "Smoke", 3, 0, 250);
  // True asks for a burst: the rate is then the number emitted at one go and not a number per
  // second.
  world.start("E", true);
  EXPECT_EQ(countAt(world, 50), 30u);
  EXPECT_EQ(countAt(world, 300), 33u);
  EXPECT_EQ(countAt(world, 2000), 33u);
  world.start("E", true);
  // 33 still alive plus 30 new sparks; the second smoke waits another 250 ms for its delay.
  EXPECT_EQ(countAt(world, 2050), 63u);
  EXPECT_EQ(countAt(world, 4300), 33u);  // the first burst has died of age
}

TEST(ParticleEmitters, StopClearAndRemoveAndMissingNamesAreHarmless) {
  Random random(7);
  ParticleWorld world(random, kScreen);
  world.defineType("T", plain(10000));
  world.createEmitter("E", 0, 0);
  world.attach("E", "T", 10, 0, 0);
  world.start("E");
  EXPECT_EQ(countAt(world, 500), 5u);
  world.stop("E");
  EXPECT_EQ(countAt(world, 1000), 5u);  // stopped: no more, the live ones go on
  world.clear("E");
  EXPECT_EQ(world.liveParticles(), 0u);
  world.start("E");
  // The restart counts from 1000 ms, so another 500 ms at 10 per second gives 5 again.
  EXPECT_EQ(countAt(world, 1500), 5u);
  world.remove("E");
  EXPECT_EQ(world.find("E"), nullptr);
  EXPECT_EQ(world.liveParticles(), 0u);
  // One name that has been removed and one that never existed: these calls must ignore both,
  // whereas attach() treats an unknown name as fatal.
  for (const char* name : {"E", "nothing"}) {
    world.start(name);
    world.stop(name);
    world.clear(name);
    world.move(name, 1, 1);
    world.remove(name);
  }
  EXPECT_THROW(world.attach("nothing", "T", 1, 0, 0), FatalError);
  world.createEmitter("F", 0, 0);
  EXPECT_THROW(world.attach("F", "Missing", 1, 0, 0), FatalError);
  EXPECT_THROW(world.type("Missing"), FatalError);
  EXPECT_THROW(world.attach("F", "T", std::nan(""), 0, 0), FatalError);
  EXPECT_THROW(world.attach("F", "T", INFINITY, 0, 0), FatalError);
  EXPECT_THROW(world.attach("F", "T", -1, 0, 0), FatalError);
  world.attach("F", "T", 1e12, 0, 0);  // absurd but finite: bounded work per update
  world.start("F");
  world.update(50);
  // A rate of 1e12 would owe 5e10 particles for 50 ms, but one update makes at most 10000.
  EXPECT_EQ(world.find("F")->particles.size(), 10000u);
  world.update(50);
  world.update(50);
  // Three updates could have made 30000, and none has reached its 10 s life, so the cap on live
  // particles is what holds the count.
  EXPECT_EQ(world.find("F")->particles.size(), 20000u);  // and no more alive at once
}

std::vector<Point> positionsAfter(std::uint32_t seed) {
  Random random(seed);
  ParticleWorld world(random, kScreen);
  ParticleType t = plain(3000);
  t.shape = EmissionShape::Disc;
  t.shapeRadius = 20;
  t.speed = 50;
  t.speedVariation = 50;
  t.directionVariation = 360;
  world.defineType("T", t);
  world.createEmitter("E", 160, 200);
  world.attach("E", "T", 30, 0, 0);
  world.start("E");
  // Called for its stepping; the count it returns is not needed.
  countAt(world, 1000);
  std::vector<Point> at;
  for (const Particle& p : world.find("E")->particles) at.push_back({p.x, p.y});
  return at;
}

TEST(ParticleEmitters, ASeedRepeatsARunExactlyAndAnotherSeedDoesNot) {
  EXPECT_EQ(positionsAfter(42), positionsAfter(42));
  EXPECT_NE(positionsAfter(42), positionsAfter(43));
  // Shows that the comparisons above are not between empty lists.
  EXPECT_EQ(positionsAfter(42).size(), 30u);
}

TEST(ParticleLife, FadesInToItsPeakHoldsThenFadesOutAndDiesAtAlphaZero) {
  Random random(7);
  ParticleWorld world(random, kScreen);
  ParticleType t = plain(5000);
  t.alphaStart = 0;
  t.fadeInSpeed = 2;  // peak after 500 ms
  t.fadeOutDelayMs = 500;
  t.fadeOutSpeed = -1;  // gone 1000 ms later
  t.scaleStart = 1;
  t.scaleInSpeed = 1;  // grows only while fading in
  t.scaleOutDelayMs = 1000;
  t.scaleOutSpeed = -0.5;
  world.defineType("T", t);
  world.createEmitter("E", 100, 100, {.emitAtStart = true});
  world.attach("E", "T", 1, 0, 0);
  world.start("E");
  world.update(0);
  world.stop("E");
  // Looks the particle up afresh and returns a copy, so no reference is held across an update that
  // may change the list.
  const auto particle = [&] { return world.find("E")->particles.at(0); };
  world.update(250);
  EXPECT_NEAR(particle().alpha, 0.5, 1e-9);
  EXPECT_NEAR(particle().scale, 1.25, 1e-9);  // growing while it fades in
  // This step runs from 250 to 750 ms and crosses the peak at 500. Growth has to stop there, so
  // the scale is 1 + 0.5 = 1.5 and not 1.75.
  world.update(500);
  EXPECT_EQ(particle().alpha, 1);
  EXPECT_NEAR(particle().scale, 1.5, 1e-9);
  world.update(500);  // 750 ms past the peak: fading since 500
  EXPECT_NEAR(particle().alpha, 0.75, 1e-9);
  EXPECT_NEAR(particle().scale, 1.5, 1e-9);
  world.update(500);
  // Now 1250 ms past the peak: 750 ms of fading gives 1 - 0.75, and 250 ms of shrinking gives 1.5
  // - 0.5 * 0.25.
  EXPECT_NEAR(particle().alpha, 0.25, 1e-9);
  EXPECT_NEAR(particle().scale, 1.375, 1e-9);  // shrinking from 1000 ms past the peak
  // Reaches 2050 ms of age; the alpha ran out at 2000.
  world.update(300);
  EXPECT_EQ(world.liveParticles(), 0u);  // alpha reached 0 long before its 5 s life
}

TEST(ParticleMotion, SpeedDirectionWeightAndSpeedChangeMoveIt) {
  struct Case {
    const char* what;
    double speed, speedChange, weight, rotation;
    bool follows;
    Point after2s;  // offset from the emitter
  };
  // Negative y is up. The speed change is a share of the starting speed per second: -1 takes 100
  // to 0 in one second, covering 50 units, and the particle then rests instead of turning back.
  // The falling case covers 10 * 2 * 2 / 2 = 20 units.
  const Case cases[] = {
      {"up at its speed", 100, 0, 0, 0, false, {0, -200}},
      {"slowed to a stop in 1 s", 100, -1, 0, 0, false, {0, -50}},
      {"falls by its weight", 0, 0, 1.0 / 90, 0, false, {0, 20}},  // 10 units/s/s
      {"turned with the emitter", 100, 0, 0, 90, true, {200, 0}},
      {"emitter's turn ignored", 100, 0, 0, 90, false, {0, -200}},
  };
  for (const Case& c : cases) {
    Random random(7);
    ParticleWorld world(random, kScreen);
    ParticleType t = plain(10000);
    t.speed = c.speed;
    t.speedChange = c.speedChange;
    t.weight = c.weight;
    t.followsEmitterRotation = c.follows;
    world.defineType("T", t);
    world.createEmitter("E", 100, 100, {.rotation = c.rotation, .emitAtStart = true});
    world.attach("E", "T", 1, 0, 0);
    world.start("E");
    world.update(0);
    world.stop("E");
    // Many short steps keep the motion close to the exact curve; the tolerance of 0.5 leaves room
    // for the error of stepping.
    for (int i = 0; i < 200; ++i) world.update(10);
    const Particle& p = world.find("E")->particles.at(0);
    EXPECT_NEAR(p.x - 100, c.after2s.x, 0.5) << c.what;
    EXPECT_NEAR(p.y - 100, c.after2s.y, 0.5) << c.what;
  }
}

TEST(ParticleShapes, LineDiscAndRimPlaceAndAimParticles) {
  Random random(7);
  ParticleWorld world(random, kScreen);
  ParticleType line = plain(1000);
  line.shape = EmissionShape::Line;
  line.shapeRadius = 96;
  ParticleType rim = plain(1000);
  rim.shape = EmissionShape::Disc;
  rim.shapeRadius = 30;
  // Thirty particles 12 degrees apart go round the full circle once.
  rim.shapeStep = 12;
  rim.speed = 10;
  world.defineType("Line", line);
  world.defineType("Rim", rim);
  world.createEmitter("L", 160, 360);
  world.attach("L", "Line", 50, 0, 0);
  world.createEmitter("R", 160, 200);
  world.attach("R", "Rim", 30, 0, 0);
  world.start("L", true);
  world.start("R", true);
  // Emits both bursts without letting time pass, so the positions checked are those at birth.
  world.update(0);
  double lowest = 1e9, highest = -1e9;
  for (const Particle& p : world.find("L")->particles) {
    EXPECT_EQ(p.y, 360);
    lowest = std::min(lowest, p.x);
    highest = std::max(highest, p.x);
  }
  EXPECT_GE(lowest, 160 - 96);
  EXPECT_LE(highest, 160 + 96);
  EXPECT_GT(highest - lowest, 96);  // spread along the line
  const auto& ring = world.find("R")->particles;
  ASSERT_EQ(ring.size(), 30u);
  for (std::size_t i = 0; i < ring.size(); ++i) {
    // Zero degrees points up and angles grow clockwise: particle 0 sits at 160, 170 and particle
    // 15 at 160, 230. The factor acos(-1) / 180 turns degrees into radians.
    const double angle = 12.0 * static_cast<double>(i) * std::acos(-1) / 180;
    EXPECT_NEAR(ring[i].x, 160 + 30 * std::sin(angle), 1e-9);
    EXPECT_NEAR(ring[i].y, 200 - 30 * std::cos(angle), 1e-9);
    EXPECT_NEAR(ring[i].dirX, std::sin(angle), 1e-9);  // leaving outwards
  }
}

TEST(ParticleLife, OffScreenTypesAreRemovedWithoutAnEventAndKeptOnesStay) {
  Random random(7);
  ParticleWorld world(random, kScreen);
  ParticleType t = plain(10000);
  t.speed = 200;
  world.defineType("Kept", t);
  // "Kept" must not be affected by this, so the world has to hold its own copy of the settings
  // from the moment of definition.
  t.removeOffScreen = true;
  world.defineType("Removed", t);
  t.area = Box{0, 200, 320, 800};  // its own area lies lower down
  world.defineType("OwnArea", t);
  int events = 0;
  for (const char* name : {"Kept", "Removed", "OwnArea"}) {
    world.createEmitter(name, 100, 100, {.emitAtStart = true});
    world.attach(name, name, 1, 0, 0);
    world.setListener(name, [&](const ParticleEvent&) { ++events; });
    world.start(name);
  }
  world.update(0);
  for (const char* name : {"Kept", "Removed", "OwnArea"}) world.stop(name);
  // One second in total against a life of ten, so age cannot be what removes the particles.
  for (int i = 0; i < 10; ++i) world.update(100);  // 200 units up: off the top
  EXPECT_EQ(world.find("Kept")->particles.size(), 1u);
  EXPECT_EQ(world.find("Removed")->particles.size(), 0u);
  EXPECT_EQ(world.find("OwnArea")->particles.size(), 0u);
  // Leaving the area is silent; the listener is for particles that die of age.
  EXPECT_EQ(events, 0);
}

TEST(ParticleEvents, ListenerHearsEachParticleThatDiesOfAgeAndMayStartOthers) {
  Random random(7);
  ParticleWorld world(random, kScreen);
  ParticleType rocket = plain(1000);
  rocket.speed = 100;
  rocket.scaleStart = 0.5;
  world.defineType("Rocket", rocket);
  world.defineType("Spark", plain(500));
  world.createEmitter("Launcher", 160, 360);
  world.attach("Launcher", "Rocket", 1, 0, 0);
  world.createEmitter("Burst", 0, 0);
  world.attach("Burst", "Spark", 30, 0, 0);
  std::vector<ParticleEvent> events;
  world.setListener("Launcher", [&](const ParticleEvent& e) {
    events.push_back(e);
    // The world is changed from inside its own update, so the loop over emitters must allow a
    // listener to move and start another one. The rocket ends at 360 - 100 = 260, and the burst
    // goes to 260 - 128 * 0.5 = 196.
    world.move("Burst", e.x, e.y - 128 * e.scale);
    world.start("Burst", true);
  });
  world.start("Launcher", true);
  countAt(world, 1000);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NEAR(events[0].x, 160, 1e-9);
  EXPECT_NEAR(events[0].y, 260, 1e-6);
  EXPECT_EQ(events[0].scale, 0.5);
  EXPECT_EQ(countAt(world, 1050), 30u);
  // The sparks have no speed, so they still show where the emitter stood when they were born,
  // which must be after the move.
  EXPECT_NEAR(world.find("Burst")->particles[0].y, 196, 1e-6);
}

TEST(ParticleEmitters, FollowingParticlesMoveWithTheEmitterOthersStayBehind) {
  Random random(7);
  ParticleWorld world(random, kScreen);
  world.defineType("T", plain(10000));
  world.createEmitter("Cloud", 100, 0, {.emitAtStart = true, .particlesFollow = true});
  world.createEmitter("Fixed", 100, 0, {.emitAtStart = true});
  for (const char* name : {"Cloud", "Fixed"}) {
    world.attach(name, "T", 1, 0, 0);
    world.start(name);
  }
  // Both particles must exist before the moves, or they would simply be born at the new place.
  world.update(0);
  world.move("Cloud", 100, 300);
  world.move("Fixed", 100, 300);
  EXPECT_EQ(world.find("Cloud")->particles.at(0).y, 300);
  EXPECT_EQ(world.find("Fixed")->particles.at(0).y, 0);
}

TEST(ParticleLook, ColourChangesOverLifeAndTravelFacingTurnsIt) {
  Random random(7);
  ParticleWorld world(random, kScreen);
  ParticleType t = plain(5000);
  t.colorStart = {1, 0.5, 0.2, 1};
  t.colorChange = {-0.39, 0.2, -0.39, 0};
  t.speed = 50;
  t.facesTravel = true;
  t.rotationStart = 10;
  t.rotationChange = 20;
  world.defineType("T", t);
  world.createEmitter("E", 100, 100, {.rotation = 90, .emitAtStart = true});
  // type() gives access to the stored settings themselves, so this change reaches the particles
  // emitted later.
  world.type("T").followsEmitterRotation = true;  // settings may change after definition
  world.attach("E", "T", 1, 0, 0);
  world.start("E");
  world.update(0);
  world.update(1000);
  const Particle& p = world.find("E")->particles.at(0);
  // One second of change: 1 - 0.39 for red and 0.5 + 0.2 for green. Blue would be 0.2 - 0.39 =
  // -0.19 and is held at 0.
  EXPECT_NEAR(p.color.r, 0.61, 1e-9);
  EXPECT_NEAR(p.color.g, 0.7, 1e-9);
  EXPECT_NEAR(p.color.b, 0, 1e-9);           // kept at 0
  EXPECT_NEAR(p.angle, 90 + 10 + 20, 1e-9);  // facing right, plus its own turn
}

}  // namespace
}  // namespace vt
