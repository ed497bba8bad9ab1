#pragma once
// The completion celebration's effects: celebration tiles and figures that grow, rise, fall,
// bounce, fly and spin over the finished board, and the particle effects (stars, fireworks,
// sparkles) beside them. Each effect is fire-and-forget: called once, it runs by itself on the
// engine's transitions, timers and sound completions, and registers every object, timer,
// emitter and per-frame step in the animation store, so that a cut-off of the store ends it.
//
// Common arguments: the variant "GS" (gold star) or "COMP", the count (how many objects), the
// start delay in ms, the group to draw into and the store. A missing group or store is fatal
// ("Error missing params"), as is a variant other than "GS" or "COMP" ("Error"). Each effect
// returns its duration in ms from its start (the start delay not included).
//
// Only the celebration dispatcher (completeSequence.h) calls these.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/geometry.h"
#include "engine/particle_kit.h"
#include "engine/platform.h"
#include "engine/sprite.h"
#include "engine/timers.h"
#include "foundation/services.h"
#include "game/animationStore.h"
#include "graphics/graphicSheetsInterface.h"

namespace vt {

// Positions taken by the spinning tiles and the stars, in order.
using Positions = std::vector<Point>;

struct SpinResult {
  Positions positions;
  double duration = 0;
};

class CelebrationEffects {
 public:
  // Times, lays out and sounds with the services (sounds are resource files), draws with the
  // sprite sheets, and runs the particle effects in `particles`.
  CelebrationEffects(const Services& services, const GraphicSheetsInterface& gsi,
                     ParticleKit& particles);
  CelebrationEffects(const CelebrationEffects&) = delete;
  CelebrationEffects& operator=(const CelebrationEffects&) = delete;
  ~CelebrationEffects();

  // One tile grows in the middle of the board. 3500.
  double BasicTile(const std::string& variant, double delay, Group* group, AnimationStore* store);
  // Tiles (and for GS the rocket figure first) rise from below the screen to above it.
  double FallingUp(const std::string& variant, int count, double delay, Group* group,
                   AnimationStore* store);
  // Tiles (and for GS the parachute figure last) fall from above, blown by a wind.
  double FallingDown(const std::string& variant, int count, double delay, Group* group,
                     AnimationStore* store);
  // Up to four tiles cross on curved paths from the four sides; GS with four ends in sunbeams.
  double CouponTile(const std::string& variant, int count, double delay, Group* group,
                    AnimationStore* store);
  // The walking figure strolls along the rack (GS) while tiles bounce across the screen.
  double BouncingTileStroll(const std::string& variant, int count, double delay, Group* group,
                            AnimationStore* store);
  // Tiles, or for GS with `figures` small figures, bounce across the screen.
  double BouncingTile(const std::string& variant, int count, double delay, Group* group,
                      AnimationStore* store, bool figures);
  // Tiles fly across the board bobbing, pulse in the middle and, for GS, turn once.
  double FlyingTile(const std::string& variant, int count, double delay, Group* group,
                    AnimationStore* store);
  // Tiles pop up spinning at random places on the board; gives the places and the duration.
  SpinResult SpinningTile(const std::string& variant, int count, double delay, Group* group,
                          AnimationStore* store);

  // Bursts of stars at free places on the board; `positions` (the spinning tiles') is extended
  // with the stars' places. Fatal "Error missing params" without group or store.
  SpinResult Stars(double delay, Group* group, AnimationStore* store, int count,
                   Positions positions);
  // Rockets from the bottom of the screen bursting into colour, beside a tile effect of
  // `duration` ms. Fatal "Missing Params" without group or store, "Duration is Zero" for a
  // duration of 0 or less.
  void Fireworks(double delay, double duration, Group* group, AnimationStore* store);
  // Up to four sparkling clouds drifting down the screen; arguments as Fireworks.
  void Sparkles(double delay, double duration, Group* group, AnimationStore* store);

  // The number of star emitters running; the dispatcher sets it to 0 before Stars.
  int starCounter() const { return starCounter_; }
  void resetStarCounter() { starCounter_ = 0; }

  // Tries a position picker makes before it settles for the freest place it has seen.
  static constexpr int kPickerTries = 64;

 private:
  Engine& engine() const { return services_.engine; }
  std::optional<SoundId> sound(const std::string& path);
  std::optional<ChannelId> play(const std::string& path, PlayOptions options = {});
  double soundMs(const std::string& path);
  // Stops every sound the effects started that still plays, and no other (a voice message
  // the player asked for plays on).
  void stopOwnSounds();
  // stopOwnSounds for a store entry's cut-off: does nothing once the effects have gone.
  std::function<void()> stopOwnAction();
  // Plays for `ms` with fades (the fade-out on a timer registered in the store), then runs
  // `done` while the store still holds the entry `owner`.
  void playFor(AnimationStore& store, const std::string& owner, const std::string& tag,
               const std::string& path, double ms, double fadeIn, double fadeOut,
               std::function<void()> done);

  // A place on the board at least 2 TW from every place in `taken`; the number of tries is
  // bounded, so a full board still gives a place (the one farthest from the others).
  Point boardPlace(const Positions& taken);
  std::unique_ptr<DisplayObject> tile(const std::string& variant, double width, double height);
  std::unique_ptr<DisplayObject> figure(const std::vector<std::string>& frames, bool bounce,
                                        double width, double height);
  void spin(const Ref<DisplayObject>& object, const std::string& tag, double angle, double ms);
  void bob(const Ref<DisplayObject>& object, const std::string& tag, double ya, double yb,
           double ms, bool towardsB);

  // The falling effects' stagger: object i (from 1) is held in the store under base_i and
  // starts `gap` ms after the one before it, the first at `delay`.
  struct FallStagger {
    std::string base;
    double delay, gap;
    Group& group;
    AnimationStore& store;
  };
  // What starts a falling object's movements, given the object, its tag and its entry (which
  // the movement completes).
  using FallMoves =
      std::function<void(DisplayObject&, const std::string& tag, AnimationStore::Handle)>;
  // Object i of a stagger: drawn into the group at `from`, shown at its time, when its entry
  // switches on and `moves` sets it going.
  void spawnFalling(const FallStagger& stagger, int i, std::unique_ptr<DisplayObject> made,
                    Point from, FallMoves moves);
  // A falling tile, turned on its corner.
  std::unique_ptr<DisplayObject> fallingTile(const std::string& variant);
  // The rising effect's rocket figure, in its halo where the renderer draws one.
  std::unique_ptr<DisplayObject> rocketFigure(bool right);
  // A falling tile's start place: half a tile from the last six in `taken`; the tries are
  // bounded, so a crowded screen still gives a place.
  double fallStartX(const std::vector<double>& taken);
  // The parachute figure: the falling figure and, hidden until it opens, the chute.
  struct Parachutist {
    std::unique_ptr<Group> holder;
    Ref<DisplayObject> faller;
    Ref<Sprite> chute;
  };
  Parachutist parachutist(bool left);
  // The parachutist, object i of a stagger: falls from `from`, opens the chute part of the
  // way down to `bottomY` and drifts back against the wind to it.
  void dropParachutist(const FallStagger& stagger, int i, Point from, double bottomY, double wind,
                       bool left);
  // The parachutist's sounds in turn under tag_S: the fall, the chute opening, the drift.
  void parachuteSounds(AnimationStore& store, const std::string& tag, double fallMs,
                       double driftMs);

  void addStarStep();
  void removeStarStep();

  // Fireworks and sparkles: the clean-up of a run (its frame step, emitters, sounds and group);
  // the end of a run (the main entry completes, the group fades out under `fadeTag`, then the
  // clean-up); and the main entry that holds a run, whose cut-off cancels its timers.
  struct ParticleRun;
  std::function<void()> particleCleanUp(std::shared_ptr<ParticleRun> run);
  void fadeOutRun(const ParticleRun& run, AnimationStore& store, const std::string& mainTag,
                  const std::string& fadeTag, const std::function<void()>& cleanUp);
  void holdRun(const std::shared_ptr<ParticleRun>& run, AnimationStore& store,
               const std::string& mainTag, const std::function<void()>& cleanUp);

  const Services& services_;
  const GraphicSheetsInterface& gsi_;
  ParticleKit& particles_;
  std::map<std::string, std::optional<SoundId>> sounds_;
  std::set<ChannelId> ownChannels_;
  int starCounter_ = 0;
  FrameListenerId starStep_{};
  Lifetime life_;
};

}  // namespace vt
