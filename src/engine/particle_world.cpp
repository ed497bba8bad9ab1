/*
 * Each `update` moves the clock on, ages the live particles, emits those that have come due and
 * last calls the listeners. `start` arms the emitter's attachments, so types must be attached
 * before it. A new particle goes through the same `advance` as the old ones, for the time since it
 * was due. Attachments and particles point into `types_`, so a changed type also acts on particles
 * already alive.
 */
#include "engine/particle_world.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "base/fatal.h"

namespace vt {

namespace {

constexpr double kDegrees = std::numbers::pi / 180;
// Weight is a pull per frame per frame at 30 frames a second.
constexpr double kWeightPerSecondSquared = 900;
// Emissions of one attached type in one update, and live particles of one emitter, at most.
constexpr int kMostPerUpdate = 10000;
constexpr std::size_t kMostAlive = 20000;

double clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}

// The reach is the longer side, not half of it, which covers a picture centred on its place
// however it is turned. A 40 x 20 picture at scale 0.5 reaches 20 units: at x = -25 it is outside
// an area that begins at 0, at x = -15 it is not.
bool outside(const Particle& p, const Box& area) {
  const double reach = std::max(p.type->width, p.type->height) * std::abs(p.scale);
  return p.x + reach < area.x || p.x - reach > area.x + area.width || p.y + reach < area.y ||
         p.y - reach > area.y + area.height;
}

}  // namespace

// An existing name is overwritten in place, and a std::map does not move its entries, so the
// pointers held by attachments and particles stay good.
void ParticleWorld::defineType(const std::string& name, ParticleType type) {
  types_[name] = std::move(type);
}

ParticleType& ParticleWorld::type(const std::string& name) {
  const auto found = types_.find(name);
  if (found == types_.end()) fatal("No particle type named " + name + ".");
  return found->second;
}

std::uint64_t ParticleWorld::createEmitter(const std::string& name, double x, double y,
                                           EmitterOptions options) {
  remove(name);
  Emitter emitter;
  emitter.id = nextId_++;
  emitter.name = name;
  emitter.x = x;
  emitter.y = y;
  emitter.options = options;
  emitters_.push_back(std::move(emitter));
  return emitters_.back().id;
}

const ParticleWorld::Emitter* ParticleWorld::find(const std::string& name) const {
  for (const Emitter& e : emitters_) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

const ParticleWorld::Emitter* ParticleWorld::findById(std::uint64_t id) const {
  for (const Emitter& e : emitters_) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

ParticleWorld::Emitter* ParticleWorld::findMutable(const std::string& name) {
  return const_cast<Emitter*>(find(name));
}

void ParticleWorld::attach(const std::string& emitter, const std::string& typeName, double rate,
                           double durationMs, double delayMs) {
  Emitter* e = findMutable(emitter);
  if (e == nullptr) fatal("No particle emitter named " + emitter + ".");
  // A negative delay passes: emission then begins before the start, and the next update emits the
  // backlog already aged.
  if (!std::isfinite(rate) || rate < 0 || !std::isfinite(durationMs) || !std::isfinite(delayMs)) {
    fatal("Bad emission of " + typeName + " on " + emitter +
          ": rate, duration and delay must be numbers, the rate 0 or more.");
  }
  Attachment attachment;
  attachment.type = &type(typeName);
  attachment.rate = rate;
  attachment.durationMs = durationMs;
  attachment.delayMs = delayMs;
  e->attachments.push_back(attachment);
}

void ParticleWorld::setSound(const std::string& emitter, std::function<void()> sound) {
  if (Emitter* e = findMutable(emitter)) e->sound = std::move(sound);
}

void ParticleWorld::setListener(const std::string& emitter, Listener listener) {
  if (Emitter* e = findMutable(emitter)) e->listener = std::move(listener);
}

void ParticleWorld::start(const std::string& emitter, bool burst) {
  Emitter* e = findMutable(emitter);
  if (e == nullptr) return;
  for (Attachment& a : e->attachments) {
    a.beginMs = now_ + a.delayMs;
    a.running = !burst;
    a.burstPending = burst;
    // The index of the next particle. At rate 4, index 0 is due at `beginMs` and index 1 comes 250
    // ms later, so starting from 1 holds the first one back by an interval.
    a.emitted = e->options.emitAtStart ? 0 : 1;
    a.rimIndex = 0;
  }
  if (e->sound) e->sound();
}

void ParticleWorld::stop(const std::string& emitter) {
  if (Emitter* e = findMutable(emitter)) {
    for (Attachment& a : e->attachments) a.running = a.burstPending = false;
  }
}

void ParticleWorld::clear(const std::string& emitter) {
  if (Emitter* e = findMutable(emitter)) e->particles.clear();
}

void ParticleWorld::remove(const std::string& emitter) {
  std::erase_if(emitters_, [&](const Emitter& e) { return e.name == emitter; });
}

void ParticleWorld::move(const std::string& emitter, double x, double y) {
  Emitter* e = findMutable(emitter);
  if (e == nullptr) return;
  if (e->options.particlesFollow) {
    for (Particle& p : e->particles) {
      p.x += x - e->x;
      p.y += y - e->y;
    }
  }
  e->x = x;
  e->y = y;
}

std::size_t ParticleWorld::liveParticles() const {
  std::size_t count = 0;
  for (const Emitter& e : emitters_) count += e.particles.size();
  return count;
}

// Entries are only ever added, since live particles keep their index. One file used at two sizes
// gets two entries.
std::size_t ParticleWorld::pictureIndex(const ParticleType& type) {
  const ParticlePicture wanted{type.picture, type.width, type.height};
  const auto found = std::find(pictures_.begin(), pictures_.end(), wanted);
  if (found != pictures_.end()) return static_cast<std::size_t>(found - pictures_.begin());
  pictures_.push_back(wanted);
  return pictures_.size() - 1;
}

void ParticleWorld::update(double dtMs) {
  if (dtMs < 0) dtMs = 0;
  now_ += dtMs;
  // Listeners are copied here and called after the loop, because one that creates or removes an
  // emitter would change `emitters_` while it is being walked.
  std::vector<std::pair<Listener, ParticleEvent>> ended;
  for (Emitter& e : emitters_) {
    // Old particles advance before new ones are emitted; otherwise a new one would be moved by the
    // whole step on top of its own share.
    std::erase_if(e.particles, [&](Particle& p) {
      bool expired = false;
      if (advance(p, dtMs, expired)) return false;
      if (expired && e.listener) ended.emplace_back(e.listener, ParticleEvent{p.x, p.y, p.scale});
      return true;
    });
    for (Attachment& a : e.attachments) {
      if (a.burstPending && a.beginMs <= now_) {
        a.burstPending = false;
        // Rounded, but at least one: a rate of 2.5 makes 3, 0.2 makes 1 and 0 makes none.
        const long long count = a.rate > 0 ? std::max(1LL, std::llround(a.rate)) : 0;
        for (long long i = 0; i < count; ++i) emit(e, a, a.beginMs);
      }
      for (int made = 0; a.running && a.rate > 0; ++made) {
        const double at = a.beginMs + static_cast<double>(a.emitted) * 1000 / a.rate;
        if (at > now_) break;
        // The end is exclusive: at rate 10 for 300 ms, indexes 1 and 2 leave, and index 3, due at
        // 300, ends the emission.
        if (a.durationMs > 0 && at >= a.beginMs + a.durationMs) {
          a.running = false;
          break;
        }
        if (made == kMostPerUpdate) {
          // Far behind (a huge rate or step): skip to now rather than stall the frame.
          a.emitted = static_cast<long long>((now_ - a.beginMs) * a.rate / 1000) + 1;
          break;
        }
        ++a.emitted;
        emit(e, a, at);
      }
    }
  }
  for (auto& [listener, event] : ended) listener(event);
}

void ParticleWorld::emit(Emitter& e, Attachment& a, double atMs) {
  if (e.particles.size() >= kMostAlive) return;
  const ParticleType& t = *a.type;
  Particle p;
  p.type = &t;
  p.picture = pictureIndex(t);
  const double turn = t.followsEmitterRotation ? e.options.rotation : 0;
  double base = turn;
  p.x = e.x;
  p.y = e.y;
  if (t.shape == EmissionShape::Line) {
    const double along = (2 * random_.unit() - 1) * t.shapeRadius;
    p.x += along * std::cos(turn * kDegrees);
    p.y += along * std::sin(turn * kDegrees);
  } else if (t.shape == EmissionShape::Disc) {
    const bool rim = t.shapeStep > 0;
    // A step of 90 places rim particles at 0, 90, 180 degrees and on. Angles run clockwise from up
    // and y grows downwards, hence sine for x and minus cosine for y.
    base = turn + (rim ? static_cast<double>(a.rimIndex++) * t.shapeStep : 360 * random_.unit());
    // The square root spreads particles evenly over the area: a quarter of the disc lies within
    // half its radius, and a draw of 0.25 gives that half.
    const double distance = rim ? t.shapeRadius : t.shapeRadius * std::sqrt(random_.unit());
    p.x += distance * std::sin(base * kDegrees);
    p.y -= distance * std::cos(base * kDegrees);
  }
  const double direction = base + (random_.unit() - 0.5) * t.directionVariation;
  p.dirX = std::sin(direction * kDegrees);
  p.dirY = -std::cos(direction * kDegrees);
  p.startSpeed = t.speed + random_.unit() * t.speedVariation;
  p.peakAlpha = clamp01(1 - random_.unit() * t.alphaVariation);
  if (t.fadeInSpeed > 0 && t.alphaStart < p.peakAlpha) {
    p.alpha = t.alphaStart;
  } else {
    p.alpha = p.peakAlpha;
    p.peaked = true;
  }
  p.scale = t.scaleStart + random_.unit() * t.scaleVariation;
  p.rotation =
      t.rotationStart + (random_.unit() - 0.5) * t.rotationVariation + (t.facesEmitter ? base : 0);
  p.angle = p.rotation;
  p.colorStart = p.color = t.colorStart;
  bool expired = false;
  // A particle due 12 ms ago is aged by 12 ms at once, so those of one update are strung along
  // their path, not bunched at the emitter. One already dead is not kept.
  if (advance(p, now_ - atMs, expired)) e.particles.push_back(p);
}

bool ParticleWorld::advance(Particle& p, double dtMs, bool& expired) const {
  const ParticleType& t = *p.type;
  const double s = dtMs / 1000;
  p.ageMs += dtMs;
  p.fallSpeed += t.weight * kWeightPerSecondSquared * s;
  // Held at 0 so that a slowing particle stops instead of turning back: a start speed of 200 with
  // a change of -1 is 100 at 500 ms and 0 from 1 s on.
  const double speed = p.startSpeed * std::max(0.0, 1 + t.speedChange * p.ageMs / 1000);
  const double vx = p.dirX * speed;
  const double vy = p.dirY * speed + p.fallSpeed;
  p.x += vx * s;
  p.y += vy * s;
  p.rotation += t.rotationChange * s;
  // The step is split where the peak and the fade-out delays fall, so that long steps (a
  // particle born late in a frame, a slow frame) end where short ones would.
  double rest = s;
  if (!p.peaked) {
    // From alpha 0 to a peak of 1 at speed 2 takes 0.5 s, so a step of 0.6 s leaves 0.1 s for what
    // follows the peak.
    const double toPeak = (p.peakAlpha - p.alpha) / t.fadeInSpeed;
    const double fading = std::min(s, toPeak);
    p.alpha += t.fadeInSpeed * fading;
    p.scale += t.scaleInSpeed * fading;
    rest = s - fading;
    if (fading >= toPeak) {
      p.alpha = p.peakAlpha;
      p.peaked = true;
    }
  }
  if (p.peaked && rest > 0) {
    const double before = p.sincePeakMs;
    p.sincePeakMs += rest * 1000;
    // Seconds of this step beyond the delay: going from 80 to 130 ms after the peak with a delay
    // of 100 gives 0.03.
    const auto pastDelay = [&](double delayMs) {
      return std::max(0.0, p.sincePeakMs - std::max(before, delayMs)) / 1000;
    };
    p.alpha += t.fadeOutSpeed * pastDelay(t.fadeOutDelayMs);
    p.scale += t.scaleOutSpeed * pastDelay(t.scaleOutDelayMs);
  }
  const double age = p.ageMs / 1000;
  p.color = {clamp01(p.colorStart.r + t.colorChange.r * age),
             clamp01(p.colorStart.g + t.colorChange.g * age),
             clamp01(p.colorStart.b + t.colorChange.b * age), 1};
  p.angle = p.rotation;
  // Gives degrees clockwise from up, 90 for moving right. At a standstill `-vy` can be negative
  // zero, for which atan2 gives half a turn, hence the check.
  if (t.facesTravel && (vx != 0 || vy != 0)) p.angle += std::atan2(vx, -vy) / kDegrees;

  // Alpha and scale count only after the peak, so a particle that starts at 0 lives to fade in or
  // grow.
  expired = p.ageMs >= t.lifeMs || (p.peaked && (p.alpha <= 0 || p.scale <= 0));
  if (expired) return false;
  // `expired` is false here, so `update` drops the particle without an event.
  return !(t.removeOffScreen && outside(p, t.area ? *t.area : screen_));
}

}  // namespace vt
