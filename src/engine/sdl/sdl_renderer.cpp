#include "engine/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/shape_outline.h"

namespace vt::sdl {
namespace {

Uint8 channel(double value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

SDL_Color toSdl(const Rgba& color) {
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// Screen has no SDL blend mode that the software renderer supports; additive light looks alike
// for the glows and sparkles that use it.
SDL_BlendMode toSdl(BlendMode blend) {
  return blend == BlendMode::Normal ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
}

bool upright(const Affine& t) {
  return t.b == 0 && t.c == 0;
}

SDL_FPoint toPixels(const DrawItem& item, const ContentMapping& mapping, Point local) {
  const Point window = mapping.toWindow(item.transform.apply(local));
  return {static_cast<float>(window.x), static_cast<float>(window.y)};
}

// The item's box in pixels with a positive size, and whether it is mirrored on each axis.
struct PixelBox {
  SDL_FRect rect;
  bool flipX;
  bool flipY;
};

PixelBox uprightBox(const DrawItem& item, const ContentMapping& mapping, const Box& box) {
  const SDL_FPoint a = toPixels(item, mapping, {box.x, box.y});
  const SDL_FPoint b = toPixels(item, mapping, {box.x + box.width, box.y + box.height});
  return {{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)},
          b.x < a.x,
          b.y < a.y};
}

// How many pixels one local unit spans on screen, on average over both axes.
double pixelsPerUnit(const DrawItem& item, const ContentMapping& mapping) {
  const Affine& t = item.transform;
  return std::sqrt(std::abs(t.a * t.d - t.b * t.c)) * mapping.scale;
}

Box grown(const Box& box, double by) {
  return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& renderer, const SdlPictures& pictures)
    : renderer_(renderer), pictures_(pictures) {}

void SdlRenderer::render(const DrawList& list, const ContentMapping& mapping) {
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  SDL_RenderClear(&renderer_);
  for (const DrawItem& item : list.items()) {
    if (!applyClip(item, mapping)) continue;
    if (item.kind == DrawKind::Texture) {
      drawTexture(item, mapping);
    } else {
      drawShape(item, mapping);
    }
  }
  SDL_RenderSetClipRect(&renderer_, nullptr);
}

bool SdlRenderer::applyClip(const DrawItem& item, const ContentMapping& mapping) {
  if (!item.clip) {
    SDL_RenderSetClipRect(&renderer_, nullptr);
    return true;
  }
  const Point a = mapping.toWindow({item.clip->x, item.clip->y});
  const Point b =
      mapping.toWindow({item.clip->x + item.clip->width, item.clip->y + item.clip->height});
  const int left = static_cast<int>(std::floor(a.x));
  const int top = static_cast<int>(std::floor(a.y));
  const SDL_Rect rect{left, top, static_cast<int>(std::ceil(b.x)) - left,
                      static_cast<int>(std::ceil(b.y)) - top};
  if (rect.w <= 0 || rect.h <= 0) return false;
  SDL_RenderSetClipRect(&renderer_, &rect);
  return true;
}

void SdlRenderer::drawShape(const DrawItem& item, const ContentMapping& mapping) {
  const bool ellipse = item.kind == DrawKind::Circle;
  SDL_SetRenderDrawBlendMode(&renderer_, toSdl(item.blend));
  if (item.fill.a > 0) {
    const SDL_Color fill = toSdl(item.fill);
    if (!ellipse && item.cornerRadius <= 0 && upright(item.transform)) {
      const PixelBox box = uprightBox(item, mapping, item.box);
      SDL_SetRenderDrawColor(&renderer_, fill.r, fill.g, fill.b, fill.a);
      SDL_RenderFillRectF(&renderer_, &box.rect);
    } else {
      fillFan(item, mapping, ellipse, item.box, item.cornerRadius, fill);
    }
  }
  if (item.stroke.a > 0 && item.strokeWidth > 0)
    fillRing(item, mapping, ellipse, toSdl(item.stroke));
}

void SdlRenderer::pushOutline(const DrawItem& item, const ContentMapping& mapping, bool ellipse,
                              const Box& box, double radius, int segments, SDL_Color color) {
  const std::vector<OutlinePoint> outline =
      ellipse ? ellipseOutline(box.x, box.y, box.width, box.height, segments)
              : roundedRectOutline(box.x, box.y, box.width, box.height, radius, segments);
  for (const OutlinePoint& p : outline) {
    vertices_.push_back({toPixels(item, mapping, {p.x, p.y}), color, {0, 0}});
  }
}

void SdlRenderer::fillFan(const DrawItem& item, const ContentMapping& mapping, bool ellipse,
                          const Box& box, double radius, SDL_Color color) {
  const double curve = ellipse ? std::max(box.width, box.height) / 2 : radius;
  const int segments = arcSegments(curve * pixelsPerUnit(item, mapping));
  vertices_.clear();
  indices_.clear();
  vertices_.push_back(
      {toPixels(item, mapping, {box.x + box.width / 2, box.y + box.height / 2}), color, {0, 0}});
  pushOutline(item, mapping, ellipse, box, radius, segments, color);
  const int outline = static_cast<int>(vertices_.size()) - 1;
  for (int i = 0; i < outline; ++i) {
    indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % outline});
  }
  SDL_RenderGeometry(&renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

// The outline is centred on the edge of the box: half the width outside, half inside.
void SdlRenderer::fillRing(const DrawItem& item, const ContentMapping& mapping, bool ellipse,
                           SDL_Color color) {
  const double half = item.strokeWidth / 2;
  const Box outer = grown(item.box, half);
  const Box inner = grown(item.box, -half);
  const double outerRadius = ellipse ? 0 : item.cornerRadius + half;
  if (inner.width <= 0 || inner.height <= 0) {
    fillFan(item, mapping, ellipse, outer, outerRadius, color);
    return;
  }
  const double curve = ellipse ? std::max(outer.width, outer.height) / 2 : outerRadius;
  const int segments = arcSegments(curve * pixelsPerUnit(item, mapping));
  vertices_.clear();
  indices_.clear();
  pushOutline(item, mapping, ellipse, outer, outerRadius, segments, color);
  const int count = static_cast<int>(vertices_.size());
  pushOutline(item, mapping, ellipse, inner, std::max(0.0, item.cornerRadius - half), segments,
              color);
  for (int i = 0; i < count; ++i) {
    const int next = (i + 1) % count;
    indices_.insert(indices_.end(), {i, next, count + i, next, count + next, count + i});
  }
  SDL_RenderGeometry(&renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

void SdlRenderer::drawTexture(const DrawItem& item, const ContentMapping& mapping) {
  SDL_Texture* texture = pictures_.texture(item.texture);
  if (texture == nullptr || item.fill.a <= 0) return;
  const SDL_Color tint = toSdl(item.fill);
  SDL_SetTextureBlendMode(texture, toSdl(item.blend));
  if (upright(item.transform)) {
    const PixelBox box = uprightBox(item, mapping, item.box);
    const SDL_Rect source{static_cast<int>(std::lround(item.source.x)),
                          static_cast<int>(std::lround(item.source.y)),
                          static_cast<int>(std::lround(item.source.width)),
                          static_cast<int>(std::lround(item.source.height))};
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const int flip = (box.flipX ? SDL_FLIP_HORIZONTAL : 0) | (box.flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0) {
      SDL_RenderCopyF(&renderer_, texture, &source, &box.rect);
    } else {
      SDL_RenderCopyExF(&renderer_, texture, &source, &box.rect, 0, nullptr,
                        static_cast<SDL_RendererFlip>(flip));
    }
    return;
  }
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  if (width <= 0 || height <= 0) return;
  const Box& s = item.source;
  const float u0 = static_cast<float>(s.x / width);
  const float v0 = static_cast<float>(s.y / height);
  const float u1 = static_cast<float>((s.x + s.width) / width);
  const float v1 = static_cast<float>((s.y + s.height) / height);
  const Box& b = item.box;
  const SDL_Vertex corners[4] = {
      {toPixels(item, mapping, {b.x, b.y}), tint, {u0, v0}},
      {toPixels(item, mapping, {b.x + b.width, b.y}), tint, {u1, v0}},
      {toPixels(item, mapping, {b.x + b.width, b.y + b.height}), tint, {u1, v1}},
      {toPixels(item, mapping, {b.x, b.y + b.height}), tint, {u0, v1}},
  };
  const int quad[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(&renderer_, texture, corners, 4, quad, 6);
}

}  // namespace vt::sdl
