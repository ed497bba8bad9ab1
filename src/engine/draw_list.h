#pragma once
// What one frame shows: the visible display objects flattened, back to front, into items in
// content units. A backend maps content units to the window and draws the items in order.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace vt {

// A picture loaded by the backend; 0 is no picture.
using TextureId = std::uint32_t;

enum class DrawKind {
  Rect,     // `box` filled with `fill`, corners rounded by `cornerRadius`, outlined by `stroke`
  Circle,   // the ellipse inscribed in `box`, filled and outlined likewise
  Texture,  // the `source` pixels of `texture` drawn onto `box`, tinted by `fill`
};

// How an item's colours combine with what lies below it.
enum class BlendMode {
  Normal,  // alpha blending
  Add,     // source added to destination
  Screen,  // 1 - (1 - source)(1 - destination)
};

// A generated fill in place of the plain colour, drawn only by renderers that support fill
// effects (Renderer::supportsFillEffects); the item's fill colour tints it.
enum class FillEffect {
  None,
  LenticularHalo,  // a soft radial glow with a bright lens-shaped core
  Sunbeams,        // rays from the centre, turned by the seed
};

struct DrawItem {
  DrawKind kind = DrawKind::Rect;
  Affine transform;  // local units of `box` to content units
  Box box;
  Rgba fill;                // alpha already multiplied by the object's effective alpha
  Rgba stroke{0, 0, 0, 0};  // alpha 0: no outline
  double strokeWidth = 0;   // local units
  double cornerRadius = 0;  // local units
  TextureId texture = 0;
  Box source;  // pixels in the texture
  BlendMode blend = BlendMode::Normal;
  std::optional<Box> clip;               // content units; nothing outside it is drawn
  FillEffect effect = FillEffect::None;  // Circle only
  double effectSeed = 0;                 // varies the effect's pattern
  bool operator==(const DrawItem&) const = default;
};

class DrawList {
 public:
  void add(const DrawItem& item) { items_.push_back(item); }
  void clear() { items_.clear(); }
  const std::vector<DrawItem>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  bool operator==(const DrawList&) const = default;

 private:
  std::vector<DrawItem> items_;
};

// The content-space corners of an item's box, clockwise from top-left.
struct Quad {
  Point corners[4];
};
Quad contentQuad(const DrawItem& item);

}  // namespace vt
