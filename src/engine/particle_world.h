#pragma once
// The particle simulation, with no display: named particle types, named emitters that emit
// them, and particles that live, move and fade as their type says. Time is the world's own and
// moves only by `update`, so a frozen world stands still. Randomness comes from the injected
// generator, so a seeded run repeats exactly.
//
// An attached type emits `rate` particles a second from `delayMs` after the start for
// `durationMs` (0: until stopped), the first after 1 / rate seconds, or at once when the emitter
// emits at start. A burst start instead emits `rate` particles of each attached type once, after
// its delay. Particles live in the units of the emitter's parent. Work is bounded: one type
// emits at most 10,000 particles an update and an emitter keeps at most 20,000 alive.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/particle_type.h"
#include "engine/random.h"

namespace vt {

// An emitter's creation arguments: its rotation, then its two flags.
struct EmitterOptions {
  double rotation = 0;           // degrees; turns the types that follow the emitter's rotation
  bool emitAtStart = false;      // each continuous type's first particle leaves at the start
  bool particlesFollow = false;  // moving the emitter moves its live particles with it
};

// A particle of an emitter at the end of its life: where it was and its scale.
struct ParticleEvent {
  double x = 0;
  double y = 0;
  double scale = 1;
};

struct Particle {
  const ParticleType* type = nullptr;
  std::size_t picture = 0;  // index into the world's pictures
  double x = 0;
  double y = 0;
  double dirX = 0;  // unit vector of the start direction
  double dirY = -1;
  double startSpeed = 0;
  double fallSpeed = 0;  // gathered from the weight
  double ageMs = 0;
  double alpha = 1;
  double peakAlpha = 1;
  bool peaked = false;
  double sincePeakMs = 0;
  double scale = 1;
  double rotation = 0;  // its own turn
  double angle = 0;     // as drawn: its turn and any facing
  Rgba colorStart;
  Rgba color;
};

// A picture that particles are drawn with, at its size at scale 1.
struct ParticlePicture {
  std::string path;
  double width = 0;
  double height = 0;
  bool operator==(const ParticlePicture&) const = default;
};

class ParticleWorld {
 public:
  using Listener = std::function<void(const ParticleEvent&)>;

  struct Attachment {
    const ParticleType* type = nullptr;
    double rate = 0;
    double durationMs = 0;
    double delayMs = 0;
    bool running = false;
    bool burstPending = false;
    double beginMs = 0;
    long long emitted = 0;
    long long rimIndex = 0;
  };

  struct Emitter {
    std::uint64_t id = 0;
    std::string name;
    double x = 0;
    double y = 0;
    EmitterOptions options;
    std::vector<Attachment> attachments;
    std::vector<Particle> particles;
    std::function<void()> sound;
    Listener listener;
  };

  // `screen` is where particles that are removed off screen may be, unless their type says.
  ParticleWorld(Random& random, Box screen) : random_(random), screen_(screen) {}

  // Defines or redefines a type; particles already emitted keep following it.
  void defineType(const std::string& name, ParticleType type);
  bool hasType(const std::string& name) const { return types_.count(name) != 0; }
  // The type's settings, which may be changed at any time; fatal when there is no such type.
  ParticleType& type(const std::string& name);

  // Makes an emitter; one of the same name is deleted first. Gives its id.
  std::uint64_t createEmitter(const std::string& name, double x, double y,
                              EmitterOptions options = {});
  const Emitter* find(const std::string& name) const;
  const Emitter* findById(std::uint64_t id) const;
  // Fatal when the emitter or the type is missing.
  void attach(const std::string& emitter, const std::string& type, double rate, double durationMs,
              double delayMs);
  // The rest do nothing for an emitter that does not exist.
  // The sound runs at every start.
  void setSound(const std::string& emitter, std::function<void()> sound);
  // Runs after the update in which one of the emitter's particles reached the end of its life
  // (not one removed off screen or cleared).
  void setListener(const std::string& emitter, Listener listener);
  void start(const std::string& emitter, bool burst = false);
  // Stops emitting; live particles go on.
  void stop(const std::string& emitter);
  void clear(const std::string& emitter);
  void remove(const std::string& emitter);
  void move(const std::string& emitter, double x, double y);

  void update(double dtMs);
  double nowMs() const { return now_; }
  std::size_t liveParticles() const;
  const std::vector<Emitter>& emitters() const { return emitters_; }
  const std::vector<ParticlePicture>& pictures() const { return pictures_; }

 private:
  Emitter* findMutable(const std::string& name);
  void emit(Emitter& emitter, Attachment& attachment, double atMs);
  // Moves a particle on by dtMs; false when it has died. `expired` tells whether of old age.
  bool advance(Particle& p, double dtMs, bool& expired) const;
  std::size_t pictureIndex(const ParticleType& type);

  Random& random_;
  Box screen_;
  double now_ = 0;
  std::uint64_t nextId_ = 1;
  std::map<std::string, ParticleType> types_;
  std::vector<Emitter> emitters_;
  std::vector<ParticlePicture> pictures_;
};

}  // namespace vt
