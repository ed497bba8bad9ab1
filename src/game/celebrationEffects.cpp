/*
 * Runs the game's celebrations: tiles and figures that fly, fall, bounce or spin across the
 * screen, and particle shows with sound. A tile effect inserts hidden objects into the caller's
 * group, enters each in the AnimationStore under its own tag and starts it with a delayed
 * transition; the movement that finishes the course completes the entry, which removes the object.
 * Stars, fireworks and sparkles run on timers and share one particle kit. Sounds started here are
 * remembered by channel, so a cut-off can stop them. Timer and cut-off callbacks that use this
 * object first test a watch on life_.
 */
#include "game/celebrationEffects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "base/fatal.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "graphics/effectCircle.h"

namespace vt {

namespace {

// The tile effects call this first, before they insert an object or add an entry, so a bad call
// leaves nothing half built.
void checkArgs(const std::string& variant, const Group* group, const AnimationStore* store) {
  if (group == nullptr || store == nullptr) fatal("Error missing params");
  if (variant != "GS" && variant != "COMP") fatal("Error");
}

// random(n): a whole number from 1 to the whole part of n.
int draw(Engine& engine, double n) {
  // The cast drops the fraction: a bound of 19.5 draws from 1 to 19. The frame loops below rely on
  // this when they lower their bound in halves.
  return engine.random().upTo(static_cast<int>(n));
}
bool coin(Engine& engine) {
  return engine.random().upTo(2) == 1;
}

// How long a falling object takes to cross the screen, in ms.
constexpr double kFallMs = 5000;

double distance(Point a, Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// The object's own step at its start time: shown (and any start values set), its entry
// switched on, its movements begun. A zero-length transition carrying the entry's tag, so a
// cut-off before the start keeps it from ever starting.
void atStart(Engine& engine, DisplayObject& object, const std::string& tag, double at,
             TweenTo start, std::function<void()> movements) {
  engine.transitions().to(object, start,
                          {.time = 0, .delay = at, .tag = tag, .onComplete = std::move(movements)});
}

TweenTo shown() {
  return {.alpha = 1};
}

// The course of tiles bouncing across the screen, from a side chosen by a coin to the other, one
// every `gap` ms: GS goes up from the rack to a random height in the top quarter, COMP down from
// there onto the rack.
struct BounceCourse {
  // True when the tiles move from left to right.
  bool right;
  // Shared by all tiles of a course: they follow the same path and differ in their start time, gap
  // ms apart.
  double rackY, startY, endY, startX, endX, gap;
  Easing easing;
};

BounceCourse bounceCourse(Engine& engine, const Scaling& l, bool gs, int count) {
  const double W = l.LOCAL_WIDTH, H = l.LOCAL_HEIGHT;
  BounceCourse c{};
  c.right = coin(engine);
  const double r = draw(engine, H / 4);
  c.rackY = l.LOCAL_TILE_RACK_Y;
  c.startY = gs ? c.rackY : r;
  c.endY = gs ? r : c.rackY;
  // InBounce bounces at the start of a movement and OutBounce at its end, so in both variants the
  // bouncing happens at the rack.
  c.easing = gs ? Easing::InBounce : Easing::OutBounce;
  // Starts and ends a quarter of the width outside the screen: at width 320 a course to the right
  // runs from -80 to 400.
  c.startX = c.right ? -W / 4 : W + W / 4;
  c.endX = c.right ? W + W / 4 : -W / 4;
  // A larger count brings the tiles closer together: 1 gives 2000 ms, 3 gives 1000 ms. Callers
  // raise count to at least 1 first, since it divides here.
  c.gap = 500 + 1500.0 / count;
  return c;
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
  // The transitions are cancelled while the object can still be looked up by name; after remove()
  // the name no longer leads to it.
  if (EmitterObject* object = kit.emitterObject(name)) engine.transitions().cancel(*object);
  kit.stop(name);
  kit.clear(name);
  kit.remove(name);
}

}  // namespace

CelebrationEffects::CelebrationEffects(const Services& services, const GraphicSheetsInterface& gsi,
                                       ParticleKit& particles)
    : services_(services), gsi_(gsi), particles_(particles) {}

CelebrationEffects::~CelebrationEffects() {
  // The frame listener is held by the engine and refers to the particle kit, so it would go on
  // running after this object if it were left there.
  removeStarStep();
}

std::optional<SoundId> CelebrationEffects::sound(const std::string& path) {
  auto found = sounds_.find(path);
  if (found == sounds_.end()) {
    const auto onDisk = services_.files.pathFor(path, Base::resource);
    // A file that is not found is stored as an empty id too, so each path is looked up and loaded
    // once however often it is played.
    found = sounds_
                .emplace(path, onDisk ? engine().audio().load(onDisk->string())
                                      : std::optional<SoundId>{})
                .first;
  }
  return found->second;
}

std::optional<ChannelId> CelebrationEffects::play(const std::string& path, PlayOptions options) {
  const auto id = sound(path);
  // Without a sound the options' onComplete is not called; playFor() relies on this and carries on
  // its chain by itself.
  if (!id) return std::nullopt;
  // The channel is the celebration's until its sound ends; a channel number is used again.
  auto channel = std::make_shared<std::optional<ChannelId>>();
  // The channel number is known after play() returns, but the callback is built before; the shared
  // cell carries the number into it.
  options.onComplete = [this, alive = life_.watch(), channel,
                        done = std::move(options.onComplete)](bool completed) {
    // A finished channel leaves the set, because its number may by then belong to a sound from
    // elsewhere that stopOwnSounds() must not stop.
    if (!alive.expired() && *channel) ownChannels_.erase(**channel);
    if (done) done(completed);
  };
  *channel = engine().audio().play(*id, std::move(options));
  if (*channel) ownChannels_.insert(**channel);
  return *channel;
}

// Gives 0 for a missing sound or an unknown length, so durations worked out from it fall back to
// their fixed part.
double CelebrationEffects::soundMs(const std::string& path) {
  const auto id = sound(path);
  if (!id) return 0;
  return engine().audio().durationMs(*id).value_or(0);
}

std::function<void()> CelebrationEffects::stopOwnAction() {
  // A store may cut off after the effects have gone (the game scene's own tear-down).
  return [this, alive = life_.watch()] {
    if (!alive.expired()) stopOwnSounds();
  };
}

void CelebrationEffects::stopOwnSounds() {
  // The set is moved out before the loop: completion callbacks erase from ownChannels_, and one
  // that ran inside stop() would change the set being walked.
  const std::set<ChannelId> channels = std::move(ownChannels_);
  ownChannels_.clear();
  for (ChannelId c : channels) services_.engine.audio().stop(c);
}

// Plays a sound for at most ms as one link of a chain and calls done when it has ended as planned.
// owner is the tag of an entry the caller keeps in the store for the whole chain; once that entry
// is gone, the chain stops. tag names the helper entries for the fade and the next step, so links
// of one chain need different tags.
void CelebrationEffects::playFor(AnimationStore& store, const std::string& owner,
                                 const std::string& tag, const std::string& path, double ms,
                                 double fadeIn, double fadeOut, std::function<void()> done) {
  struct Playing {
    std::optional<ChannelId> channel;
    TimerId fade = 0;
    bool fading = false;  // our own fade-out, which ends the sound as planned
  };
  // Shared by the completion callback and the fade timer, either of which may run first.
  auto playing = std::make_shared<Playing>();
  const std::string fadeTag = tag + "_F";
  Engine& e = engine();
  playing->channel =
      play(path, {.durationMs = ms,
                  .fadeInMs = fadeIn,
                  .onComplete = [&store, &e, owner, fadeTag, playing, done](bool completed) {
                    // A sound shorter than asked ends before its fade is due.
                    e.timers().cancel(playing->fade);
                    // Does nothing when the fade timer has already completed this entry.
                    store.complete(fadeTag);
                    // The chain goes on only while its owner runs: a cut-off stops it.
                    if ((completed || playing->fading) && store.has(owner) && done) done();
                  }});
  if (!playing->channel) {
    // No sound to play: the chain goes on as if it had played, on the next step.
    if (done) {
      const std::string nextTag = tag + "_N";
      // Going through a timer keeps done from running inside this call, before the caller has
      // finished its own set-up.
      const TimerId next = e.timers().after(0, [&store, owner, nextTag, done] {
        store.complete(nextTag);
        if (store.has(owner)) done();
      });
      // The timer gets an entry of its own, so that a cut-off of the store cancels it.
      store.add(nextTag, {.timer = next}).on();
    }
    return;
  }
  // With 5000 ms and a fade of 500 the timer fires at 4500. A sound no longer than its fade plays
  // without one.
  if (fadeOut > 0 && ms > fadeOut) {
    playing->fade = e.timers().after(ms - fadeOut, [&store, &e, fadeTag, playing, fadeOut] {
      store.complete(fadeTag);
      // Set before the fade begins, so the completion callback lets the chain go on even if the
      // faded sound reports that it was not completed.
      playing->fading = true;
      if (playing->channel) e.audio().fadeOut(*playing->channel, fadeOut);
    });
    store.add(fadeTag, {.timer = playing->fade}).on();
  }
}

// Draws random places on the board until one lies at least two tile widths from all taken ones. On
// a crowded board the tries run out and the place with the widest gap so far is used, so the
// caller gets a place in any case.
Point CelebrationEffects::boardPlace(const Positions& taken) {
  const Scaling& l = services_.layout;
  const double minimum = 2 * l.LOCAL_TILE_W;
  Point best{};
  // Below any real distance, so the first place tried becomes the best one even if it lies exactly
  // on a taken place.
  double bestGap = -1;
  for (int tries = 0; tries < kPickerTries; ++tries) {
    const Point p{l.LOCAL_GRID_X + draw(engine(), l.LOCAL_GRID_RAW_W),
                  l.LOCAL_GRID_Y + draw(engine(), l.LOCAL_GRID_RAW_H)};
    // With nothing taken the gap stays infinite and the first draw is accepted.
    double gap = std::numeric_limits<double>::infinity();
    for (const Point& q : taken) gap = std::min(gap, distance(p, q));
    if (gap >= minimum) return p;
    if (gap > bestGap) {
      bestGap = gap;
      best = p;
    }
  }
  return best;
}

std::unique_ptr<DisplayObject> CelebrationEffects::tile(const std::string& variant, double width,
                                                        double height) {
  const std::string frame = variant == "GS" ? "Y_GS" : "Y_COMP";
  auto image = gsi_.getImage(frame, width, height);
  // Hidden until the object's own start step shows it; the delay before that may be seconds long.
  image->alpha = 0;
  image->name = frame;
  return image;
}

std::unique_ptr<DisplayObject> CelebrationEffects::figure(const std::vector<std::string>& frames,
                                                          bool bounce, double width,
                                                          double height) {
  auto sprite = gsi_.getSprite(
      frames, 300, 1000, bounce ? LoopDirection::Bounce : LoopDirection::Forward, width, height);
  // Runs from the moment it is made. Unlike tile(), this leaves alpha alone, so callers hide the
  // sprite or the group that holds it.
  sprite->play();
  if (!frames.empty()) sprite->name = frames.front();
  return sprite;
}

// Turns an object without end: each finished turn starts the next with the same values. The loop
// stops when the object is gone or when the transitions with its tag are cancelled.
void CelebrationEffects::spin(const Ref<DisplayObject>& object, const std::string& tag,
                              double angle, double ms) {
  DisplayObject* o = object.get();
  if (o == nullptr) return;
  // Back to 0 before each turn; otherwise the object would already stand at the target angle and
  // the second turn would not move.
  o->rotation = 0;
  engine().transitions().to(*o, {.rotation = angle},
                            {.time = ms, .tag = tag, .onComplete = [this, object, tag, angle, ms] {
                               spin(object, tag, angle, ms);
                             }});
}

// Swings an object between ya and yb without end. One call covers one half swing of ms, and its
// completion starts the next with the direction flipped; like spin(), it stops once the object is
// gone.
void CelebrationEffects::bob(const Ref<DisplayObject>& object, const std::string& tag, double ya,
                             double yb, double ms, bool towardsB) {
  DisplayObject* o = object.get();
  if (o == nullptr) return;
  engine().transitions().to(*o, {.y = towardsB ? yb : ya},
                            {.time = ms,
                             .easing = Easing::InOutSine,
                             .tag = tag,
                             .onComplete = [this, object, tag, ya, yb, ms, towardsB] {
                               bob(object, tag, ya, yb, ms, !towardsB);
                             }});
}

double CelebrationEffects::BasicTile(const std::string& variant, double delay, Group* group,
                                     AnimationStore* store) {
  checkArgs(variant, group, store);
  const Scaling& l = services_.layout;
  DisplayObject& t = group->insert(tile(variant, l.LOCAL_TILE_W, l.LOCAL_TILE_H));
  t.x = l.LOCAL_WIDTH / 2;
  t.y = l.LOCAL_GRID_Y + l.LOCAL_GRID_H / 2;
  const std::string tag = store->tag("BT");
  // The entry is added before the start step is set, so a cut-off during the delay finds the tile
  // and removes it.
  auto handle = store->add(tag, {.object = t.ref()});
  // The callback holds a Ref rather than the reference, as the tile may have been removed by the
  // time it runs.
  Ref<DisplayObject> ref = t.ref();
  atStart(engine(), t, tag, delay, {.xScale = 0.01, .yScale = 0.01, .alpha = 1},
          [this, ref, tag, handle] {
            handle.on();
            DisplayObject* o = ref.get();
            if (o == nullptr) return;
            engine().transitions().to(
                *o, {.xScale = 10, .yScale = 10},
                {.time = 3500, .tag = tag, .onComplete = [handle] { handle.complete(); }});
            // The fade runs from 3000 to 3490 ms, so the tile is invisible just before the growth
            // ends at 3500 and removes it.
            engine().transitions().to(*o, {.alpha = 0}, {.time = 490, .delay = 3000, .tag = tag});
          });
  // The time from the tile's start, without the delay; the other tile effects leave the delay out
  // as well.
  return 3500;
}

// The common start of the falling and rising effects: places the object, enters it in the store
// and hands over to moves at its turn. moves must complete the handle at the end of the course, or
// the object stays in the group and in the store.
void CelebrationEffects::spawnFalling(const FallStagger& stagger, int i,
                                      std::unique_ptr<DisplayObject> made, Point from,
                                      FallMoves moves) {
  DisplayObject& o = stagger.group.insert(std::move(made));
  o.x = from.x;
  o.y = from.y;
  const std::string tag = stagger.base + "_" + std::to_string(i);
  auto handle = stagger.store.add(tag, {.object = o.ref()});
  Ref<DisplayObject> ref = o.ref();
  // i counts from 1, so the first object starts after the delay alone; with a gap of 750 the third
  // starts 1500 ms later.
  atStart(engine(), o, tag, stagger.delay + (i - 1) * stagger.gap, shown(),
          [ref, tag, handle, moves = std::move(moves)] {
            handle.on();
            DisplayObject* p = ref.get();
            if (p == nullptr) return;
            moves(*p, tag, handle);
          });
}

std::unique_ptr<DisplayObject> CelebrationEffects::fallingTile(const std::string& variant) {
  const Scaling& l = services_.layout;
  auto made = tile(variant, 1.1 * l.LOCAL_TILE_W, 1.1 * l.LOCAL_TILE_H);
  made->rotation = 45;
  return made;
}

// Puts the figure and, where the engine can draw fill effects, a halo into one group. The halo
// goes in first so that it lies behind the figure.
std::unique_ptr<DisplayObject> CelebrationEffects::rocketFigure(bool right) {
  const Scaling& l = services_.layout;
  const double TH = l.LOCAL_TILE_H;
  auto holder = std::make_unique<Group>();
  if (engine().supportsFillEffects()) {
    auto halo =
        std::make_unique<EffectCircle>(engine().timers(), 2.5 * TH, FillEffect::LenticularHalo, 1);
    holder->insert(std::move(halo));
  }
  const std::string side = right ? "40_right_wr" : "40_left_wr";
  holder->insert(figure({side + "1", side + "2", side + "3"}, false, l.LOCAL_TILE_W, 5.0 / 3 * TH));
  // Hiding the holder hides the halo and the figure together, and the start step then has one
  // alpha to raise.
  holder->alpha = 0;
  holder->name = "rocketFigure";
  return holder;
}

double CelebrationEffects::FallingUp(const std::string& variant, int count, double delay,
                                     Group* group, AnimationStore* store) {
  checkArgs(variant, group, store);
  // A count of 0 or less becomes one object; the gap below divides by it.
  count = std::max(count, 1);
  const Scaling& l = services_.layout;
  const double TH = l.LOCAL_TILE_H, W = l.LOCAL_WIDTH, H = l.LOCAL_HEIGHT;
  const bool gs = variant == "GS";
  const double figureH = 5.0 / 3 * TH;
  // Start and end lie this far outside the screen, more than the figure's height, so objects
  // appear and vanish out of sight.
  const double m = 1.6 * figureH;
  const double startY = H + m, endY = -m;
  // One x in the left quarter and one in the right; the coin decides which is the start. All
  // objects of the call share the path.
  const double a = draw(engine(), W / 4);
  const double b = 0.75 * W + draw(engine(), W / 4);
  const bool right = coin(engine());
  const double startX = right ? a : b, endX = right ? b : a;
  const double angle = right ? 359 : -359;
  const double gap = 500 + 500.0 / count;
  // GS sends the rocket figure ahead of its tiles, one object more than count.
  const int objects = count + (gs ? 1 : 0);
  const FallStagger stagger{store->tag("RISE"), delay, gap, *group, *store};

  for (int i = 1; i <= objects; ++i) {
    const bool isFigure = gs && i == 1;
    spawnFalling(
        stagger, i, isFigure ? rocketFigure(right) : fallingTile(variant), {startX, startY},
        [this, endX, endY, angle, isFigure, store](DisplayObject& p, const std::string& tag,
                                                   AnimationStore::Handle handle) {
          Transitions& tr = engine().transitions();
          // Height and sideways movement are separate transitions with different easings, which
          // bends the path. Both take 5000 ms; this one completes the entry.
          tr.to(p, {.y = endY},
                {.time = 5000, .easing = Easing::InSine, .tag = tag, .onComplete = [handle] {
                   handle.complete();
                 }});
          tr.to(p, {.x = endX}, {.time = 5000, .easing = Easing::OutInCirc, .tag = tag});
          if (isFigure) {
            // The sound has its own entry because playFor() goes on only while its owner is in the
            // store, and the figure's entry ends with the flight.
            const std::string soundTag = tag + "_S";
            auto stopOwn = stopOwnAction();
            auto sound = store->add(soundTag, {.softAlways = stopOwn, .hard = stopOwn});
            sound.on();
            playFor(*store, soundTag, soundTag, "sounds/takeoff.mp3", 5000, 500, 500,
                    [sound] { sound.complete(); });
          } else {
            // Tiles tumble once a second; the rocket figure keeps its upright position.
            spin(p.ref(), tag, angle, 1000);
          }
        });
  }
  // One gap more than the last object needs: with count 4 in GS there are 5 objects 625 ms apart,
  // the last ends at 2500 + 5000 = 7500, and 8125 is returned.
  return objects * gap + 5000;
}

// Picks a start x at least two tile widths from either side and half a tile width from recent
// ones. When the tries run out, the last draw is used as it is.
double CelebrationEffects::fallStartX(const std::vector<double>& taken) {
  const Scaling& l = services_.layout;
  const double TW = l.LOCAL_TILE_W, W = l.LOCAL_WIDTH;
  double x = 0;
  for (int tries = 0; tries < kPickerTries; ++tries) {
    x = 2 * TW + draw(engine(), W - 4 * TW);
    // The last six places count, since earlier objects have moved on: with 8 taken the test starts
    // at index 2.
    const std::size_t from = taken.size() > 6 ? taken.size() - 6 : 0;
    const bool clear = std::none_of(taken.begin() + static_cast<std::ptrdiff_t>(from), taken.end(),
                                    [&](double p) { return std::abs(x - p) < TW / 2; });
    if (clear) break;
  }
  return x;
}

CelebrationEffects::Parachutist CelebrationEffects::parachutist(bool left) {
  const Scaling& l = services_.layout;
  const double TW = l.LOCAL_TILE_W, TH = l.LOCAL_TILE_H;
  auto holder = std::make_unique<Group>();
  if (engine().supportsFillEffects()) {
    holder->insert(
        std::make_unique<EffectCircle>(engine().timers(), 3 * TH, FillEffect::LenticularHalo, 1));
  }
  DisplayObject& faller = holder->insert(
      figure({left ? "40_left_fvt3" : "40_right_fvt3"}, true, 2.0 / 3 * TW, 4.0 / 3 * TH));
  // The open chute takes the frames of the other side, because the drift after it opens runs
  // against the wind.
  const std::string chuteSide = left ? "40_right_wp" : "40_left_wp";
  auto chuteSprite = gsi_.getSprite({chuteSide + "1", chuteSide + "2", chuteSide + "3"}, 300, 1000,
                                    LoopDirection::Bounce, 4.0 / 3 * TW, 2 * TH);
  // Both sprites sit in the same holder; the swap from faller to chute is a change of visible when
  // the chute opens.
  chuteSprite->visible = false;
  Sprite& chute = holder->insert(std::move(chuteSprite));
  holder->alpha = 0;
  holder->name = "parachuteFigure";
  // Ownership of the holder passes to the caller and then to the group; the Refs let the later
  // steps reach the sprites inside and turn null when they go.
  Ref<DisplayObject> fallerRef = faller.ref();
  Ref<Sprite> chuteRef = chute.refAs<Sprite>();
  return {std::move(holder), fallerRef, chuteRef};
}

// Plays three sounds one after the other, each started by the end of the one before, under a
// single owner entry. Cutting off that entry stops the sound that is playing, and because the
// owner is then gone, the rest of the chain does not start.
void CelebrationEffects::parachuteSounds(AnimationStore& store, const std::string& tag,
                                         double fallMs, double driftMs) {
  const std::string soundTag = tag + "_S";
  auto stopOwn = stopOwnAction();
  auto sound = store.add(soundTag, {.softAlways = stopOwn, .hard = stopOwn});
  sound.on();
  // The lambdas capture by copy, and copying a reference copies what it refers to; the pointer
  // makes them share the caller's store.
  AnimationStore* s = &store;
  playFor(store, soundTag, soundTag, "sounds/wee.mp3", fallMs, 500, 50, [=, this] {
    // The added letters keep the helper entries of the links apart: the fades of the first and
    // third link are entered as "_S_F" and "_SL_F" after the object's tag.
    playFor(*s, soundTag, soundTag + "P", "sounds/para_sound.mp3", soundMs("sounds/para_sound.mp3"),
            0, 0, [=, this] {
              playFor(*s, soundTag, soundTag + "L", "sounds/lol.mp3", driftMs, 0, 1000,
                      [sound] { sound.complete(); });
            });
  });
}

// Sends one figure down in two parts: a straight fall to openY, then a slower drift under the
// chute to the bottom. The second part starts from the end of the first, and its end completes the
// entry and removes the figure.
void CelebrationEffects::dropParachutist(const FallStagger& stagger, int i, Point from,
                                         double bottomY, double wind, bool left) {
  constexpr double F = kFallMs;
  Parachutist figure = parachutist(left);
  const double x = from.x, w = wind, y1 = bottomY;
  const double D = y1 - from.y;
  // The share of the way that is fallen freely, between about 0.25 and 0.65 of the distance.
  const double p = (0.25 * D + draw(engine(), 0.4 * D)) / D;
  const double openY = p * D + from.y;
  const double x1 = x + w * p;
  // The rest takes half as long again as it would in free fall: with p 0.4 the fall lasts 2000 ms
  // and the drift 0.6 x 5000 x 1.5 = 4500.
  const double driftMs = (1 - p) * F * 1.5;
  Ref<DisplayObject> fallerRef = figure.faller;
  Ref<Sprite> chuteRef = figure.chute;
  AnimationStore* store = &stagger.store;
  spawnFalling(
      stagger, i, std::move(figure.holder), from,
      [=, this](DisplayObject& g, const std::string& tag, AnimationStore::Handle handle) {
        Ref<DisplayObject> ref = g.ref();
        engine().transitions().to(
            g, {.x = x1, .y = openY},
            {.time = F * p, .tag = tag, .onComplete = [=, this] {
               // The group may have been removed during the fall; the faller and the chute are
               // tested one by one for the same reason.
               DisplayObject* g2 = ref.get();
               if (g2 == nullptr) return;
               if (auto* f = fallerRef.get()) f->visible = false;
               if (auto* c = chuteRef.get()) {
                 c->visible = true;
                 c->play();
               }
               // The drift goes back against the wind and further than the fall went: with wind
               // 100 and p 0.4 the figure falls 40 to one side and then drifts 360 to the other.
               engine().transitions().to(
                   *g2, {.x = x1 - 6 * w * (1 - p), .y = y1},
                   {.time = driftMs, .tag = tag, .onComplete = [handle] { handle.complete(); }});
             }});
        parachuteSounds(*store, tag, F, driftMs);
      });
}

double CelebrationEffects::FallingDown(const std::string& variant, int count, double delay,
                                       Group* group, AnimationStore* store) {
  checkArgs(variant, group, store);
  count = std::max(count, 1);
  const Scaling& l = services_.layout;
  const double TH = l.LOCAL_TILE_H, W = l.LOCAL_WIDTH, H = l.LOCAL_HEIGHT;
  const bool gs = variant == "GS";
  const double chuteH = 2 * TH;
  const double m = 1.6 * chuteH;
  const double y0 = -m, y1 = H + m;
  constexpr double F = kFallMs;
  const double gap = 500 + 500.0 / count;
  const int objects = count + (gs ? 1 : 0);

  // The wind, and the start places: each place drawn moves the wind a little.
  double w = 0.1 * W + draw(engine(), 0.2 * W);
  if (coin(engine())) w = -w;
  // Side and turning sense are fixed here, before the small changes below, so they follow the
  // wind's first direction.
  const bool left = w < 0;
  const double angle = left ? -359 : 359;
  std::vector<double> xs;
  // All places are drawn before the first object is made. Each changes the wind by -5 to 6, and
  // every object then uses the final value, so their paths stay parallel until a chute opens.
  for (int i = 0; i < objects; ++i) {
    xs.push_back(fallStartX(xs));
    w += draw(engine(), 12) - 6;
  }
  const FallStagger stagger{store->tag("FALL"), delay, gap, *group, *store};

  for (int i = 1; i <= objects; ++i) {
    // The parachutist comes last, after the count tiles; in FallingUp the figure goes first.
    const bool isFigure = gs && i == objects;
    const double x = xs[static_cast<std::size_t>(i - 1)];
    if (!isFigure) {
      spawnFalling(stagger, i, fallingTile(variant), {x, y0},
                   [this, x, w, y1, angle](DisplayObject& p, const std::string& tag,
                                           AnimationStore::Handle handle) {
                     engine().transitions().to(
                         p, {.x = x + w, .y = y1},
                         {.time = F, .tag = tag, .onComplete = [handle] { handle.complete(); }});
                     spin(p.ref(), tag, angle, 1000);
                   });
      continue;
    }
    dropParachutist(stagger, i, {x, y0}, y1, w, left);
  }
  return objects * gap + (gs ? 5500 : 5000);
}

// Sends up to four tiles across the screen together on curved paths. GS adds an engine sound that
// depends on the number of tiles, and four GS tiles end in a growing sunbeam timed by the sounds.
// Counts outside 1 to 4 are brought into that range, which also keeps the index into the path
// table valid.
double CelebrationEffects::CouponTile(const std::string& variant, int count, double delay,
                                      Group* group, AnimationStore* store) {
  checkArgs(variant, group, store);
  const Scaling& l = services_.layout;
  const double TW = l.LOCAL_TILE_W, TH = l.LOCAL_TILE_H, W = l.LOCAL_WIDTH, H = l.LOCAL_HEIGHT;
  const int capped = std::clamp(count, 1, 4);
  const bool gs = variant == "GS";
  const bool finale = capped == 4 && gs;
  constexpr double T3 = 5000.0 / 3;
  // The finale lasts as long as its sound, which starts after a third of the flight; without the
  // sound file that leaves about 1667 ms.
  const double duration = finale ? T3 + soundMs("sounds/engine4.mp3") : 5000;
  const double m = std::max(TW, TH);
  struct Path {
    Point from, to;
    bool sq;
  };
  // The four tiles come in from the left, bottom, right and top. Each path is the one before
  // turned by a quarter, and sq alternates so that the curves turn with them.
  const Path paths[4] = {
      {{-m, 0.8 * H}, {0.8 * W, -m}, true},
      {{0.8 * W, H + m}, {-m, 0.2 * H}, false},
      {{W + m, 0.2 * H}, {0.2 * W, H + m}, true},
      {{0.2 * W, -m}, {W + m, 0.8 * H}, false},
  };
  const std::string base = store->tag("CT");
  auto stopOwn = stopOwnAction();
  for (int i = 1; i <= capped; ++i) {
    const Path& path = paths[i - 1];
    DisplayObject& o = group->insert(tile(variant, 1.5 * TW, 1.5 * TH));
    o.x = path.from.x;
    o.y = path.from.y;
    const std::string tag = base + std::to_string(i);
    // A cut-off of a tile stops every sound the celebrations have started, not just one that
    // belongs to this tile.
    auto handle = store->add(tag, {.object = o.ref(), .softAlways = stopOwn, .hard = stopOwn});
    Ref<DisplayObject> ref = o.ref();
    atStart(engine(), o, tag, delay, shown(), [this, ref, tag, handle, path] {
      handle.on();
      DisplayObject* p = ref.get();
      if (p == nullptr) return;
      Transitions& tr = engine().transitions();
      // x and y get opposite cubic easings: one is fast early, the other late, which bends the
      // straight line into an arc. sq says which of them is which.
      tr.to(*p, {.x = path.to.x},
            {.time = 5000,
             .easing = path.sq ? Easing::OutCubic : Easing::InCubic,
             .tag = tag,
             .onComplete = [handle] { handle.complete(); }});
      tr.to(*p, {.y = path.to.y},
            {.time = 5000, .easing = path.sq ? Easing::InCubic : Easing::OutCubic, .tag = tag});
    });
    // The sound and the beam belong to the whole group of tiles, so they are set up once.
    if (i != 1) continue;
    // Steps bound to the first tile: transitions on it, so they go when it goes.
    if (gs) {
      const std::string engineSound = "sounds/engine" + std::to_string(capped) + ".mp3";
      // An empty transition of no length serves as a timer here. It carries the tile's tag, so a
      // cut-off of the tile cancels this step too.
      engine().transitions().to(
          o, {}, {.time = 0, .delay = delay + T3, .tag = tag, .onComplete = [this, engineSound] {
                    play(engineSound);
                  }});
    }
    const double moment = T3 + soundMs("sounds/engine3.mp3");
    // The time left for the beam. If engine3 lasted 2000 ms and engine4 5000, the beam would start
    // at about 3667 and have 3000 ms until the end at 6667.
    const double L = duration - moment;
    // Without the sound files, or with the fourth no longer than the third, L is 0 or less and the
    // beam is left out.
    if (finale && engine().supportsFillEffects() && L > 0) {
      engine().transitions().to(
          o, {}, {.time = 0, .delay = delay + moment, .tag = tag, .onComplete = [=, this] {
                    auto beam = std::make_unique<EffectCircle>(engine().timers(), 5,
                                                               FillEffect::Sunbeams, 70);
                    beam->animateSeed(90, L);
                    EffectCircle& c = group->insert(std::move(beam));
                    c.x = W / 2;
                    c.y = H / 2;
                    // The beam has its own tag and entry because it may outlast the tile, whose
                    // entry ends after 5000 ms.
                    const std::string beamTag = tag + "_ST";
                    auto beamEntry = store->add(
                        beamTag, {.object = c.ref(), .softAlways = stopOwn, .hard = stopOwn});
                    beamEntry.on();
                    Transitions& tr = engine().transitions();
                    // The three movements share L equally: quick growth to 20 times the size,
                    // slower growth to 30 times, then the fade that ends the beam.
                    tr.to(c, {.xScale = 20, .yScale = 20}, {.time = L / 3, .tag = beamTag});
                    tr.to(c, {.xScale = 30, .yScale = 30},
                          {.time = L / 3, .delay = L / 3, .tag = beamTag});
                    tr.to(c, {.alpha = 0},
                          {.time = L / 3,
                           .delay = 2 * L / 3,
                           .tag = beamTag,
                           .onComplete = [stopOwn, beamEntry] {
                             // The end of the beam is the end of the show, so sounds that are
                             // still playing stop with it.
                             stopOwn();
                             beamEntry.complete();
                           }});
                  }});
    }
  }
  return duration;
}

// Sends one object ahead on a level path with a laugh, and bouncing tiles with goose sounds behind
// it. In GS the first object is a walking figure on the rack; in COMP it is a tile that stays at
// the height where the others begin.
double CelebrationEffects::BouncingTileStroll(const std::string& variant, int count, double delay,
                                              Group* group, AnimationStore* store) {
  checkArgs(variant, group, store);
  count = std::max(count, 1);
  const Scaling& l = services_.layout;
  const double TW = l.LOCAL_TILE_W, TH = l.LOCAL_TILE_H;
  const bool gs = variant == "GS";
  // GS walks LOW (up from the rack), COMP HIGH (down onto it).
  const BounceCourse c = bounceCourse(engine(), l, gs, count);
  const std::string base = store->tag("FT");
  auto stopOwn = stopOwnAction();
  for (int i = 1; i <= count; ++i) {
    const bool first = i == 1;
    std::unique_ptr<DisplayObject> made;
    if (gs && first) {
      const std::string side = c.right ? "40_right_ws" : "40_left_ws";
      made = figure({side + "1", side + "2", side + "3"}, true, 2 * TW, 3.2 * TH);
      // figure() returns a visible sprite, so it is hidden here until its start step; tile() does
      // that by itself.
      made->alpha = 0;
    } else {
      made = tile(variant, 1.5 * TW, 1.5 * TH);
    }
    // With the anchor at the bottom edge, y is the line the object stands on, so figure and tiles
    // meet the rack with their lower edge.
    made->anchorY = 1;
    DisplayObject& o = group->insert(std::move(made));
    o.x = c.startX;
    o.y = gs && first ? c.rackY : c.startY;
    const std::string tag = base + std::to_string(i);
    auto handle = store->add(tag, {.object = o.ref(), .softAlways = stopOwn, .hard = stopOwn});
    Ref<DisplayObject> ref = o.ref();
    atStart(engine(), o, tag, delay + (i - 1) * c.gap, shown(), [this, ref, tag, handle, c, first] {
      handle.on();
      DisplayObject* p = ref.get();
      if (p == nullptr) return;
      Transitions& tr = engine().transitions();
      tr.to(*p, {.x = c.endX},
            {.time = 5000, .tag = tag, .onComplete = [handle] { handle.complete(); }});
      // The first object has its sideways movement by now; returning here leaves out the bounce
      // and the goose.
      if (first) {
        play("sounds/laugh_clap.mp3");
        return;
      }
      // Ends 10 ms before the sideways movement, whose completion removes the tile, so the bounce
      // is finished by then.
      tr.to(*p, {.y = c.endY}, {.time = 4990, .easing = c.easing, .tag = tag});
      const std::string goose = "sounds/goose" + std::to_string(draw(engine(), 5)) + ".mp3";
      // The sound waits 1 to 3500 ms on a transition of the tile, so it falls within the crossing
      // and is dropped if the tile is cut off.
      tr.to(*p, {},
            {.time = 0,
             .delay = static_cast<double>(draw(engine(), 3500)),
             .tag = tag,
             .onComplete = [this, goose] { play(goose); }});
    });
  }
  // The last tile starts (count - 1) gaps after the first and needs 5000 ms: three tiles with a
  // gap of 1000 take 7000.
  return 5000 + (count - 1) * c.gap;
}

// The plain form of the bouncing course: every object bounces, the first one too, and there are no
// sounds, so the entries need no cut-off actions. With figures set, GS uses small animated figures
// in place of tiles; COMP ignores the flag.
double CelebrationEffects::BouncingTile(const std::string& variant, int count, double delay,
                                        Group* group, AnimationStore* store, bool figures) {
  checkArgs(variant, group, store);
  count = std::max(count, 1);
  const Scaling& l = services_.layout;
  const double TW = l.LOCAL_TILE_W, TH = l.LOCAL_TILE_H;
  const bool gs = variant == "GS";
  const BounceCourse c = bounceCourse(engine(), l, gs, count);
  const bool smallFigures = gs && figures;
  const std::string base = store->tag("FT");
  for (int i = 1; i <= count; ++i) {
    std::unique_ptr<DisplayObject> made;
    if (smallFigures) {
      // The frames depend on the side the course runs to, so the figures face the way they move.
      made = c.right ? figure({"40_vtr3", "40_vtr2", "40_vtr1"}, true, 1.5 * TW, 1.5 * TH)
                     : figure({"40_vtl3", "40_vtl2", "40_vtl1"}, true, 1.5 * TW, 1.5 * TH);
      made->alpha = 0;
    } else {
      made = tile(variant, 1.5 * TW, 1.5 * TH);
    }
    DisplayObject& o = group->insert(std::move(made));
    o.x = c.startX;
    o.y = c.startY;
    const std::string tag = base + std::to_string(i);
    auto handle = store->add(tag, {.object = o.ref()});
    Ref<DisplayObject> ref = o.ref();
    atStart(engine(), o, tag, delay + (i - 1) * c.gap, shown(), [this, ref, tag, handle, c] {
      handle.on();
      DisplayObject* p = ref.get();
      if (p == nullptr) return;
      Transitions& tr = engine().transitions();
      tr.to(*p, {.x = c.endX},
            {.time = 5000, .tag = tag, .onComplete = [handle] { handle.complete(); }});
      tr.to(*p, {.y = c.endY}, {.time = 4990, .easing = c.easing, .tag = tag});
    });
  }
  return 5000 + (count - 1) * c.gap;
}

// Moves tiles across the board in a wave: a steady sideways flight with an endless up and down
// swing, and a swell in the middle. The coin, the heights and the swing time are drawn once, so
// all tiles follow the same line one gap apart.
double CelebrationEffects::FlyingTile(const std::string& variant, int count, double delay,
                                      Group* group, AnimationStore* store) {
  checkArgs(variant, group, store);
  count = std::max(count, 1);
  const Scaling& l = services_.layout;
  const double TW = l.LOCAL_TILE_W, TH = l.LOCAL_TILE_H, W = l.LOCAL_WIDTH;
  const bool gs = variant == "GS";
  const bool right = coin(engine());
  const double startX = right ? -W / 4 : W + W / 4, endX = right ? W + W / 4 : -W / 4;
  const double R = l.LOCAL_GRID_RAW_H;
  // The first height lies in the middle half of the board: with R 400 it is 101 to 300 below the
  // grid's top.
  const double ya = draw(engine(), R / 2) + l.LOCAL_GRID_Y + R / 4;
  // The swing covers between a quarter and three eighths of R, and the coin sends it up or down.
  double d = draw(engine(), R / 8) + R / 4;
  if (coin(engine())) d = -d;
  const double yb = ya + d;
  const double b = engine().random().between(1000, 1500);
  const double gap = 500 + 1500.0 / count;
  // A thirteenth of the crossing, about 385 ms. The swell uses parts 5 to 8, so it is centred on
  // the middle of the flight.
  constexpr double u = 5000.0 / 13;
  const std::string base = store->tag("FT");
  for (int i = 1; i <= count; ++i) {
    DisplayObject& o = group->insert(tile(variant, 1.5 * TW, 1.5 * TH));
    o.x = startX;
    o.y = ya;
    const std::string tag = base + std::to_string(i);
    auto handle = store->add(tag, {.object = o.ref()});
    Ref<DisplayObject> ref = o.ref();
    atStart(engine(), o, tag, delay + (i - 1) * gap, shown(),
            [this, ref, tag, handle, endX, ya, yb, b, gs] {
              handle.on();
              DisplayObject* p = ref.get();
              if (p == nullptr) return;
              // The swing has no end of its own; it stops when the sideways flight completes the
              // entry and the tile is removed.
              bob(ref, tag, ya, yb, b, true);
              Transitions& tr = engine().transitions();
              tr.to(*p, {.x = endX},
                    {.time = 5000, .tag = tag, .onComplete = [handle] { handle.complete(); }});
              // Grows during the sixth part, stays at double size for the seventh and shrinks
              // during the eighth; the GS turn below spans all three.
              tr.to(*p, {.xScale = 2, .yScale = 2}, {.time = u, .delay = 5 * u, .tag = tag});
              tr.to(*p, {.xScale = 1, .yScale = 1}, {.time = u, .delay = 7 * u, .tag = tag});
              if (gs) tr.to(*p, {.rotation = 360}, {.time = 3 * u, .delay = 5 * u, .tag = tag});
            });
  }
  return 5000 + (count - 1) * gap;
}

// Makes tiles appear one by one at separate places on the board, growing and spinning until they
// fade. Returns the places along with the duration, in the form Stars takes, so that a following
// star effect can avoid them.
SpinResult CelebrationEffects::SpinningTile(const std::string& variant, int count, double delay,
                                            Group* group, AnimationStore* store) {
  checkArgs(variant, group, store);
  count = std::max(count, 1);
  const Scaling& l = services_.layout;
  const bool gs = variant == "GS";
  const double L = 2000 + draw(engine(), 500);
  SpinResult result;
  const std::string base = store->tag("ST");
  auto stopOwn = stopOwnAction();
  double at = delay;
  double staggers = 0;
  for (int i = 1; i <= count; ++i) {
    const Point place = boardPlace(result.positions);
    // Added before the next draw, so that boardPlace() keeps the later tiles away from this one.
    result.positions.push_back(place);
    DisplayObject& o = group->insert(tile(variant, l.LOCAL_TILE_W, l.LOCAL_TILE_H));
    o.x = place.x;
    o.y = place.y;
    const double sense = coin(engine()) ? 1 : -1;
    const std::string tag = base + "_" + std::to_string(i);
    auto handle = store->add(tag, {.object = o.ref(), .softAlways = stopOwn, .hard = stopOwn});
    Ref<DisplayObject> ref = o.ref();
    // This start step sets the size and leaves the tile invisible; the fade-in is part of the
    // movements.
    atStart(engine(), o, tag, at, {.xScale = 0.1, .yScale = 0.1},
            [this, ref, tag, handle, L, sense, gs] {
              handle.on();
              DisplayObject* p = ref.get();
              if (p == nullptr) return;
              if (gs) play("sounds/ex_quelbarin_spinner.mp3");
              Transitions& tr = engine().transitions();
              tr.to(*p, {.xScale = 1.5, .yScale = 1.5},
                    {.time = L, .tag = tag, .onComplete = [handle] { handle.complete(); }});
              // With L 2000 the tile fades in until 667 ms and fades out from 1600 to 2000, when
              // the growth ends and removes it.
              tr.to(*p, {.alpha = 1}, {.time = L / 3, .tag = tag});
              tr.to(*p, {.alpha = 0}, {.time = L / 5, .delay = 4 * L / 5, .tag = tag});
              spin(ref, tag, 360 * sense, 500);
            });
    const double stagger = draw(engine(), 1000);
    staggers += stagger;
    at += stagger;
  }
  // Includes the pause drawn after the last tile, so the result is up to a second longer than the
  // last tile needs.
  result.duration = staggers + L;
  return result;
}

// The particle celebrations: stars over the board, fireworks and sparkling clouds. The kit
// runs (woken, updated each frame) only while one of them needs it.

// The timers and phases of a running fireworks or sparkles effect.
struct CelebrationEffects::ParticleRun {
  Ref<Group> group;
  // In order: the start, the end of new launches, and the fade-out.
  std::array<TimerId, 3> timers{};
  FrameListenerId step{};
  // Says whether step is registered with the engine; the run may be cleaned up before its start
  // timer has set it.
  bool stepOn = false;
  bool allowed = true;  // rockets on / launching on
  // Lets the clean-up do its work once, although both the fade's end and a cut-off may call it.
  bool cleaned = false;
  double chance = 0;  // c of the per-frame draw
  // The names the clean-up deletes from the kit.
  std::vector<std::string> emitters;
  std::vector<ChannelId> channels;
};

// Builds the function that takes a run down. The caller copies it into cut-off actions and timers;
// the copies share the run, so the first call does the work and the others return at once.
std::function<void()> CelebrationEffects::particleCleanUp(std::shared_ptr<ParticleRun> run) {
  return [this, alive = life_.watch(), run = std::move(run)] {
    if (alive.expired() || run->cleaned) return;
    run->cleaned = true;
    // The frame step goes first, so that no further frame launches or updates while the emitters
    // are being deleted.
    if (run->stepOn) engine().timers().removeFrameListener(run->step);
    run->stepOn = false;
    ParticleKit& k = particles_;
    k.freeze();
    // The emitters' objects are children of the run's group and are deleted by name before the
    // group is removed.
    for (const auto& name : run->emitters) deleteEmitter(engine(), k, name);
    stopOwnSounds();
    if (Group* g = run->group.get()) {
      engine().transitions().cancel(*g);
      g->removeSelf();
    }
  };
}

// Ends a run in the planned way. The main entry gives way to a fade entry, so from here on a
// cut-off goes straight to the clean-up; the group then fades for 300 ms and is taken down.
void CelebrationEffects::fadeOutRun(const ParticleRun& run, AnimationStore& store,
                                    const std::string& mainTag, const std::string& fadeTag,
                                    const std::function<void()>& cleanUp) {
  store.complete(mainTag);
  auto fade = store.add(fadeTag, {.softAlways = cleanUp, .hard = cleanUp});
  fade.on();
  Group* g = run.group.get();
  // Something else has removed the group already, so there is nothing to fade, but the frame step
  // and the emitters still have to go.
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

// Enters the run in the store. A cut-off cancels all three timers before the clean-up, since a
// start timer left running would wake the kit again for a run that is over.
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
  // A value of 0 means that no listener is set; the test keeps a second call from adding another
  // and updating the kit twice per frame.
  if (starStep_.value != 0) return;
  ParticleKit& kit = particles_;
  starStep_ = engine().timers().onFrame([&kit](double) { kit.update(); });
}

void CelebrationEffects::removeStarStep() {
  if (starStep_.value == 0) return;
  engine().timers().removeFrameListener(starStep_);
  // Reset so that addStarStep() can register again for the next stars.
  starStep_ = {};
}

// Shows stars one after another, each with its own emitter and two entries in turn: one for the
// wait before it appears and one for its life. starCounter_ holds the stars alive across calls;
// the first one wakes the kit and the last one freezes it. A count of 0 or less shows none and
// returns the given positions and the life time.
SpinResult CelebrationEffects::Stars(double delay, Group* group, AnimationStore* store, int count,
                                     Positions positions) {
  if (group == nullptr || store == nullptr) fatal("Error missing params");
  count = std::max(count, 0);
  const double L = 2000 + draw(engine(), 500);
  const std::string woosh = "sounds/ex_sevrolith_woosh.mp3";
  // Loaded here so that the first star does not have to wait for the file when it appears.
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
    positions.push_back(place);
    const std::string name = "STARS" + std::to_string(i);
    // Shared by the copies of end below, so a star is ended and counted down once.
    auto ended = std::make_shared<bool>(false);
    // End of a star, by its life timer or by a cut-off.
    auto end = [this, alive, store, lifeTag, name, ended](bool fromTimer) {
      if (alive.expired() || *ended) return;
      *ended = true;
      // In a cut-off the store has already taken its entries out; a star ended by its timer has to
      // complete its own.
      if (fromTimer) store->complete(lifeTag);
      ParticleKit& kit = particles_;
      if (kit.world().find(name) != nullptr) {
        deleteEmitter(engine(), kit, name);
        starCounter_ = std::max(starCounter_ - 1, 0);
      }
      // With two stars alive the first end leaves 1 and the kit runs on; the second brings it to 0
      // and stops the frame updates.
      if (starCounter_ == 0) {
        removeStarStep();
        kit.freeze();
      }
    };
    const TimerId startTimer = engine().timers().after(at, [=, this] {
      if (alive.expired()) return;
      // The wait is over, so its entry goes; the life entry added below takes its place.
      store->complete(startTag);
      ParticleKit& kit = particles_;
      EmitterObject& object = kit.createEmitter(
          name, place.x, place.y, {.rotation = 0, .emitAtStart = true, .particlesFollow = true});
      kit.setSound(name, [this, woosh] { play(woosh); });
      if (Group* g = groupRef.get()) g->insert(object);
      kit.attach(name, "Star", 6, L - 500, 0);
      // Tested before the count goes up: 0 means that no other star keeps the kit running.
      if (starCounter_ == 0) {
        addStarStep();
        kit.wake();
      }
      kit.start(name);
      object.toFront();
      ++starCounter_;
      const TimerId lifeTimer = engine().timers().after(L, [end] { end(true); });
      store
          ->add(lifeTag, {.timer = lifeTimer,
                          .softAlways = [end] { end(false); },
                          .hard = [end] { end(false); }})
          .on();
    });
    // A cut-off before the star appears cancels this timer, so no emitter is made.
    store->add(startTag, {.timer = startTimer}).on();
    const double stagger = draw(engine(), 1000);
    staggers += stagger;
    at += stagger;
  }
  // The positions contain those passed in followed by the new ones.
  return {std::move(positions), staggers + L};
}

// Launches rockets at random moments and answers each with a burst in a random bright colour.
// Three timers drive the run: the first wakes the kit and starts the frame step, the second stops
// new launches, and the third fades everything out. The emitters are made at once and stay idle
// until the frame step or the listener starts them.
void CelebrationEffects::Fireworks(double delay, double duration, Group* group,
                                   AnimationStore* store) {
  checkRunArgs(group, store, duration);
  const Scaling& l = services_.layout;
  const double W = l.LOCAL_WIDTH, H = l.LOCAL_HEIGHT;
  Engine& e = engine();
  ParticleKit& kit = particles_;
  const std::string cheering = "sounds/vt_fireworks_cheering.mp3";
  const std::string launch = "sounds/fireworks_launch.mp3";
  const std::string explode = "sounds/fireworks_explode.mp3";
  for (const auto& s : {cheering, launch, explode}) sound(s);

  // A group of its own lets the run fade and be removed as one, without touching what else is in
  // the caller's group.
  Group& own = group->add<Group>();
  own.name = "fireworks";
  auto run = std::make_shared<ParticleRun>();
  run->group = own.refAs<Group>();
  run->chance = 20;
  // All names are known in advance, so a clean-up before the first launch finds every emitter.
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
  auto burst = std::make_shared<int>(0);
  std::weak_ptr<char> alive = life_.watch();
  kit.setListener("EmLauncher", [this, alive, burst, explode](const ParticleEvent& event) {
    if (alive.expired()) return;
    ParticleKit& k = particles_;
    play(explode);
    *burst = *burst % 3 + 1;
    // The number goes 1, 2, 3, 1 and so on, so an emitter rests for two bursts before it is
    // started again.
    const std::string n = std::to_string(*burst);
    k.type("StarsAndSmoke").colorStart = brightColour(engine());
    k.type("Explosion" + n).colorStart = brightColour(engine());
    // Moved before it is started, so that the burst appears where the rocket ended and not at the
    // previous place.
    k.move("EmExplosion" + n, event.x, event.y - 128 * event.scale);
    k.start("EmExplosion" + n, true);
  });

  auto cleanUp = particleCleanUp(run);

  const std::string mainTag = store->tag("FW");
  // Puts the main tag's digits behind a new prefix: "FW12345" becomes "FWFO12345".
  const std::string fadeTag = "FWFO" + mainTag.substr(2);
  const double D = duration + 500;
  // With delay 2000 and duration 10000, D is 10500: the run starts at 1000, launches end at 11500
  // and the fade begins at 13500, which leaves the last rockets 2000 ms.
  run->timers[0] = e.timers().after(delay - 1000, [this, alive, run, cheering] {
    if (alive.expired()) return;
    ParticleKit& k = particles_;
    k.wake();
    play(cheering);
    run->stepOn = true;
    run->step = engine().timers().onFrame([this, alive, run](double) {
      if (alive.expired()) return;
      ParticleKit& kk = particles_;
      if (run->allowed) {
        // The chance starts at 1 in 20 per frame and improves by half a step with each frame
        // without a launch, down to 1 in 2, so a launch cannot stay away for long.
        if (draw(engine(), run->chance) == 1) {
          kk.type("Rocket").colorStart = brightColour(engine());
          kk.start("EmLauncher", true);
          // Right after a launch the next becomes unlikely, which spreads the rockets out; 40
          // frames later the bound is down to 50.
          run->chance = 70;
        } else if (run->chance > 2) {
          run->chance -= 0.5;
        }
      }
      // Runs after launches have ended too, so rockets and bursts in the air finish their course.
      kk.update();
    });
  });
  run->timers[1] = e.timers().after(delay + D - 1000, [run] { run->allowed = false; });
  run->timers[2] =
      e.timers().after(delay + D + 1000, [this, alive, run, store, mainTag, fadeTag, cleanUp] {
        if (alive.expired()) return;
        fadeOutRun(*run, *store, mainTag, fadeTag, cleanUp);
      });
  holdRun(run, *store, mainTag, cleanUp);
}

// Drops up to four sparkling clouds from above the screen at random moments, each with its own
// sound. The timers work as in Fireworks, but emitters are made when their cloud starts, so the
// list of names grows during the run.
void CelebrationEffects::Sparkles(double delay, double duration, Group* group,
                                  AnimationStore* store) {
  checkRunArgs(group, store, duration);
  const Scaling& l = services_.layout;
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
  // Remembers the channels of this run, so that its end can fade them out; a sound that could not
  // be played adds nothing.
  auto keep = [run](std::optional<ChannelId> channel) {
    if (channel) run->channels.push_back(*channel);
  };

  run->timers[0] = e.timers().after(delay - 1000, [this, alive, run, cavalry, fire, keep, W, H] {
    if (alive.expired()) return;
    particles_.wake();
    run->stepOn = true;
    run->step = engine().timers().onFrame([this, alive, run, fire, keep, W, H](double) {
      if (alive.expired()) return;
      ParticleKit& k = particles_;
      // One in 40 per frame until the first cloud, then one in 100. The list is not shortened, so
      // four clouds is the limit for the whole run.
      if (draw(engine(), run->chance) == 1 && run->allowed && run->emitters.size() < 4) {
        run->chance = 100;
        const std::string name = "SP" + std::to_string(run->emitters.size() + 1);
        // Entered in the list here so that the clean-up deletes this emitter; the list's length
        // also gives the next cloud its number.
        run->emitters.push_back(name);
        keep(play(fire));
        EmitterObject& object =
            k.createEmitter(name, draw(engine(), W), -20, {.rotation = 0, .particlesFollow = true});
        if (Group* g = run->group.get()) g->insert(object);
        k.attach(name, "SmokeF", 5, 99999, 0);
        k.attach(name, "FairyDust", 15, 99999, 0);
        k.attach(name, "FlashF", 2, 99999, 0);
        k.attach(name, "Fireflies", 15, 99999, 0);
        k.start(name);
        // Falls to twice the screen height in four seconds, so it leaves at the bottom. The
        // transition has no tag; deleteEmitter() cancels it through the object.
        engine().transitions().to(object, {.y = 2 * H}, {.time = 4000});
      }
      k.update();
    });
    keep(play(cavalry));
  });
  // New clouds stop 2000 ms before the end: with delay 1000 and duration 8000 at 7500, while the
  // fade starts at 9500.
  run->timers[1] = e.timers().after(delay + duration + 500 - 2000, [run] { run->allowed = false; });
  run->timers[2] = e.timers().after(delay + duration + 500,
                                    [this, alive, run, store, mainTag, fadeTag, cleanUp] {
                                      if (alive.expired()) return;
                                      constexpr double kFadeMs = 500;  // the audio's usual fade
                                      for (ChannelId c : run->channels)
                                        engine().audio().fadeOut(c, kFadeMs);
                                      fadeOutRun(*run, *store, mainTag, fadeTag, cleanUp);
                                    });
  holdRun(run, *store, mainTag, cleanUp);
}

}  // namespace vt
