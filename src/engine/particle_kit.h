#pragma once
// Particles on screen: a particle world bound to the engine's clock, pictures and random
// generator, with one display object per emitter that draws its particles where it stands in
// the display tree. The emitter is where its display object is: moving the object (by hand or
// by a transition) moves the emitter. A new emitter's object stays off screen until it is
// inserted into a group; deleting the emitter removes its object.
//
// The game updates the kit once a frame while an effect needs it; a frozen kit stands still and
// a woken one goes on from where it stood.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display.h"
#include "engine/image_sheet.h"
#include "engine/particle_world.h"
#include "engine/ref.h"

namespace vt {

class Engine;
class ParticleKit;

class EmitterObject : public DisplayObject {
 public:
  EmitterObject(const ParticleKit& kit, std::weak_ptr<char> kitAlive, std::uint64_t emitter)
      : kit_(kit), kitAlive_(std::move(kitAlive)), emitter_(emitter) {}

 protected:
  void draw(DrawContext& ctx, const Affine& toContent, double alpha) const override;
  bool hitsSelf(Point) const override { return false; }

 private:
  const ParticleKit& kit_;
  std::weak_ptr<char> kitAlive_;
  std::uint64_t emitter_;
};

class ParticleKit {
 public:
  explicit ParticleKit(Engine& engine);
  ParticleKit(const ParticleKit&) = delete;
  ParticleKit& operator=(const ParticleKit&) = delete;

  void defineType(const std::string& name, ParticleType type);
  // A type's settings, to change between emissions (colorStart, picture, rotationStart ...).
  ParticleType& type(const std::string& name) { return world_.type(name); }

  EmitterObject& createEmitter(const std::string& name, double x, double y,
                               EmitterOptions options = {});
  // Nothing when there is no such emitter or its object has been removed.
  EmitterObject* emitterObject(const std::string& name) const;
  void attach(const std::string& emitter, const std::string& type, double rate, double durationMs,
              double delayMs) {
    world_.attach(emitter, type, rate, durationMs, delayMs);
  }
  void setSound(const std::string& emitter, std::function<void()> sound) {
    world_.setSound(emitter, std::move(sound));
  }
  void setListener(const std::string& emitter, ParticleWorld::Listener listener) {
    world_.setListener(emitter, std::move(listener));
  }
  void start(const std::string& emitter, bool burst = false) { world_.start(emitter, burst); }
  void stop(const std::string& emitter) { world_.stop(emitter); }
  void clear(const std::string& emitter) { world_.clear(emitter); }
  // Deletes the emitter, its particles and its display object.
  void remove(const std::string& emitter);
  void move(const std::string& emitter, double x, double y);

  void wake();
  void freeze();
  bool frozen() const { return frozen_; }
  // Moves the world on by the engine time since the last update (nothing while frozen).
  void update();
  // Deletes every emitter whose display object has been removed with its scene.
  void cleanUp();

  const ParticleWorld& world() const { return world_; }
  // The picture region of each of the world's pictures, once an update has loaded it.
  const PictureRegion* region(std::size_t picture) const {
    return picture < regions_.size() ? &regions_[picture] : nullptr;
  }

 private:
  void syncPositions();
  void loadPictures();

  Engine& engine_;
  ParticleWorld world_;
  Group offScreen_;  // owns the objects of emitters not yet inserted anywhere
  std::unordered_map<std::string, Ref<EmitterObject>> objects_;
  std::vector<PictureRegion> regions_;
  double lastMs_ = 0;
  bool frozen_ = false;
  Lifetime life_;
};

}  // namespace vt
