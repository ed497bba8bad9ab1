// The particle celebrations of CelebrationEffects: stars over the board, fireworks and
// sparkling clouds. The kit runs (woken, updated each frame) only while one of them needs it.

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "base/fatal.h"
#include "engine/engine.h"
#include "game/celebrationEffects.h"

namespace vt {

namespace {

// The fraction of n is cut off, so a chance of 69.5 draws like 69.
int draw(Engine& engine, double n) {
  return engine.random().upTo(static_cast<int>(n));
}

// Red, green and blue each 0.5 + 0.5 x a random fraction: always a bright colour.
Rgba brightColour(Engine& engine) {
  auto part = [&] { return 0.5 + 0.5 * engine.random().unit(); };
  const double r = part(), g = part(), b = part();
  return {r, g, b, 1};
}

// The arguments of Fireworks and Sparkles: a group, a store and a duration above zero.
void checkRunArgs(const Group* group, const AnimationStore* store, double duration) {
  if (group == nullptr || store == nullptr) fatal("Missing Params");
  if (duration <= 0) fatal("Duration is Zero");
}

// Deletes an emitter and its display object, with the transitions that move it.
void deleteEmitter(Engine& engine, ParticleKit& kit, const std::string& name) {
  // The transition is cancelled while the kit can still find the object by name; a name without an
  // object skips this step.
  if (EmitterObject* object = kit.emitterObject(name)) engine.transitions().cancel(*object);
  kit.stop(name);
  kit.clear(name);
  kit.remove(name);
}

}  // namespace

// The timers and phases of a running fireworks or sparkles effect.
struct CelebrationEffects::ParticleRun {
  // May be empty by the time a timer or the clean-up runs, so users test get() first.
  Ref<Group> group;
  // In order: start of the run, end of new launches, start of the fade-out.
  std::array<TimerId, 3> timers{};
  FrameListenerId step{};
  // Tells whether step holds a registered listener that the clean-up must remove.
  bool stepOn = false;
  bool allowed = true;  // rockets on / launching on
  // Set by the first clean-up; later calls then return at once.
  bool cleaned = false;
  double chance = 0;  // c of the per-frame draw
  // Names the clean-up deletes. Fireworks lists its four up front, Sparkles adds one per cloud.
  std::vector<std::string> emitters;
  // Filled by Sparkles alone, which fades these channels out with the group.
  std::vector<ChannelId> channels;
};

// The returned function may be called by the end of the fade and by a cut-off in the store, hence
// the cleaned flag. It holds a weak watch on life_, because it can outlast this object and must
// then not touch it.
std::function<void()> CelebrationEffects::particleCleanUp(std::shared_ptr<ParticleRun> run) {
  return [this, alive = life_.watch(), run = std::move(run)] {
    if (alive.expired() || run->cleaned) return;
    run->cleaned = true;
    if (run->stepOn) engine().timers().removeFrameListener(run->step);
    run->stepOn = false;
    ParticleKit& k = ctx_.particles;
    k.freeze();
    for (const auto& name : run->emitters) deleteEmitter(engine(), k, name);
    stopOwnSounds();
    if (Group* g = run->group.get()) {
      engine().transitions().cancel(*g);
      g->removeSelf();
    }
  };
}

// Normal end of a run: the main store entry is completed and a fade entry takes its place, so a
// cut-off during the fade still reaches cleanUp. If the group has already gone there is nothing to
// fade, and the clean-up runs at once.
void CelebrationEffects::fadeOutRun(const ParticleRun& run, AnimationStore& store,
                                    const std::string& mainTag, const std::string& fadeTag,
                                    const std::function<void()>& cleanUp) {
  store.complete(mainTag);
  auto fade = store.add(fadeTag, {.softAlways = cleanUp, .hard = cleanUp});
  fade.on();
  Group* g = run.group.get();
  if (g == nullptr) {
    fade.complete();
    cleanUp();
    return;
  }
  engine().transitions().to(*g, {.alpha = 0},
                            {.time = 300, .tag = fadeTag, .onComplete = [fade, cleanUp] {
                               fade.complete();
                               cleanUp();
                             }});
}

// Registers the run in the store so that a cut-off ends it early. The timers have to be cancelled
// along with the clean-up: a start timer firing afterwards would wake the kit and add a frame
// listener that no later cleanUp removes, since cleaned is already set.
void CelebrationEffects::holdRun(const std::shared_ptr<ParticleRun>& run, AnimationStore& store,
                                 const std::string& mainTag, const std::function<void()>& cleanUp) {
  auto cancelAll = [this, alive = life_.watch(), run, cleanUp] {
    if (alive.expired()) return;
    for (TimerId t : run->timers) engine().timers().cancel(t);
    cleanUp();
  };
  store.add(mainTag, {.softAlways = cancelAll, .hard = cancelAll}).on();
}

void CelebrationEffects::addStarStep() {
  // One listener serves all stars; a second one would update the kit twice per frame. An id value
  // of 0 means none is registered.
  if (starStep_.value != 0) return;
  ParticleKit& kit = ctx_.particles;
  starStep_ = engine().timers().onFrame([&kit](double) { kit.update(); });
}

void CelebrationEffects::removeStarStep() {
  if (starStep_.value == 0) return;
  engine().timers().removeFrameListener(starStep_);
  // Back to 0, so that the next first star can register a listener again.
  starStep_ = {};
}

// Schedules count stars, each starting a random stagger after the one before, and returns the
// positions extended by the new places. The returned time excludes delay and includes the stagger
// drawn after the last star: with L = 2300 and staggers 400 and 700, two stars start at delay and
// delay + 400, and the result is 3400.
SpinResult CelebrationEffects::Stars(double delay, Group* group, AnimationStore* store, int count,
                                     Positions positions) {
  if (group == nullptr || store == nullptr) fatal("Error missing params");
  // A negative count gives no stars; the result is then the given positions and L.
  count = std::max(count, 0);
  // Lifetime in ms, drawn once and shared by all stars of this call.
  const double L = 2000 + draw(engine(), 500);
  const std::string woosh = "sounds/ex_sevrolith_woosh.mp3";
  sound(woosh);
  const std::string time = std::to_string(static_cast<long long>(engine().nowMs()));
  double at = delay;
  double staggers = 0;
  Ref<Group> groupRef = group->refAs<Group>();
  std::weak_ptr<char> alive = life_.watch();
  for (int i = 1; i <= count; ++i) {
    const std::string number = std::to_string(engine().random().between(1, 1000));
    const std::string startTag = "SST" + time + number + "_" + std::to_string(i);
    const std::string lifeTag = "SSL" + time + number + "_" + std::to_string(i);
    const Point place = boardPlace(positions);
    // Added at once, so that boardPlace gets the earlier places when it picks the next one.
    positions.push_back(place);
    const std::string name = "STARS" + std::to_string(i);
    // Shared by the copies of end, so that the timer and a cut-off together end the star once.
    auto ended = std::make_shared<bool>(false);
    // End of a star, by its life timer or by a cut-off.
    auto end = [this, alive, store, lifeTag, name, ended](bool fromTimer) {
      if (alive.expired() || *ended) return;
      *ended = true;
      // Completes the entry when the timer ends the star; on a cut-off the store itself is the
      // caller.
      if (fromTimer) store->complete(lifeTag);
      ParticleKit& kit = ctx_.particles;
      // The counter drops only if the emitter still exists, which keeps it in step with the
      // deletions made here.
      if (kit.world().find(name) != nullptr) {
        deleteEmitter(engine(), kit, name);
        starCounter_ = std::max(starCounter_ - 1, 0);
      }
      // The last star to end stops the frame updates and freezes the kit.
      if (starCounter_ == 0) {
        removeStarStep();
        kit.freeze();
      }
    };
    // Nothing is created until this timer fires, so the start entry needs no handlers of its own,
    // just the timer. The store pointer is used here and must still be valid then.
    const TimerId startTimer = engine().timers().after(at, [=, this] {
      if (alive.expired()) return;
      store->complete(startTag);
      ParticleKit& kit = ctx_.particles;
      EmitterObject& object = kit.createEmitter(
          name, place.x, place.y, {.rotation = 0, .emitAtStart = true, .particlesFollow = true});
      kit.setSound(name, [this, woosh] { play(woosh); });
      if (Group* g = groupRef.get()) g->insert(object);
      // With L = 2300 the kit is given 1800, which is 500 less than the life timer's delay.
      kit.attach(name, "Star", 6, L - 500, 0);
      // Tested before the increment below: the first live star starts the updates and wakes the
      // kit.
      if (starCounter_ == 0) {
        addStarStep();
        kit.wake();
      }
      kit.start(name);
      object.toFront();
      ++starCounter_;
      // Counts from this star's start, not from the call of Stars.
      const TimerId lifeTimer = engine().timers().after(L, [end] { end(true); });
      store
          ->add(lifeTag, {.timer = lifeTimer,
                          .softAlways = [end] { end(false); },
                          .hard = [end] { end(false); }})
          .on();
    });
    store->add(startTag, {.timer = startTimer}).on();
    const double stagger = draw(engine(), 1000);
    staggers += stagger;
    at += stagger;
  }
  return {std::move(positions), staggers + L};
}

// Three timers drive the show. With delay 2000 and duration 5000, D is 5500: the kit wakes at
// 1000, launches stop at 6500, and the 300 ms fade starts at 8500. The frame listener launches
// rockets at random, and the launcher's listener answers its events with explosions.
void CelebrationEffects::Fireworks(double delay, double duration, Group* group,
                                   AnimationStore* store) {
  checkRunArgs(group, store, duration);
  const Scaling& l = ctx_.layout;
  const double W = l.LOCAL_WIDTH, H = l.LOCAL_HEIGHT;
  Engine& e = engine();
  ParticleKit& kit = ctx_.particles;
  const std::string cheering = "sounds/vt_fireworks_cheering.mp3";
  const std::string launch = "sounds/fireworks_launch.mp3";
  const std::string explode = "sounds/fireworks_explode.mp3";
  for (const auto& s : {cheering, launch, explode}) sound(s);

  // A group of its own lets the fade and the removal leave the caller's group alone.
  Group& own = group->add<Group>();
  own.name = "fireworks";
  auto run = std::make_shared<ParticleRun>();
  run->group = own.refAs<Group>();
  run->chance = 20;
  run->emitters = {"EmLauncher", "EmExplosion1", "EmExplosion2", "EmExplosion3"};
  own.insert(kit.createEmitter("EmLauncher", W / 2, 0.85 * H, {.rotation = 0}));
  for (int k = 1; k <= 3; ++k) {
    own.insert(
        kit.createEmitter("EmExplosion" + std::to_string(k), W / 2, H / 2, {.rotation = 180}));
  }
  kit.attach("EmLauncher", "Rocket", 1, 0, 0);
  kit.attach("EmExplosion1", "StarsAndSmoke", 3, 0, 0);
  kit.attach("EmExplosion1", "Explosion1", 30, 0, 0);
  kit.attach("EmExplosion1", "Explosion3", 30, 0, 250);
  kit.attach("EmExplosion1", "Smoke", 3, 0, 250);
  kit.attach("EmExplosion2", "StarsAndSmoke", 3, 0, 0);
  kit.attach("EmExplosion2", "Explosion2", 30, 0, 0);
  kit.attach("EmExplosion2", "Smoke", 3, 0, 250);
  kit.attach("EmExplosion3", "StarsAndSmoke", 3, 0, 0);
  kit.attach("EmExplosion3", "Explosion3", 30, 0, 0);
  kit.attach("EmExplosion3", "Explosion2", 30, 0, 250);
  kit.attach("EmExplosion3", "Smoke", 3, 0, 250);
  kit.setSound("EmLauncher", [this, launch] { play(launch); });
  // Number of the last explosion emitter used; it cycles 1, 2, 3, 1, so successive bursts use
  // different emitters.
  auto burst = std::make_shared<int>(0);
  std::weak_ptr<char> alive = life_.watch();
  kit.setListener("EmLauncher", [this, alive, burst, explode](const ParticleEvent& event) {
    if (alive.expired()) return;
    ParticleKit& k = ctx_.particles;
    play(explode);
    *burst = *burst % 3 + 1;
    const std::string n = std::to_string(*burst);
    // Colours are set on the particle types before the emitter starts, giving each burst a new
    // pair.
    k.type("StarsAndSmoke").colorStart = brightColour(engine());
    k.type("Explosion" + n).colorStart = brightColour(engine());
    // The burst is placed above the event's point by an amount that follows its scale: at scale
    // 0.5 it is 64 higher.
    k.move("EmExplosion" + n, event.x, event.y - 128 * event.scale);
    k.start("EmExplosion" + n, true);
  });

  auto cleanUp = particleCleanUp(run);

  const std::string mainTag = store->tag("FW");
  // Drops the first two characters of the main tag and keeps the rest, so FW12 would give FWFO12.
  const std::string fadeTag = "FWFO" + mainTag.substr(2);
  const double D = duration + 500;
  run->timers[0] = e.timers().after(delay - 1000, [this, alive, run, cheering] {
    if (alive.expired()) return;
    ParticleKit& k = ctx_.particles;
    k.wake();
    play(cheering);
    run->stepOn = true;
    run->step = engine().timers().onFrame([this, alive, run](double) {
      if (alive.expired()) return;
      ParticleKit& kk = ctx_.particles;
      if (run->allowed) {
        // A draw of 1 launches a rocket. Each frame without one lowers the range by 0.5 until it
        // reaches 2, so a launch grows likelier the longer it waits: from 20 that takes 36 frames,
        // from the 70 set after a launch 136.
        if (draw(engine(), run->chance) == 1) {
          kk.type("Rocket").colorStart = brightColour(engine());
          kk.start("EmLauncher", true);
          run->chance = 70;
        } else if (run->chance > 2) {
          run->chance -= 0.5;
        }
      }
      // Runs after launching has ended too, so that particles already in the air keep moving until
      // the fade.
      kk.update();
    });
  });
  // Touches nothing but the shared run, so it needs no check that this object is alive.
  run->timers[1] = e.timers().after(delay + D - 1000, [run] { run->allowed = false; });
  run->timers[2] =
      e.timers().after(delay + D + 1000, [this, alive, run, store, mainTag, fadeTag, cleanUp] {
        if (alive.expired()) return;
        fadeOutRun(*run, *store, mainTag, fadeTag, cleanUp);
      });
  holdRun(run, *store, mainTag, cleanUp);
}

// Works on the same three-timer plan as Fireworks, but creates its emitters during the run. With
// delay 2000 and duration 5000 it starts at 1000, adds no clouds after 5500 and begins to fade at
// 7500.
void CelebrationEffects::Sparkles(double delay, double duration, Group* group,
                                  AnimationStore* store) {
  checkRunArgs(group, store, duration);
  const Scaling& l = ctx_.layout;
  const double W = l.LOCAL_WIDTH, H = l.LOCAL_HEIGHT;
  Engine& e = engine();
  const std::string fire = "sounds/vt_cavalry_fire.mp3";
  const std::string cavalry = "sounds/vt_cavalry.mp3";
  sound(fire);
  sound(cavalry);

  Group& own = group->add<Group>();
  own.name = "sparkles";
  own.toFront();
  auto run = std::make_shared<ParticleRun>();
  run->group = own.refAs<Group>();
  run->chance = 40;
  std::weak_ptr<char> alive = life_.watch();
  const std::string mainTag = store->tag("SP");
  const std::string fadeTag = "SPFO" + mainTag.substr(2);

  auto cleanUp = particleCleanUp(run);
  // Play may yield no channel; such sounds are left out of the later fade.
  auto keep = [run](std::optional<ChannelId> channel) {
    if (channel) run->channels.push_back(*channel);
  };

  run->timers[0] = e.timers().after(delay - 1000, [this, alive, run, cavalry, fire, keep, W, H] {
    if (alive.expired()) return;
    ctx_.particles.wake();
    run->stepOn = true;
    run->step = engine().timers().onFrame([this, alive, run, fire, keep, W, H](double) {
      if (alive.expired()) return;
      ParticleKit& k = ctx_.particles;
      // Names stay in the list until the end, so a run makes four clouds at most, SP1 to SP4. The
      // range starts at 40 and stays at 100 after the first cloud, which makes further ones rarer.
      if (draw(engine(), run->chance) == 1 && run->allowed && run->emitters.size() < 4) {
        run->chance = 100;
        const std::string name = "SP" + std::to_string(run->emitters.size() + 1);
        run->emitters.push_back(name);
        keep(play(fire));
        // Starts just above the top edge at a random x and travels down to twice the height, well
        // past the bottom, in four seconds. The clean-up cancels this movement through
        // deleteEmitter.
        EmitterObject& object =
            k.createEmitter(name, draw(engine(), W), -20, {.rotation = 0, .particlesFollow = true});
        if (Group* g = run->group.get()) g->insert(object);
        k.attach(name, "SmokeF", 5, 99999, 0);
        k.attach(name, "FairyDust", 15, 99999, 0);
        k.attach(name, "FlashF", 2, 99999, 0);
        k.attach(name, "Fireflies", 15, 99999, 0);
        k.start(name);
        engine().transitions().to(object, {.y = 2 * H}, {.time = 4000});
      }
      k.update();
    });
    keep(play(cavalry));
  });
  run->timers[1] = e.timers().after(delay + duration + 500 - 2000, [run] { run->allowed = false; });
  run->timers[2] = e.timers().after(delay + duration + 500,
                                    [this, alive, run, store, mainTag, fadeTag, cleanUp] {
                                      if (alive.expired()) return;
                                      constexpr double kFadeMs = 500;  // the audio's usual fade
                                      // The sounds are faded separately, as the group's alpha
                                      // affects just the picture.
                                      for (ChannelId c : run->channels)
                                        engine().audio().fadeOut(c, kFadeMs);
                                      fadeOutRun(*run, *store, mainTag, fadeTag, cleanUp);
                                    });
  holdRun(run, *store, mainTag, cleanUp);
}

}  // namespace vt
