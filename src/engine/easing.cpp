/*
 * Turns linear progress into eased progress. `ease` settles both ends itself and passes the rest
 * to `curve`, which picks a formula by enumerator. Several ease-out and in-out forms are derived
 * from one ease-in or bounce helper by mirroring, so a change to a helper reaches more than one
 * curve.
 */
#include "engine/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vt {

namespace {

// Four arcs of one parabola, each shifted to its own centre and lifted so that neighbours meet at
// 1. Since n is d squared, the first arc reaches 1 at t = 1/d; the second bottoms out at 0.75 when
// t = 1.5/d.
double outBounce(double t) {
  constexpr double n = 7.5625;
  constexpr double d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

double inCirc(double t) {
  return 1 - std::sqrt(1 - t * t);
}
double outCirc(double t) {
  return std::sqrt(1 - (t - 1) * (t - 1));
}

// Ease-in over the first half and its mirror over the second, from an ease-in curve.
template <class In>
double inOut(In in, double t) {
  // For a squared ease-in, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double power(double t, int n) {
  return std::pow(t, n);
}

double curve(Easing easing, double t) {
  using std::numbers::pi;
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::InQuad:
      return t * t;
    case Easing::OutQuad:
      return 1 - power(1 - t, 2);
    case Easing::InOutQuad:
      return inOut([](double u) { return u * u; }, t);
    case Easing::InCubic:
      return power(t, 3);
    case Easing::OutCubic:
      return 1 - power(1 - t, 3);
    case Easing::InOutCubic:
      return inOut([](double u) { return power(u, 3); }, t);
    case Easing::InQuart:
      return power(t, 4);
    case Easing::OutQuart:
      return 1 - power(1 - t, 4);
    case Easing::InOutQuart:
      return inOut([](double u) { return power(u, 4); }, t);
    case Easing::InSine:
      return 1 - std::cos(t * pi / 2);
    case Easing::OutSine:
      return std::sin(t * pi / 2);
    case Easing::InOutSine:
      return (1 - std::cos(t * pi)) / 2;
    case Easing::InCirc:
      return inCirc(t);
    case Easing::OutCirc:
      return outCirc(t);
    case Easing::InOutCirc:
      return inOut(inCirc, t);
    // Out-circular up to the midpoint, then in-circular: fast, slow in the middle, fast.
    case Easing::OutInCirc:
      return t < 0.5 ? outCirc(2 * t) / 2 : 0.5 + inCirc(2 * t - 1) / 2;
    case Easing::InBounce:
      return 1 - outBounce(1 - t);
    case Easing::OutBounce:
      return outBounce(t);
    case Easing::InOutBounce:
      return t < 0.5 ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
  }
  return t;
}

}  // namespace

double ease(Easing easing, double progress) {
  // The ends are returned as constants because the sine and cosine formulas may miss 0 or 1 by a
  // rounding error.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  return curve(easing, std::clamp(progress, 0.0, 1.0));
}

}  // namespace vt
