/*
 * Hashes the cache keys by folding their fields one after another into a running seed. Every field
 * that takes part in a key's equality is folded in.
 */
#include "engine/sdl/shape_cache.h"

#include <functional>

namespace vt::sdl {
namespace {

template <class Value>
void mix(std::size_t& seed, Value value) {
  // The shifted seed makes order count, so 10 x 20 and 20 x 10 normally hash differently.
  seed ^= std::hash<Value>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace

std::size_t ShapeKeyHash::operator()(const ShapeKey& key) const {
  std::size_t seed = static_cast<std::size_t>(key.kind);
  // Equal keys must hash alike: std::hash gives 0.0 and -0.0 one value, matching ==.
  for (const double v :
       {key.width, key.height, key.cornerRadius, key.strokeWidth, key.fill.r, key.fill.g,
        key.fill.b, key.fill.a, key.stroke.r, key.stroke.g, key.stroke.b, key.stroke.a,
        key.pixels.a, key.pixels.b, key.pixels.c, key.pixels.d, key.pixels.tx, key.pixels.ty}) {
    mix(seed, v);
  }
  return seed;
}

std::size_t ScaledKeyHash::operator()(const ScaledKey& key) const {
  std::size_t seed = key.texture;
  for (const int v : {key.x, key.y, key.width, key.height, key.toWidth, key.toHeight}) {
    mix(seed, v);
  }
  return seed;
}

}  // namespace vt::sdl
