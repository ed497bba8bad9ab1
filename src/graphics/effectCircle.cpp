/*
 * Moves a fill effect's seed over time: animateSeed records the course and tick follows it, with a
 * zero span meaning at rest.
 */
#include "graphics/effectCircle.h"

#include <algorithm>

namespace vt {

EffectCircle::EffectCircle(const Timers& clock, double radius, FillEffect kind, double seed)
    : Circle(radius), clock_(clock) {
  effect = kind;
  effectSeed = seed;
  fill = Rgba{1, 1, 0.85, 1};
}

void EffectCircle::animateSeed(double to, double ms) {
  fromSeed_ = effectSeed;
  toSeed_ = to;
  startMs_ = clock_.nowMs();
  spanMs_ = ms;
}

void EffectCircle::tick(TickContext& ctx) {
  if (spanMs_ <= 0) return;
  const double t = std::clamp((ctx.nowMs - startMs_) / spanMs_, 0.0, 1.0);
  // From 10 to 20 over 400 ms, a tick at 100 ms gives 12.5.
  effectSeed = fromSeed_ + (toSeed_ - fromSeed_) * t;
  if (t >= 1) spanMs_ = 0;
}

}  // namespace vt
