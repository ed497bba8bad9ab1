/*
 * Turns a particle type's name into a full set of settings and registers the whole table with the
 * particle kit. Each builder starts from base, directly or through firework, and then overwrites
 * the fields that make its effect, so a setting it leaves out keeps base's value or ParticleType's
 * own default. particleType picks the builder by name. defineParticleTypes walks
 * kParticleTypeNames, swaps each relative picture path for the one found in the resource folder
 * and hands the finished type to the kit.
 */
#include "graphics/particleTypes.h"

#include <string>

#include "base/fatal.h"
#include "foundation/constants.h"

namespace vt {

namespace {

// What every type shares: particles start invisible and fade in.
ParticleType base(std::string_view file, double width, double height, double lifeMs) {
  ParticleType t;
  // Still relative to the resource folder, because defineParticleTypes looks it up in this form
  // before putting the full path in its place.
  t.picture = std::string(constants::IMAGES_DIR) + std::string(file);
  t.width = width;
  t.height = height;
  t.lifeMs = lifeMs;
  t.alphaStart = 0;
  // Only a starting value: smokeF switches to Screen afterwards, so base has to run before a
  // builder's own lines.
  t.blend = BlendMode::Add;
  // Soft discs of light, glows and smoke: their turn cannot be seen.
  t.roundPicture = file == "flare.png" || file == "smoke3.png" || file == "fireworks_explosion.png";
  return t;
}

ParticleType flash() {
  ParticleType t = base("flare.png", 64, 64, 3000);
  t.shape = EmissionShape::Disc;
  t.shapeRadius = 5;
  t.directionVariation = 360;
  // In these builders each in speed is positive and each out speed negative: the sign carries the
  // direction of the change.
  t.fadeInSpeed = 3.5;
  t.fadeOutSpeed = -2;
  t.fadeOutDelayMs = 250;
  t.scaleStart = 2;
  t.scaleVariation = 0.5;
  t.scaleInSpeed = 1.5;
  t.scaleOutSpeed = -1;
  t.scaleOutDelayMs = 0;
  t.rotationVariation = 20;
  t.rotationChange = 0;
  return t;
}

ParticleType fairyDust() {
  ParticleType t = base("colored_stars.png", 128, 128, 4000);
  t.shape = EmissionShape::Disc;
  t.shapeRadius = 15;
  t.colorStart = {1, 1, 0.58, 1};
  t.speed = 50;
  t.speedVariation = 25;
  t.directionVariation = 45;
  t.weight = -0.1;
  t.alphaVariation = 0.25;
  t.fadeInSpeed = 3;
  t.fadeOutSpeed = -0.5;
  t.fadeOutDelayMs = 500;
  t.scaleStart = 0.01;
  t.scaleVariation = 0.25;
  t.scaleInSpeed = 0.5;
  t.rotationVariation = 360;
  t.rotationChange = 40;
  t.removeOffScreen = true;
  return t;
}

ParticleType flashF() {
  ParticleType t = base("flare.png", 128, 128, 3000);
  t.shape = EmissionShape::Disc;
  t.shapeRadius = 5;
  t.colorStart = {0.58, 1, 0.58, 1};
  t.directionVariation = 360;
  t.fadeInSpeed = 4;
  t.fadeOutSpeed = -2;
  t.fadeOutDelayMs = 250;
  t.scaleStart = 4;
  t.scaleInSpeed = 1.5;
  t.scaleOutSpeed = -1;
  t.scaleOutDelayMs = 0;
  t.rotationVariation = 360;
  t.rotationChange = 30;
  return t;
}

ParticleType fireflies() {
  ParticleType t = base("flare.png", 128, 128, 5000);
  t.shape = EmissionShape::Line;
  // A fixed figure, where rocket scales its line with the layout.
  t.shapeRadius = 400;
  t.colorStart = {0.58, 1, 0.58, 1};
  t.speed = 50;
  t.speedVariation = 50;
  t.weight = -0.1;
  t.fadeInSpeed = 0.5;
  t.fadeOutSpeed = -0.5;
  t.fadeOutDelayMs = 1000;
  t.scaleStart = 0.1;
  t.scaleVariation = 0.3;
  t.rotationVariation = 360;
  t.rotationChange = 30;
  t.removeOffScreen = true;
  t.followsEmitterRotation = true;
  return t;
}

ParticleType smokeF() {
  ParticleType t = base("smoke3.png", 256, 256, 3000);
  t.shape = EmissionShape::Disc;
  t.shapeRadius = 20;
  // Replaces the Add that base set; the plain smoke type keeps Add.
  t.blend = BlendMode::Screen;
  t.colorStart = {0.58, 1, 0.58, 1};
  t.speed = 125;
  t.speedVariation = 25;
  t.speedChange = -2;
  t.weight = -0.1;
  t.alphaVariation = 0;
  t.fadeInSpeed = 1;
  t.fadeOutSpeed = -1;
  t.fadeOutDelayMs = 750;
  t.scaleStart = 0.15;
  t.scaleVariation = 0.25;
  t.scaleInSpeed = 0.5;
  t.rotationVariation = 360;
  t.rotationChange = 20;
  return t;
}

ParticleType rocket(const Scaling& layout) {
  ParticleType t = base("fireworks_rocket.png", 16, 128, 1000);
  t.shape = EmissionShape::Line;
  // The one setting taken from the layout: a LOCAL_WIDTH of 320 gives 96, so the line grows with
  // the content area.
  t.shapeRadius = 0.3 * layout.LOCAL_WIDTH;
  t.colorStart = {1, 0.5, 0, 1};
  t.speed = 100;
  t.speedVariation = 50;
  t.speedChange = -0.5;
  t.directionVariation = 15;
  t.weight = 0;
  t.alphaVariation = 0.25;
  t.fadeInSpeed = 2;
  t.fadeOutSpeed = -3;
  t.fadeOutDelayMs = 750;
  t.scaleStart = 0.01;
  t.scaleVariation = 0.25;
  t.scaleInSpeed = 1.5;
  t.removeOffScreen = true;
  t.followsEmitterRotation = true;
  t.verticalReference = 1;
  return t;
}

// The fireworks' fading colours, shared by the stars and the explosions.
ParticleType firework(std::string_view file, double width, double height) {
  // The life of 4000 ms is the same for the stars and the explosions; the radius, speed and
  // fade-out are left to the builder that calls this.
  ParticleType t = base(file, width, height, 4000);
  t.shape = EmissionShape::Disc;
  // Red, green and blue change at one rate, and the fourth component is 0, so transparency is left
  // to the fade settings.
  t.colorChange = {-0.39, -0.39, -0.39, 0};
  t.alphaVariation = 0.25;
  t.fadeInSpeed = 2;
  t.removeOffScreen = true;
  t.facesEmitter = false;
  return t;
}

ParticleType starsAndSmoke() {
  // Builds on firework alone, not on explosion, so changes to the explosions' shared values do not
  // reach it.
  ParticleType t = firework("fireworks_stars.png", 128, 128);
  t.shapeRadius = 20;
  t.speed = 10;
  t.speedVariation = 20;
  t.speedChange = -0.5;
  t.directionVariation = 360;
  t.weight = 0.008;
  t.fadeOutSpeed = -0.3;
  t.fadeOutDelayMs = 500;
  t.scaleStart = 0.45;
  t.scaleVariation = 0.15;
  t.scaleInSpeed = 0.3;
  t.rotationVariation = 360;
  return t;
}

ParticleType explosion(std::string_view file, double width, double height, double radius,
                       double speed, double weight, double scaleIn) {
  // The parameters carry what differs: Explosion1 passes radius 30, speed 65, weight 0.06 and
  // scaleIn 0.65. The values written out below are common to the three explosions, so a change to
  // one of them alters all three.
  ParticleType t = firework(file, width, height);
  t.shapeRadius = radius;
  t.shapeStep = 12;
  t.speed = speed;
  t.speedVariation = 65;
  t.speedChange = -1;
  t.weight = weight;
  t.fadeOutSpeed = -0.85;
  t.fadeOutDelayMs = 500;
  t.scaleStart = 0.01;
  t.scaleVariation = 0.2;
  t.scaleInSpeed = scaleIn;
  return t;
}

ParticleType smoke() {
  ParticleType t = base("smoke3.png", 256, 256, 6000);
  t.shape = EmissionShape::Disc;
  t.shapeRadius = 25;
  t.colorStart = {0.78, 0.72, 0.68, 1};
  t.weight = -0.01;
  t.alphaVariation = 0;
  t.fadeInSpeed = 1.5;
  t.fadeOutSpeed = -0.2;
  t.fadeOutDelayMs = 500;
  t.scaleStart = 0.25;
  t.scaleVariation = 0.5;
  t.scaleInSpeed = 0.05;
  t.rotationVariation = 360;
  t.rotationChange = 10;
  return t;
}

}  // namespace

// Names are compared exactly, case included. Flash and Star share one builder but are registered
// as two types, so a change to flash reaches both.
ParticleType particleType(std::string_view name, const Scaling& layout) {
  if (name == "Flash" || name == "Star") return flash();
  if (name == "FairyDust") return fairyDust();
  if (name == "FlashF") return flashF();
  if (name == "Fireflies") return fireflies();
  if (name == "SmokeF") return smokeF();
  if (name == "Rocket") return rocket(layout);
  if (name == "StarsAndSmoke") return starsAndSmoke();
  if (name == "Explosion1") {
    return explosion("fireworks_explosion.png", 64, 64, 30, 65, 0.06, 0.65);
  }
  if (name == "Explosion2") {
    ParticleType t = explosion("sparks1.png", 128, 128, 5, 50, 0.08, 0.5);
    // Set after the shared builder, which leaves this field alone, so Explosion1 keeps the
    // default.
    t.verticalReference = 0;
    return t;
  }
  if (name == "Explosion3") {
    ParticleType t = explosion("fireworks_explosion2.png", 16, 64, 30, 65, 0, 0.85);
    // This picture is not one of those base marks as round, so the way it is turned can be seen.
    t.facesTravel = true;
    t.verticalReference = 0;
    return t;
  }
  if (name == "Smoke") return smoke();
  // Must not return, since the function has no value to give past this point.
  fatal("Unknown particle type: " + std::string(name));
}

void defineParticleTypes(ParticleKit& kit, const Files& files, const Scaling& layout) {
  // A name added to the table needs a branch in particleType as well, otherwise this loop ends in
  // its fatal error.
  for (const std::string_view name : kParticleTypeNames) {
    ParticleType type = particleType(name, layout);
    const auto path = files.pathFor(type.picture, Base::resource);
    // The path is tested before it is dereferenced below. type.picture is still the relative path
    // here, so that is what the message shows.
    if (!path || !files.fileExists(type.picture)) {
      fatal("Particle picture not found: " + type.picture);
    }
    type.picture = path->string();
    // The type is moved into the kit, so its picture path has to be final before this call.
    kit.defineType(std::string(name), std::move(type));
  }
}

}  // namespace vt
