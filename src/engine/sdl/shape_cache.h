#pragma once
// Pictures of shapes made once and drawn again while the shape stays the same: its size,
// corners, outline, colours, its turn and scale on screen and where it falls inside a pixel.
// A shape gets a picture the second time it is seen, so that one whose look changes every frame
// (a fade, a move by a fraction of a pixel) costs no picture at all. Entries not used for a while
// are dropped, and the pictures together stay within a budget of memory.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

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

struct ShapePicture {
  TexturePtr texture;  // null until made
  SDL_Rect place{};    // pixels, from the whole pixel the box's corner falls in
  std::size_t bytes = 0;
  std::uint64_t lastFrame = 0;
};

class ShapeCache {
 public:
  // Dropped once unused for this many frames drawn.
  static constexpr std::uint64_t kKeepFrames = 90;
  static constexpr std::size_t kBudgetBytes = std::size_t{12} << 20;

  // The entry for the shape, marked as used in `frame`; `seenBefore` tells whether it was used
  // before (earlier in this frame or in an earlier one).
  ShapePicture& use(const ShapeKey& key, std::uint64_t frame, bool& seenBefore);
  // Counts a picture made for an entry against the budget.
  void madePicture(ShapePicture& entry, std::size_t bytes);
  // Drops the entries unused for kKeepFrames, then the least recently used ones over budget.
  void trim(std::uint64_t frame);
  void clear();

  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return entries_.size(); }

 private:
  std::unordered_map<ShapeKey, ShapePicture, ShapeKeyHash> entries_;
  std::size_t bytes_ = 0;
};

}  // namespace vt::sdl
