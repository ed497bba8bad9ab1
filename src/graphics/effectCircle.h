#pragma once
// A circle filled with a generated effect (a halo's glow, sunbeams) whose seed can move over
// time, the way a sprite moves through its frames. Make one only where the engine supports fill
// effects (Engine::supportsFillEffects); elsewhere leave it out.

#include "engine/shapes.h"
#include "engine/timers.h"

namespace vt {

class EffectCircle : public Circle {
 public:
  EffectCircle(const Timers& clock, double radius, FillEffect kind, double seed);

  // Moves the seed from its value now to `to`, linearly over `ms`.
  void animateSeed(double to, double ms);

  void tick(TickContext& ctx) override;

 private:
  const Timers& clock_;
  double fromSeed_ = 0;
  double toSeed_ = 0;
  double startMs_ = 0;
  double spanMs_ = 0;
};

}  // namespace vt
