/*
 * Checks that ParticleKit ties named emitters to objects in the engine's tree, so that particles
 * are drawn, moved and dropped along with those objects. A test creates an emitter, attaches a
 * type, starts it and calls kit.update(), which brings the particles up to the engine's clock;
 * building a draw list then shows them. An emitter's data and its object can end at different
 * times, and several tests turn on that gap.
 */
#include "engine/particle_kit.h"

#include <gtest/gtest.h>

#include "base/fatal.h"
#include "engine/shapes.h"
#include "headless_engine.h"

namespace vt {
namespace {

struct ParticleKitOnScreen : ::testing::Test {
  ParticleKitOnScreen() {
    headless.host.pictures.add("images/flare.png", 64, 64);
    ParticleType flash;
    flash.picture = "images/flare.png";
    flash.width = flash.height = 64;
    // Longer than any test here runs, so no "Flash" particle dies of age and the counts depend on
    // emission alone.
    flash.lifeMs = 10000;
    flash.blend = BlendMode::Add;
    flash.colorStart = {1, 0.5, 0.25, 1};
    // Draws the 64-unit picture 32 units wide, hence the 16 taken off the centre to reach a corner
    // in the checks.
    flash.scaleStart = 0.5;
    kit.defineType("Flash", flash);
  }

  std::vector<DrawItem> drawn() {
    DrawList list;
    engine.buildDrawList(list);
    return list.items();
  }

  // The engine belongs to headless and the kit uses it, so this order makes the kit the last to be
  // built and the first to be destroyed.
  test::HeadlessEngine headless;
  Engine& engine = headless.engine;
  ParticleKit kit{engine};
};

TEST_F(ParticleKitOnScreen, AnEmitterObjectDrawsItsParticlesWhereItStandsInTheTree) {
  Group& view = engine.stage().add<Group>();
  view.add<Rect>(10, 10);
  EmitterObject& object = kit.createEmitter("E1", 100, 200, {.emitAtStart = true});
  kit.attach("E1", "Flash", 3, 0, 0);
  kit.start("E1", true);
  engine.advance(engine.frameMs());
  kit.update();
  EXPECT_EQ(drawn().size(), 1u);  // not in the tree yet: only the rectangle
  view.insert(object);
  view.add<Rect>(10, 10);
  const auto items = drawn();
  // One rectangle, three particles and one rectangle: the particles take the emitter object's
  // place in the drawing order.
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].kind, DrawKind::Rect);
  for (int i = 1; i <= 3; ++i) {
    const DrawItem& item = items[static_cast<std::size_t>(i)];
    EXPECT_EQ(item.kind, DrawKind::Texture);
    EXPECT_EQ(item.blend, BlendMode::Add);
    EXPECT_EQ(item.fill, (Rgba{1, 0.5, 0.25, 1}));
    const Quad q = contentQuad(item);
    EXPECT_NEAR(q.corners[0].x, 100 - 16, 1e-9);  // 64 at scale 0.5, centred on the emitter
    EXPECT_NEAR(q.corners[0].y, 200 - 16, 1e-9);
  }
  EXPECT_EQ(items[4].kind, DrawKind::Rect);  // drawn above the particles
  EXPECT_EQ(kit.emitterObject("E1"), &object);
  EXPECT_EQ(kit.emitterObject("nothing"), nullptr);
}

TEST_F(ParticleKitOnScreen, MovingTheObjectMovesTheEmitterAndTheGroupPlacesTheParticles) {
  Group& view = engine.stage().add<Group>();
  view.x = 1000;  // particles live in the group's units
  EmitterObject& object = kit.createEmitter("E1", 0, 0, {.emitAtStart = true});
  view.insert(object);
  kit.attach("E1", "Flash", 1, 0, 0);
  object.x = 50;
  object.y = 60;
  kit.start("E1", true);
  kit.update();
  // The particle keeps the object's own 50, 60; the group's 1000 is added on drawing, which gives
  // 1050 before the half width comes off.
  const Particle& p = kit.world().find("E1")->particles.at(0);
  EXPECT_EQ(p.x, 50);
  EXPECT_EQ(p.y, 60);
  EXPECT_NEAR(contentQuad(drawn().at(0)).corners[0].x, 1050 - 16, 1e-9);
  // The link works the other way too: moving the emitter by name also moves its object.
  kit.move("E1", 70, 80);
  EXPECT_EQ(object.x, 70);
  EXPECT_EQ(kit.world().find("E1")->x, 70);
}

TEST_F(ParticleKitOnScreen, ATransitionOnTheObjectCarriesTheEmitterAndItsFollowingParticles) {
  Group& view = engine.stage().add<Group>();
  EmitterObject& cloud = kit.createEmitter("SP1", 100, -20, {.particlesFollow = true});
  view.insert(cloud);
  kit.attach("SP1", "Flash", 10, 99999, 0);
  kit.start("SP1");
  // Updating on every frame gives birth to particles all along the way, so those born early must
  // have been carried to reach the final height.
  engine.timers().onFrame([&](double) { kit.update(); });
  engine.transitions().to(cloud, {.y = 380}, {.time = 4000});
  engine.advance(2000);
  const auto& emitter = *kit.world().find("SP1");
  // Half of the 4000 ms has passed: -20 + 400 / 2 = 180.
  EXPECT_NEAR(emitter.y, 180, 1e-6);
  ASSERT_FALSE(emitter.particles.empty());
  for (const Particle& p : emitter.particles) EXPECT_NEAR(p.y, 180, 1e-6);  // none left behind
}

TEST_F(ParticleKitOnScreen, AFrozenKitStandsStillAndWakesWhereItStood) {
  kit.createEmitter("E1", 0, 0);
  kit.attach("E1", "Flash", 10, 0, 0);
  kit.start("E1");
  const auto step = [&](double ms) {
    // The small tolerance keeps rounding from adding an extra frame; step(500) runs ten frames of
    // 50 ms.
    for (double t = 0; t < ms - 1e-9; t += 50) {
      engine.advance(50);
      kit.update();
    }
  };
  step(500);
  EXPECT_EQ(kit.world().liveParticles(), 5u);
  kit.freeze();
  step(2000);
  EXPECT_TRUE(kit.frozen());
  EXPECT_EQ(kit.world().liveParticles(), 5u);
  // The engine's clock has run on to 2500, but the world's own clock stayed at 500.
  EXPECT_DOUBLE_EQ(kit.world().nowMs(), 500);
  kit.wake();
  step(100);
  EXPECT_EQ(kit.world().liveParticles(), 6u);  // the frozen time does not count
  EXPECT_DOUBLE_EQ(kit.world().nowMs(), 600);
}

TEST_F(ParticleKitOnScreen,
       RemovingAnEmitterRemovesItsObjectAndCleanUpDropsEmittersWhoseObjectWent) {
  Group& scene = engine.stage().add<Group>();
  scene.insert(kit.createEmitter("InScene", 0, 0));
  Group& other = engine.stage().add<Group>();
  other.insert(kit.createEmitter("Kept", 0, 0));
  kit.createEmitter("NotShownYet", 0, 0);

  kit.remove("Kept");
  EXPECT_EQ(other.numChildren(), 0u);
  EXPECT_EQ(kit.world().find("Kept"), nullptr);

  scene.removeSelf();  // the scene goes, with the emitter's object
  EXPECT_EQ(kit.emitterObject("InScene"), nullptr);
  // Losing the object does not remove the emitter's data at once; that waits for cleanUp().
  EXPECT_NE(kit.world().find("InScene"), nullptr);
  kit.cleanUp();
  EXPECT_EQ(kit.world().find("InScene"), nullptr);
  // An object that was never put in the tree does not count as gone, so cleanUp() spares its
  // emitter.
  EXPECT_NE(kit.world().find("NotShownYet"), nullptr);
  EXPECT_NE(kit.emitterObject("NotShownYet"), nullptr);
}

TEST_F(ParticleKitOnScreen, MakingAnEmitterOfATakenNameReplacesItAndASoundPlaysAtEachStart) {
  Group& view = engine.stage().add<Group>();
  view.insert(kit.createEmitter("E1", 0, 0));
  view.insert(kit.createEmitter("E1", 5, 5));
  // The second creation took the first object out of the group as well as replacing the emitter.
  EXPECT_EQ(view.numChildren(), 1u);
  EXPECT_EQ(kit.world().emitters().size(), 1u);
  int sounds = 0;
  kit.setSound("E1", [&] { ++sounds; });
  kit.start("E1");
  kit.start("E1", true);
  EXPECT_EQ(sounds, 2);
}

TEST_F(ParticleKitOnScreen, AMissingParticlePictureIsFatalOnceAParticleNeedsIt) {
  ParticleType lost;
  lost.picture = "images/lost.png";
  kit.defineType("Lost", lost);
  kit.createEmitter("E1", 0, 0, {.emitAtStart = true});
  kit.attach("E1", "Lost", 1, 0, 0);
  // Neither defining, attaching nor starting looks for the picture, since these calls stand
  // outside the expected throw. The first update needs it because emitAtStart asks for a particle
  // right away.
  kit.start("E1");
  EXPECT_THROW(kit.update(), FatalError);
}

TEST_F(ParticleKitOnScreen, AnObjectOutlivingItsKitDrawsNothing) {
  Group& view = engine.stage().add<Group>();
  {
    ParticleKit shortLived(engine);
    // The type is defined anew because each kit has its own set of types.
    shortLived.defineType("Flash", kit.type("Flash"));
    view.insert(shortLived.createEmitter("E1", 0, 0, {.emitAtStart = true}));
    shortLived.attach("E1", "Flash", 1, 0, 0);
    shortLived.start("E1");
    shortLived.update();
    EXPECT_EQ(drawn().size(), 1u);
  }
  // The group still holds the object after the kit is destroyed, so drawing it must not reach into
  // the kit.
  EXPECT_EQ(view.numChildren(), 1u);
  EXPECT_TRUE(drawn().empty());
}

}  // namespace
}  // namespace vt
