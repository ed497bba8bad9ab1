// The celebrations drawn offscreen by the SDL backend at 640 x 852 in the middle of their run,
// over the game's backdrop and a stand-in board, and saved as PNG for review (in the system's
// temporary folder, celebration-review/). A few pixels are checked so that a broken frame
// fails: the festive part must actually light up the screen.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/particle_kit.h"
#include "foundation/constants.h"
#include "game/animationStore.h"
#include "game/celebrationEffects.h"
#include "game/completeSequence.h"
#include "graphics/mkBack.h"
#include "graphics/particleTypes.h"
#include "support/renderedWorld.h"

namespace vt {
namespace {

struct RenderedCelebration : test::RenderedWorld {
  ParticleKit kit{engine};
  AnimationStore store{engine};
  CelebrationEffects effects{services, gsi, kit};
  Group& view = engine.stage().add<Group>();

  RenderedCelebration()
      : RenderedWorld(640, 852, EngineOptions{.display = {}, .seed = 7, .wallSeconds = {}}) {
    defineParticleTypes(kit, files, layout);
    kit.freeze();
    mkBack(engine.mapping(), layout, view);
    // A finished board under the celebration: its frame and a few yellow tiles.
    Rect& board = view.add<Rect>(layout.LOCAL_GRID_W, layout.LOCAL_GRID_H);
    board.anchorX = board.anchorY = 0;
    board.x = layout.LOCAL_GRID_X;
    board.y = layout.LOCAL_GRID_Y;
    board.fill = {0.12, 0.16, 0.3, 1};
    for (int i = 0; i < 7; ++i) {
      auto& tile = gsi.getImage("Y_COMP", layout.LOCAL_TILE_W, layout.LOCAL_TILE_H, view);
      tile.x =
          layout.LOCAL_GRID_X + layout.LOCAL_GRID_EDGE_W / 2 + (i + 0.5) * layout.LOCAL_GRIDSLOT_W;
      tile.y = layout.LOCAL_GRID_Y + layout.LOCAL_GRID_H / 2;
    }
  }

  void run(double ms) {
    for (double t = 0; t < ms; t += engine.frameMs()) engine.advance(engine.frameMs());
  }

  // Saves the frame; gives the share of pixels brighter than `level` in every channel.
  double renderAndSave(const std::string& name, int level = 200) {
    const sdl::SurfacePtr argb = OffscreenHost::renderAndSave("celebration-review", name);
    int bright = 0;
    for (int y = 0; y < argb->h; y += 2) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                        y * argb->pitch);
      for (int x = 0; x < argb->w; x += 2) {
        const Uint32 p = row[x];
        bright +=
            int(p >> 16 & 0xFF) > level && int(p >> 8 & 0xFF) > level && int(p & 0xFF) > level;
      }
    }
    return double(bright) / ((argb->w / 2) * (argb->h / 2));
  }
};

// The frame time (after `from`) with the most live particles, of a seeded run that repeats.
template <class Start>
double busiest(Start start, double from, double to) {
  RenderedCelebration c;
  start(c);
  c.run(from);
  double best = from;
  std::size_t most = 0;
  for (double t = from; t < to; t += c.engine.frameMs()) {
    c.engine.advance(c.engine.frameMs());
    if (c.kit.world().liveParticles() > most) {
      most = c.kit.world().liveParticles();
      best = c.engine.nowMs();
    }
  }
  return best;
}

void fireworks(RenderedCelebration& c) {
  const double d = c.effects.FlyingTile("GS", 3, 0, &c.view, &c.store);
  c.effects.Fireworks(0, d, &c.view, &c.store);
}

void sparkles(RenderedCelebration& c) {
  const double d = c.effects.BouncingTile("GS", 4, 0, &c.view, &c.store, true);
  c.effects.Sparkles(0, d, &c.view, &c.store);
}

TEST(RenderedCelebrations, FireworksOverFlyingTiles) {
  const double at = busiest(fireworks, 2000, 7000);
  RenderedCelebration c;
  fireworks(c);
  c.engine.advance(at);
  EXPECT_GT(c.renderAndSave("fireworks", 160), 0.002) << "bursts light the sky";
  c.store.terminate("HARD");
}

TEST(RenderedCelebrations, FallingDownWithTheParachutist) {
  RenderedCelebration c;
  c.effects.FallingDown("GS", 4, 0, &c.view, &c.store);
  c.run(6000);  // the parachutist, last, has opened the chute
  c.renderAndSave("falling_down");
  c.store.terminate("HARD");
}

TEST(RenderedCelebrations, FallingUpWithTheRocketsHalo) {
  RenderedCelebration c;
  c.effects.FallingUp("GS", 3, 0, &c.view, &c.store);
  c.run(2300);
  EXPECT_GT(c.renderAndSave("falling_up", 150), 0.001) << "the halo glows";
  c.store.terminate("HARD");
}

TEST(RenderedCelebrations, StarsOverSpinningTiles) {
  RenderedCelebration c;
  SpinResult spun = c.effects.SpinningTile("GS", 3, 0, &c.view, &c.store);
  c.effects.resetStarCounter();
  c.effects.Stars(0, &c.view, &c.store, 5, spun.positions);
  c.run(1800);
  EXPECT_GT(c.renderAndSave("stars"), 0.0005);
  c.store.terminate("HARD");
}

TEST(RenderedCelebrations, SparklesOverBouncingFigures) {
  const double at = busiest(sparkles, 2000, 7000);
  RenderedCelebration c;
  sparkles(c);
  c.engine.advance(at);
  EXPECT_GT(c.renderAndSave("sparkles", 150), 0.002);
  c.store.terminate("HARD");
}

TEST(RenderedCelebrations, CouponSunbeams) {
  RenderedCelebration c;
  c.effects.CouponTile("GS", 4, 0, &c.view, &c.store);
  c.run(5000.0 / 3 +
        c.host.audio()
            .durationMs(*c.host.audio().load(
                c.files.pathFor("sounds/engine3.mp3", Base::resource)->string()))
            .value_or(1000) +
        400);
  c.renderAndSave("coupon_sunbeams", 150);
  c.store.terminate("HARD");
}

TEST(RenderedCelebrations, PanelOfOffers) {
  RenderedCelebration c;
  auto actions = std::make_shared<std::vector<CompletionAction>>();
  for (const char* t : {"HINT", "FACEBOOK", "REVIEW", "MESSAGE"}) actions->push_back({t, [] {}});
  CompleteSequence cs({"COUPON", 1}, "J", "L", false, 0, c.view, c.store, c.effects, c.ui);
  cs.action(actions);
  c.run(5100);
  c.renderAndSave("panel");
  c.store.terminate("HARD");
}

}  // namespace
}  // namespace vt
