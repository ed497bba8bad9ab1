#pragma once
// A headless game-screen world for the celebration tests: the shipped sheets, fonts and
// sounds, a particle kit with the game's particle type names, an animation store, the effects
// and the scene's view to draw into.

#include <algorithm>
#include <string>

#include "engine/particle_kit.h"
#include "game/animationStore.h"
#include "game/celebrationEffects.h"
#include "game/completeSequence.h"
#include "graphics/graphicsWorld.h"

namespace vt::test {

// Stand-ins for the particle types start-up defines, with their pictures, sizes and blends and
// plain motion, so the effects can attach them.
inline void defineCelebrationParticleTypes(ParticleKit& kit) {
  auto picture = [](const std::string& name) {
    return std::string(VT_SOURCE_RESOURCES) + "/images/" + name;
  };
  auto make = [&](const std::string& file, double size, double life) {
    ParticleType t;
    t.picture = picture(file);
    t.width = t.height = size;
    t.lifeMs = life;
    t.shape = EmissionShape::Disc;
    t.shapeRadius = 10;
    t.blend = BlendMode::Add;
    t.speed = 60;
    t.speedVariation = 40;
    t.directionVariation = 360;
    t.fadeOutSpeed = -0.8;
    t.fadeOutDelayMs = 300;
    t.removeOffScreen = true;
    return t;
  };
  ParticleType flash = make("flare.png", 64, 3000);
  flash.speed = 0;
  flash.scaleStart = 2;
  kit.defineType("Flash", flash);
  kit.defineType("Star", flash);
  ParticleType dust = make("colored_stars.png", 128, 4000);
  dust.colorStart = {1, 1, 0.58, 1};
  dust.scaleStart = 0.15;
  dust.scaleVariation = 0.25;
  kit.defineType("FairyDust", dust);
  ParticleType flashF = make("flare.png", 128, 3000);
  flashF.speed = 0;
  flashF.colorStart = {0.58, 1, 0.58, 1};
  kit.defineType("FlashF", flashF);
  ParticleType flies = make("flare.png", 128, 5000);
  flies.colorStart = {0.58, 1, 0.58, 1};
  flies.scaleStart = 0.1;
  flies.scaleVariation = 0.3;
  kit.defineType("Fireflies", flies);
  ParticleType smokeF = make("smoke3.png", 256, 3000);
  smokeF.blend = BlendMode::Screen;
  smokeF.scaleStart = 0.15;
  smokeF.colorStart = {0.58, 1, 0.58, 1};
  kit.defineType("SmokeF", smokeF);
  ParticleType rocket = make("fireworks_rocket.png", 16, 1000);
  rocket.shape = EmissionShape::Line;
  rocket.shapeRadius = 96;
  rocket.speed = 200;
  rocket.speedVariation = 50;
  rocket.directionVariation = 15;
  rocket.fadeOutSpeed = 0;
  rocket.followsEmitterRotation = true;
  rocket.verticalReference = 1;
  rocket.height = 128;
  rocket.scaleStart = 0.3;
  kit.defineType("Rocket", rocket);
  ParticleType stars = make("fireworks_stars.png", 128, 4000);
  stars.scaleStart = 0.45;
  kit.defineType("StarsAndSmoke", stars);
  ParticleType e1 = make("fireworks_explosion.png", 64, 4000);
  e1.speed = 65;
  e1.speedVariation = 65;
  e1.weight = 0.06;
  e1.scaleStart = 0.5;
  kit.defineType("Explosion1", e1);
  ParticleType e2 = make("sparks1.png", 128, 4000);
  e2.speed = 50;
  e2.speedVariation = 65;
  e2.scaleStart = 0.5;
  kit.defineType("Explosion2", e2);
  ParticleType e3 = make("fireworks_explosion2.png", 16, 4000);
  e3.height = 64;
  e3.facesTravel = true;
  e3.scaleStart = 0.6;
  kit.defineType("Explosion3", e3);
  ParticleType smoke = make("smoke3.png", 256, 6000);
  smoke.colorStart = {0.78, 0.72, 0.68, 1};
  smoke.speed = 0;
  smoke.scaleStart = 0.25;
  kit.defineType("Smoke", smoke);
}

struct CelebrationWorld {
  explicit CelebrationWorld(int width = 320, int height = 426) : gw(width, height) {
    defineCelebrationParticleTypes(kit);
    kit.freeze();  // as the game keeps it while no effect needs it
  }

  // Plays of a sound whose path ends with `name` ("sounds/wee.mp3").
  int plays(const std::string& name) const {
    return static_cast<int>(std::count_if(
        gw.world.host.audio.plays().begin(), gw.world.host.audio.plays().end(),
        [&](const auto& p) { return p.path.size() >= name.size() &&
                                    p.path.compare(p.path.size() - name.size(), name.size(),
                                                   name) == 0; }));
  }
  // Objects in the view now (the view's own children).
  std::size_t objects() const { return view.numChildren(); }

  GraphicsWorld gw;
  Engine& engine = gw.engine;
  ParticleKit kit{engine};
  AnimationStore store{engine};
  CelebrationEffects effects{{engine, gw.layout, gw.gsi, kit, gw.files}};
  Group& view = engine.stage().add<Group>();
};

}  // namespace vt::test
