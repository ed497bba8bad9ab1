#pragma once
// Pictures made once and drawn again while what they show stays the same: a shape's look (its
// size, corners, outline, colours, its turn and scale on screen and where it falls inside a
// pixel), or a picture scaled to the size it is drawn at. A picture is made the second time it
// is asked for, so that a look that changes every frame (a fade, a move by a fraction of a
// pixel, a growing particle) costs no picture at all. Entries not used for a while are dropped,
// and the pictures together stay within a budget of memory.

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/draw_list.h"
#include "engine/sdl/sdl_handles.h"

namespace vt::sdl {

struct ShapeKey {
  DrawKind kind = DrawKind::Rect;
  double width = 0;  // local units
  double height = 0;
  double cornerRadius = 0;
  double strokeWidth = 0;
  Rgba fill;
  Rgba stroke;
  Affine pixels;  // local units to window pixels, less the whole pixels of the translation
  bool operator==(const ShapeKey&) const = default;
};

struct ShapeKeyHash {
  std::size_t operator()(const ShapeKey& key) const;
};

// A part of a loaded picture at a size in pixels.
struct ScaledKey {
  TextureId texture = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int toWidth = 0;
  int toHeight = 0;
  bool operator==(const ScaledKey&) const = default;
};

struct ScaledKeyHash {
  std::size_t operator()(const ScaledKey& key) const;
};

struct CachedPicture {
  TexturePtr texture;  // null until made
  SDL_Rect place{};    // for a shape: pixels from the whole pixel its box's corner falls in
  std::size_t bytes = 0;
  std::uint64_t lastFrame = 0;
};

template <class Key, class Hash>
class PictureCache {
 public:
  // Dropped once unused for this many frames drawn.
  static constexpr std::uint64_t kKeepFrames = 90;
  static constexpr std::size_t kBudgetBytes = std::size_t{12} << 20;

  // The entry for the key, marked as used in `frame`; `seenBefore` tells whether it was used
  // before (earlier in this frame or in an earlier one).
  CachedPicture& use(const Key& key, std::uint64_t frame, bool& seenBefore) {
    auto [it, added] = entries_.try_emplace(key);
    seenBefore = !added;
    it->second.lastFrame = frame;
    return it->second;
  }
  // Counts a picture made for an entry against the budget.
  void madePicture(CachedPicture& entry, std::size_t bytes) {
    entry.bytes = bytes;
    bytes_ += bytes;
  }
  // Drops the entries unused for kKeepFrames, then the least recently used ones over budget.
  void trim(std::uint64_t frame) {
    std::erase_if(entries_, [&](const auto& entry) {
      if (entry.second.lastFrame + kKeepFrames >= frame) return false;
      bytes_ -= entry.second.bytes;
      return true;
    });
    if (bytes_ <= kBudgetBytes) return;
    std::vector<std::pair<std::uint64_t, Key>> byAge;
    for (const auto& [key, entry] : entries_) {
      if (entry.texture) byAge.emplace_back(entry.lastFrame, key);
    }
    std::sort(byAge.begin(), byAge.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [lastFrame, key] : byAge) {
      if (bytes_ <= kBudgetBytes) break;
      const auto found = entries_.find(key);
      bytes_ -= found->second.bytes;
      entries_.erase(found);
    }
  }
  void clear() {
    entries_.clear();
    bytes_ = 0;
  }

  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return entries_.size(); }

 private:
  std::unordered_map<Key, CachedPicture, Hash> entries_;
  std::size_t bytes_ = 0;
};

using ShapeCache = PictureCache<ShapeKey, ShapeKeyHash>;
using ScaledPictureCache = PictureCache<ScaledKey, ScaledKeyHash>;

}  // namespace vt::sdl
