#pragma once
// A headless game-screen world for the celebration tests: the shipped sheets, fonts and
// sounds, a particle kit with the game's twelve particle types, an animation store, the effects
// and the scene's view to draw into.

#include <algorithm>
#include <string>
#include <utility>

#include "engine/particle_kit.h"
#include "game/animationStore.h"
#include "game/celebrationEffects.h"
#include "game/completeSequence.h"
#include "graphics/graphicsWorld.h"
#include "graphics/particleTypes.h"

namespace vt::test {

struct CelebrationWorld {
  explicit CelebrationWorld(int width = 320, int height = 426)
      : CelebrationWorld(DebugLog{[] { return 0.0; }, false}, width, height) {}
  // Over the world's own log (one that collects its lines, say).
  explicit CelebrationWorld(DebugLog log, int width = 320, int height = 426)
      : gw(std::move(log), width, height) {
    defineParticleTypes(kit, gw.files, gw.layout);
    kit.freeze();  // as the game keeps it while no effect needs it
  }

  // Plays of a sound whose path ends with `name` ("sounds/wee.mp3").
  int plays(const std::string& name) const {
    return static_cast<int>(std::count_if(
        gw.world.host.audio.plays().begin(), gw.world.host.audio.plays().end(), [&](const auto& p) {
          return p.path.size() >= name.size() &&
                 p.path.compare(p.path.size() - name.size(), name.size(), name) == 0;
        }));
  }
  // Objects in the view now (the view's own children).
  std::size_t objects() const { return view.numChildren(); }

  GraphicsWorld gw;
  Engine& engine = gw.engine;
  ParticleKit kit{engine};
  AnimationStore store{engine};
  CelebrationEffects effects{gw.services, gw.gsi, kit};
  Group& view = engine.stage().add<Group>();
};

}  // namespace vt::test
