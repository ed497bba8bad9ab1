/*
 * Draws from one shared engine through a fresh distribution per call, so results depend on the
 * order of calls.
 */
#include "engine/random.h"

#include <utility>

namespace vt {

int Random::upTo(int n) {
  return n < 1 ? 1 : between(1, n);
}

int Random::between(int low, int high) {
  if (high < low) std::swap(low, high);
  return std::uniform_int_distribution<int>(low, high)(engine_);
}

double Random::unit() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

}  // namespace vt
