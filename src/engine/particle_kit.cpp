/*
 * Binds a particle world to the engine and draws each emitter through a display object. Every
 * frame update() first carries object positions into the world, then advances it by the elapsed
 * time, then loads pictures not yet loaded; drawing only reads the result. The world and objects_
 * are keyed by the same emitter names, so creating, moving and removing have to touch both.
 */
#include "engine/particle_kit.h"

#include <cmath>
#include <numbers>

#include "base/fatal.h"
#include "engine/engine.h"
#include "engine/image.h"

namespace vt {

namespace {

// The content-unit box of the whole window, margins of the letter-box included.
Box screenBox(const ContentMapping& m) {
  // With an offset of 100, a scale of 2 and a window 1000 wide, the box starts at -50 and is 500
  // wide.
  return {-m.offsetX / m.scale, -m.offsetY / m.scale, m.windowWidth / m.scale,
          m.windowHeight / m.scale};
}

}  // namespace

void EmitterObject::draw(DrawContext& ctx, const Affine& toContent, double alpha) const {
  // The object may outlive the kit, and kit_ is a plain reference, so this test has to come before
  // any use of it.
  if (kitAlive_.expired()) return;
  const ParticleWorld::Emitter* emitter = kit_.world().findById(emitter_);
  if (emitter == nullptr) return;
  // Particles live in the parent's units, not the object's own.
  const Affine parent = toContent * localTransform().inverse();
  for (const Particle& p : emitter->particles) {
    // No region exists until an update has loaded the picture; such particles are skipped for now.
    const PictureRegion* region = kit_.region(p.picture);
    if (region == nullptr || p.alpha <= 0) continue;
    const ParticleType& t = *p.type;
    const double w = t.width * p.scale;
    const double h = t.height * p.scale;
    const Affine turn = Affine::rotationDegrees(p.angle);
    // The reference is the share of the height above the particle's place: for a height of 40, 0.5
    // starts the box at -20 and 1 at -40.
    Box box{-w / 2, -h * t.verticalReference, w, h};
    Affine at = parent * Affine::translation(p.x, p.y) * turn;
    if (t.roundPicture) {
      // Turned about its place, the picture's centre moves; the picture itself stays upright.
      const Point centre = turn.apply({0, box.y + h / 2});
      at = parent * Affine::translation(p.x + centre.x, p.y + centre.y);
      box.y = -h / 2;
    }
    DrawItem item = regionItem(*region, box, at, p.color, alpha * std::min(p.alpha, 1.0), t.blend);
    item.clip = ctx.clip;
    ctx.list.add(item);
  }
}

ParticleKit::ParticleKit(Engine& engine)
    : engine_(engine),
      world_(engine.random(), screenBox(engine.mapping())),
      lastMs_(engine.nowMs()) {}

void ParticleKit::defineType(const std::string& name, ParticleType type) {
  world_.defineType(name, std::move(type));
}

EmitterObject& ParticleKit::createEmitter(const std::string& name, double x, double y,
                                          EmitterOptions options) {
  // Reusing a name replaces the earlier emitter together with its object.
  remove(name);
  const std::uint64_t id = world_.createEmitter(name, x, y, options);
  EmitterObject& object = offScreen_.add<EmitterObject>(*this, life_.watch(), id);
  object.name = name;
  // The object must start at the emitter's position, or the next syncPositions() would move the
  // emitter to wherever the object stood.
  object.x = x;
  object.y = y;
  objects_[name] = object.refAs<EmitterObject>();
  return object;
}

EmitterObject* ParticleKit::emitterObject(const std::string& name) const {
  const auto found = objects_.find(name);
  return found == objects_.end() ? nullptr : found->second.get();
}

void ParticleKit::remove(const std::string& emitter) {
  world_.remove(emitter);
  const auto found = objects_.find(emitter);
  if (found == objects_.end()) return;
  // The reference is empty when the object has already gone with its scene; the entry is still
  // erased.
  if (EmitterObject* object = found->second.get()) object->removeSelf();
  objects_.erase(found);
}

void ParticleKit::move(const std::string& emitter, double x, double y) {
  // Both sides are moved, since syncPositions() would otherwise pull the emitter back to its
  // object's old place.
  world_.move(emitter, x, y);
  if (EmitterObject* object = emitterObject(emitter)) {
    object->x = x;
    object->y = y;
  }
}

void ParticleKit::wake() {
  if (!frozen_) return;
  frozen_ = false;
  // Restarting the clock leaves out the frozen time: frozen at 1000 ms and woken at 5000, an
  // update at 5016 advances 16 ms. The early return keeps a wake() on a running kit from losing
  // time.
  lastMs_ = engine_.nowMs();
}

void ParticleKit::freeze() {
  frozen_ = true;
}

void ParticleKit::update() {
  if (frozen_) return;
  const double now = engine_.nowMs();
  syncPositions();
  world_.update(now - lastMs_);
  lastMs_ = now;
  loadPictures();
}

void ParticleKit::cleanUp() {
  // Names are gathered first because remove() erases from objects_, which must not happen while
  // looping over it.
  std::vector<std::string> gone;
  for (const auto& [name, object] : objects_) {
    if (!object) gone.push_back(name);
  }
  for (const std::string& name : gone) remove(name);
}

void ParticleKit::syncPositions() {
  for (const auto& [name, ref] : objects_) {
    const EmitterObject* object = ref.get();
    const ParticleWorld::Emitter* emitter = world_.find(name);
    if (object != nullptr && emitter != nullptr &&
        (object->x != emitter->x || object->y != emitter->y)) {
      world_.move(name, object->x, object->y);
    }
  }
}

void ParticleKit::loadPictures() {
  const auto& pictures = world_.pictures();
  // A region has the same index as its picture in the world's list, so regions are appended in
  // that order and only the new tail is loaded.
  while (regions_.size() < pictures.size()) {
    const ParticlePicture& wanted = pictures[regions_.size()];
    const auto picture = engine_.pictures().load(wanted.path);
    if (!picture) {
      fatal((pictureFileExists(wanted.path) ? "Particle picture cannot be decoded: "
                                            : "Particle picture not found: ") +
            wanted.path);
    }
    PictureRegion region = wholePicture(*picture);
    // Stretch the whole picture over the type's size.
    region.fullWidth = region.placed.width = wanted.width;
    region.fullHeight = region.placed.height = wanted.height;
    regions_.push_back(region);
  }
}

}  // namespace vt
