#include "engine/sdl/shape_cache.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace vt::sdl {

std::size_t ShapeKeyHash::operator()(const ShapeKey& key) const {
  std::size_t seed = static_cast<std::size_t>(key.kind);
  const auto mix = [&seed](double value) {
    seed ^= std::hash<double>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  };
  for (const double v :
       {key.width, key.height, key.cornerRadius, key.strokeWidth, key.fill.r, key.fill.g,
        key.fill.b, key.fill.a, key.stroke.r, key.stroke.g, key.stroke.b, key.stroke.a,
        key.pixels.a, key.pixels.b, key.pixels.c, key.pixels.d, key.pixels.tx, key.pixels.ty}) {
    mix(v);
  }
  return seed;
}

ShapePicture& ShapeCache::use(const ShapeKey& key, std::uint64_t frame, bool& seenBefore) {
  auto [it, added] = entries_.try_emplace(key);
  seenBefore = !added;
  it->second.lastFrame = frame;
  return it->second;
}

void ShapeCache::madePicture(ShapePicture& entry, std::size_t bytes) {
  entry.bytes = bytes;
  bytes_ += bytes;
}

void ShapeCache::trim(std::uint64_t frame) {
  std::erase_if(entries_, [&](const auto& entry) {
    if (entry.second.lastFrame + kKeepFrames >= frame) return false;
    bytes_ -= entry.second.bytes;
    return true;
  });
  if (bytes_ <= kBudgetBytes) return;
  std::vector<std::pair<std::uint64_t, const ShapeKey*>> byAge;
  for (const auto& [key, entry] : entries_) {
    if (entry.texture) byAge.emplace_back(entry.lastFrame, &key);
  }
  std::sort(byAge.begin(), byAge.end(),
            [](const auto& x, const auto& y) { return x.first < y.first; });
  for (const auto& [lastFrame, key] : byAge) {
    if (bytes_ <= kBudgetBytes) break;
    const auto found = entries_.find(*key);
    bytes_ -= found->second.bytes;
    entries_.erase(found);
  }
}

void ShapeCache::clear() {
  entries_.clear();
  bytes_ = 0;
}

}  // namespace vt::sdl
