// The game's particle types drawn through the particle kit by the SDL backend, offscreen, over
// the blue backdrop after a few seconds of simulated time, and saved as PNG for review (in the
// system's temporary folder, vt_review/particles_*.png). Pixels are checked so that the pictures
// keep reading as what they are: a sparkle stays small, a glow stays soft rather than a wall of
// light, and smoke stays thin enough to see the backdrop through.
//
// The sizes, pictures, colours and blends are the game's; the motion and fading that it leaves
// to each effect are set here to plain values that show every type's picture at work.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "engine/particle_kit.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_platform.h"
#include "foundation/constants.h"
#include "foundation/scaling.h"
#include "graphics/mkBack.h"
#include "support/tempFolder.h"

namespace vt {
namespace {

std::string picture(const std::string& name) {
  return std::string(VT_SOURCE_RESOURCES) + "/images/" + name;
}

ParticleType flash() {
  ParticleType t;
  t.picture = picture("flare.png");
  t.width = t.height = 64;
  t.lifeMs = 3000;
  t.shape = EmissionShape::Disc;
  t.shapeRadius = 5;
  t.blend = BlendMode::Add;
  t.scaleStart = 2;
  t.scaleVariation = 0.5;
  t.fadeOutSpeed = -0.5;
  t.fadeOutDelayMs = 500;
  return t;
}

ParticleType flashF() {
  ParticleType t = flash();
  t.width = t.height = 128;
  t.colorStart = {0.58, 1, 0.58, 1};
  t.scaleStart = 4;
  t.scaleVariation = 0;
  return t;
}

ParticleType fireflies() {
  ParticleType t;
  t.picture = picture("flare.png");
  t.width = t.height = 128;
  t.lifeMs = 4000;
  t.shape = EmissionShape::Disc;
  t.shapeRadius = 110;
  t.blend = BlendMode::Add;
  t.colorStart = {1, 1, 0.6, 1};
  t.speed = 8;
  t.speedVariation = 14;
  t.alphaStart = 0;
  t.fadeInSpeed = 1.5;
  t.fadeOutSpeed = -0.5;
  t.fadeOutDelayMs = 1000;
  t.scaleStart = 0.1;
  t.scaleVariation = 0.3;
  return t;
}

ParticleType smoke(double size) {
  ParticleType t;
  t.picture = picture("smoke3.png");
  t.width = t.height = size;
  t.lifeMs = 3500;
  t.speed = 30;
  t.speedVariation = 20;
  t.directionVariation = 50;
  t.rotationVariation = 360;
  t.rotationChange = 20;
  t.scaleStart = 0.6;
  t.scaleVariation = 0.4;
  t.scaleOutSpeed = 0.4;
  t.fadeOutSpeed = -0.3;
  return t;
}

ParticleType fairyDust() {
  ParticleType t;
  t.picture = picture("colored_stars.png");
  t.width = t.height = 32;
  t.lifeMs = 2500;
  t.shape = EmissionShape::Disc;
  t.shapeRadius = 20;
  t.blend = BlendMode::Add;
  t.speed = 40;
  t.speedVariation = 40;
  t.weight = 0.05;
  t.rotationVariation = 360;
  t.rotationChange = 90;
  t.scaleStart = 0.5;
  t.scaleVariation = 0.6;
  t.fadeOutSpeed = -0.5;
  t.fadeOutDelayMs = 500;
  return t;
}

sdl::SdlPlatformOptions offscreen(const test::TempFolder& documents) {
  sdl::SdlPlatformOptions options;
  options.width = 640;  // 320 x 426 content units at 2 pixels each
  options.height = 852;
  options.documents = documents.path();
  options.offscreen = true;
  return options;
}

struct Rgb8 {
  int r, g, b;
};

// How far apart two colours are: the largest difference of one channel, 0..255.
int distance(Rgb8 a, Rgb8 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// One effect on the blue backdrop: its emitters, run for a while, then drawn and saved.
struct ParticleScreen {
  test::TempFolder documents;
  sdl::SdlPlatform host{offscreen(documents)};
  Engine engine{host.platform()};
  Scaling layout;
  ParticleKit kit{engine};
  sdl::SurfacePtr shot;

  ParticleScreen() {
    mkBack(engine.mapping(), layout, engine.stage());
    kit.defineType("Flash", flash());
    kit.defineType("FlashF", flashF());
    kit.defineType("Fireflies", fireflies());
    kit.defineType("SmokeF", smoke(128));
    kit.defineType("Smoke", smoke(64));
    kit.defineType("FairyDust", fairyDust());
  }

  void emitter(const std::string& name, double x, double y, const std::string& type, double rate,
               bool burst = false) {
    engine.stage().insert(kit.createEmitter(name, x, y, {.emitAtStart = true}));
    kit.attach(name, type, rate, 0, 0);
    kit.start(name, burst);
  }

  void run(double ms) {
    for (double t = 0; t < ms; t += engine.frameMs()) {
      engine.advance(engine.frameMs());
      kit.update();
    }
  }

  void renderAndSave(const std::string& name) {
    engine.render();
    shot = host.capture();
    const auto folder = std::filesystem::temp_directory_path() / "vt_review";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(sdl::savePng(*shot, (folder / ("particles_" + name + ".png")).string()));
    shot.reset(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }

  // The pixel at a content point.
  Rgb8 at(double x, double y) const {
    const auto* row =
        static_cast<const Uint8*>(shot->pixels) + static_cast<int>(y * 2) * shot->pitch;
    const Uint32 p = reinterpret_cast<const Uint32*>(row)[static_cast<int>(x * 2)];
    return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
  }

  // The brightest pixel within `radius` of a content point (a particle may leave a little way
  // off its emitter).
  Rgb8 brightest(double x, double y, double radius) const {
    Rgb8 best{0, 0, 0};
    for (double dy = -radius; dy <= radius; dy += 0.5) {
      for (double dx = -radius; dx <= radius; dx += 0.5) {
        const Rgb8 c = at(x + dx, y + dy);
        if (c.r + c.g + c.b > best.r + best.g + best.b) best = c;
      }
    }
    return best;
  }

  // The share of the screen's pixels that differ from the backdrop by more than `by`.
  double coveredShare(int by) const {
    const Rgb8 back = backdrop();
    int covered = 0, all = 0;
    for (double y = 0.25; y < 426; y += 2) {
      for (double x = 0.25; x < 320; x += 2) {
        ++all;
        if (distance(at(x, y), back) > by) ++covered;
      }
    }
    return double(covered) / all;
  }

  static Rgb8 backdrop() {
    const Color c = constants::COLORS.BACK_BLUE;
    const auto byte = [](double v) { return int(v * 255 + 0.5); };
    return {byte(c.r), byte(c.g), byte(c.b)};
  }
};

TEST(RenderedParticles, FlashIsASmallSparkle) {
  ParticleScreen s;
  s.emitter("A", 90, 140, "Flash", 1, true);
  s.emitter("B", 230, 300, "Flash", 1, true);
  s.run(400);
  s.renderAndSave("flash");
  for (const auto& [x, y] : {std::pair{90.0, 140.0}, std::pair{230.0, 300.0}}) {
    SCOPED_TRACE(std::to_string(int(x)) + ", " + std::to_string(int(y)));
    const Rgb8 core = s.brightest(x, y, 6);
    EXPECT_GT(std::min({core.r, core.g, core.b}), 230) << "a white-hot core";
    // Off the rays, a quarter of its width out, little but a faint haze.
    EXPECT_LT(distance(s.at(x + 25, y + 25), ParticleScreen::backdrop()), 40);
  }
  EXPECT_LT(s.coveredShare(60), 0.01) << "the bright part is a point, not a blob";
}

TEST(RenderedParticles, FlashFIsASoftGlowNotAWallOfLight) {
  ParticleScreen s;
  s.emitter("A", 160, 213, "FlashF", 1, true);
  s.run(400);
  s.renderAndSave("flashf");
  const Rgb8 core = s.at(160, 213);
  EXPECT_GT(core.g, 240) << "a bright green-white centre";
  EXPECT_GT(core.g - core.r, 20) << "tinted green";
  const Rgb8 back = ParticleScreen::backdrop();
  // Most of the screen is lit only faintly, and its corners not at all.
  EXPECT_LT(s.coveredShare(40), 0.15);
  EXPECT_LT(distance(s.at(2, 2), back), 3);
  EXPECT_LT(distance(s.at(317, 423), back), 3);
}

TEST(RenderedParticles, FirefliesAreSmallLights) {
  ParticleScreen s;
  s.emitter("A", 160, 213, "Fireflies", 10);
  s.run(3000);
  s.renderAndSave("fireflies");
  EXPECT_GT(s.coveredShare(40), 0.0005) << "some are lit";
  EXPECT_LT(s.coveredShare(40), 0.05) << "as points";
}

TEST(RenderedParticles, SmokeIsThinEnoughToSeeThrough) {
  ParticleScreen s;
  s.emitter("F", 160, 380, "SmokeF", 6);
  s.emitter("S", 60, 200, "Smoke", 8);
  s.run(3000);
  s.renderAndSave("smoke");
  const Rgb8 back = ParticleScreen::backdrop();
  // Thickest low down where the puffs leave; even there the blue shows through.
  const Rgb8 thick = s.at(160, 350);
  EXPECT_GT(distance(thick, back), 15) << "there is smoke";
  EXPECT_GT(thick.b - thick.r, 10) << "the backdrop shows through it";
  EXPECT_LT(s.coveredShare(90), 0.05) << "nowhere a solid cloud";
  EXPECT_LT(s.coveredShare(8), 0.7) << "not a screen-filling cloud";
  EXPECT_LT(distance(s.at(300, 20), back), 3);
}

TEST(RenderedParticles, APuffIsSeeThroughWithARaggedEdge) {
  ParticleScreen s;
  ParticleType still = smoke(128);
  still.speed = still.speedVariation = 0;
  still.rotationVariation = still.rotationChange = 0;
  still.scaleStart = 2;
  still.scaleVariation = still.scaleOutSpeed = still.fadeOutSpeed = 0;
  s.kit.defineType("Still", still);
  s.emitter("A", 160, 213, "Still", 1, true);
  s.run(100);
  s.renderAndSave("puff");
  const Rgb8 back = ParticleScreen::backdrop();
  const Rgb8 middle = s.at(160, 213);
  EXPECT_GT(distance(middle, back), 25) << "there is a puff";
  EXPECT_GT(middle.b - middle.r, 25) << "the backdrop shows through its middle";
  // How far out the puff reaches, in sixteen directions: not a circle.
  double nearest = 1000, farthest = 0;
  for (int i = 0; i < 16; ++i) {
    const double a = i * 2 * M_PI / 16;
    double reach = 0;
    for (double d = 0; d < 128; d += 0.5) {
      if (distance(s.at(160 + d * std::sin(a), 213 - d * std::cos(a)), back) > 6) reach = d;
    }
    nearest = std::min(nearest, reach);
    farthest = std::max(farthest, reach);
  }
  EXPECT_GT(farthest - nearest, 0.12 * farthest) << nearest << " to " << farthest;
  EXPECT_LT(farthest, 126) << "it fades out inside its picture";
}

TEST(RenderedParticles, FairyDustIsScatteredStars) {
  ParticleScreen s;
  s.emitter("A", 160, 180, "FairyDust", 20);
  s.run(2000);
  s.renderAndSave("fairydust");
  EXPECT_GT(s.coveredShare(40), 0.005);
  EXPECT_LT(s.coveredShare(40), 0.25);
}

}  // namespace
}  // namespace vt
