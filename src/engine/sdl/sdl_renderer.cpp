#include "engine/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/additive_blit.h"
#include "engine/sdl/shape_outline.h"

namespace vt::sdl {
namespace {

const double kPi = std::acos(-1.0);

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

// No turn or shear, or one too small to move a pixel (a half turn leaves rounding behind).
bool upright(const Affine& t) {
  constexpr double kTiny = 1e-9;
  return std::abs(t.b) < kTiny && std::abs(t.c) < kTiny;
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

SdlRenderer::SdlRenderer(SDL_Renderer& renderer, const SdlPictures& pictures,
                         SdlRendererOptions options, SDL_Surface* surface)
    : renderer_(renderer), pictures_(pictures), options_(options), surface_(surface) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void SdlRenderer::render(const DrawList& list, const ContentMapping& mapping) {
  int columns = 0;
  int rows = 0;
  SDL_GetRendererOutputSize(&renderer_, &columns, &rows);
  if (options_.skipUnchangedFrames && !stale_ && columns == columns_ && rows == rows_ &&
      mapping == lastMapping_ && list == last_) {
    return;
  }
  draw(list, mapping);
  last_ = list;
  lastMapping_ = mapping;
  stale_ = false;
}

void SdlRenderer::redrawLast() {
  draw(last_, lastMapping_);
}

void SdlRenderer::draw(const DrawList& list, const ContentMapping& mapping) {
  SDL_GetRendererOutputSize(&renderer_, &columns_, &rows_);
  newFrame_ = true;
  if (picturesLost_.exchange(false)) {
    shapes_.clear();
    scaled_.clear();
    picturePixels_.clear();
  }
  ++frame_;
  SDL_RenderSetClipRect(&renderer_, nullptr);
  // A backdrop that covers the whole target in one colour is laid by the clear itself, which
  // costs far less than filling every pixel again (on Mesa's software GL, a shaded quad).
  const std::vector<DrawItem>& items = list.items();
  const bool backdrop = !items.empty() && coversTarget(items.front(), mapping);
  const SDL_Color clear = backdrop ? toSdl(items.front().fill) : SDL_Color{0, 0, 0, 255};
  SDL_SetRenderDrawColor(&renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(&renderer_);
  for (std::size_t i = backdrop ? 1 : 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (!applyClip(item, mapping)) continue;
    if (item.kind == DrawKind::Texture) {
      drawTexture(item, mapping);
    } else if (item.kind == DrawKind::Circle && item.effect != FillEffect::None) {
      drawEffect(item, mapping);
    } else {
      drawShape(item, mapping);
    }
  }
  SDL_RenderSetClipRect(&renderer_, nullptr);
  if (frame_ % 30 == 0 || shapes_.bytes() > ShapeCache::kBudgetBytes) shapes_.trim(frame_);
  if (frame_ % 30 == 0 || scaled_.bytes() > ScaledPictureCache::kBudgetBytes) {
    scaled_.trim(frame_);
  }
  if (frame_ % 30 == 0) {
    std::erase_if(picturePixels_, [&](const auto& entry) {
      return entry.second.lastFrame + ScaledPictureCache::kKeepFrames < frame_;
    });
  }
}

bool SdlRenderer::coversTarget(const DrawItem& item, const ContentMapping& mapping) const {
  if (item.kind != DrawKind::Rect || item.cornerRadius > 0 || item.blend != BlendMode::Normal ||
      toSdl(item.fill).a != 255 || (item.stroke.a > 0 && item.strokeWidth > 0) || item.clip ||
      !upright(item.transform)) {
    return false;
  }
  // Every pixel's centre inside the box, as a direct fill would take it.
  const PixelBox box = uprightBox(item, mapping, item.box);
  return box.rect.x <= 0.5f && box.rect.y <= 0.5f && box.rect.x + box.rect.w >= columns_ - 0.5f &&
         box.rect.y + box.rect.h >= rows_ - 0.5f;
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

void SdlRenderer::setDrawColour(SDL_Color colour, BlendMode blend) {
  // An opaque colour drawn normally covers what is below: no blending needed, which is faster.
  const bool opaque = blend == BlendMode::Normal && colour.a == 255;
  SDL_SetRenderDrawBlendMode(&renderer_, opaque ? SDL_BLENDMODE_NONE : toSdl(blend));
  SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, colour.a);
}

bool SdlRenderer::coverShape(const DrawItem& item, const ContentMapping& mapping, bool stroke,
                             Point origin, int columns, int rows) {
  const bool ellipse = item.kind == DrawKind::Circle;
  // Curved outlines are anti-aliased; a sharp box keeps whole-pixel edges.
  const bool smooth = ellipse || item.cornerRadius > 0;
  runs_.clear();
  edge_.clear();
  if (!stroke) {
    if (item.fill.a <= 0) return false;
    outline(item, mapping, ellipse, item.box, item.cornerRadius, origin, polygon_);
    if (smooth) {
      convexCoverage(polygon_, columns, rows, runs_, edge_);
    } else {
      convexRuns(polygon_, columns, rows, runs_);
    }
    return true;
  }
  if (item.stroke.a <= 0 || item.strokeWidth <= 0) return false;
  // The outline is centred on the edge of the box: half the width outside, half inside.
  const double half = item.strokeWidth / 2;
  const Box inner = grown(item.box, -half);
  // A sharp box keeps sharp outer corners; a rounded one grows its radius with the outline.
  const double outerRadius = item.cornerRadius > 0 ? item.cornerRadius + half : 0;
  outline(item, mapping, ellipse, grown(item.box, half), outerRadius, origin, polygon_);
  if (inner.width <= 0 || inner.height <= 0) {
    if (smooth) {
      convexCoverage(polygon_, columns, rows, runs_, edge_);
    } else {
      convexRuns(polygon_, columns, rows, runs_);
    }
    return true;
  }
  outline(item, mapping, ellipse, inner, std::max(0.0, item.cornerRadius - half), origin, hole_);
  if (smooth) {
    ringCoverage(polygon_, hole_, columns, rows, runs_, edge_);
  } else {
    ringRuns(polygon_, hole_, columns, rows, runs_);
  }
  return true;
}

void SdlRenderer::drawShape(const DrawItem& item, const ContentMapping& mapping) {
  if (drawCachedShape(item, mapping)) return;
  if (coverShape(item, mapping, false, {0, 0}, columns_, rows_)) {
    fillRuns(toSdl(item.fill), item.blend);
  }
  if (coverShape(item, mapping, true, {0, 0}, columns_, rows_)) {
    fillRuns(toSdl(item.stroke), item.blend);
  }
}

bool SdlRenderer::drawCachedShape(const DrawItem& item, const ContentMapping& mapping) {
  // Only curved shapes cost enough to draw to be worth a picture, and only normally blended
  // ones come out the same from one.
  const bool curved = item.kind == DrawKind::Circle || item.cornerRadius > 0;
  if (!options_.cacheShapes || !curved || item.blend != BlendMode::Normal) return false;
  const bool stroked = item.stroke.a > 0 && item.strokeWidth > 0;
  const Point corner = mapping.toWindow(item.transform.apply({item.box.x, item.box.y}));
  const Point whole{std::floor(corner.x), std::floor(corner.y)};
  const Affine& t = item.transform;
  const double s = mapping.scale;
  ShapeKey key{item.kind,
               item.box.width,
               item.box.height,
               item.cornerRadius,
               stroked ? item.strokeWidth : 0,
               item.fill.a > 0 ? item.fill : Rgba{0, 0, 0, 0},
               stroked ? item.stroke : Rgba{0, 0, 0, 0},
               {t.a * s, t.b * s, t.c * s, t.d * s, corner.x - whole.x, corner.y - whole.y}};
  bool seenBefore = false;
  CachedPicture& entry = shapes_.use(key, frame_, seenBefore);
  if (!entry.texture) {
    if (!seenBefore) return false;
    entry.texture = shapePicture(item, mapping, entry.place);
    if (!entry.texture) return false;
    entry.place.x -= static_cast<int>(whole.x);
    entry.place.y -= static_cast<int>(whole.y);
    shapes_.madePicture(entry, static_cast<std::size_t>(entry.place.w) * entry.place.h * 4);
  }
  const SDL_Rect at{static_cast<int>(whole.x) + entry.place.x,
                    static_cast<int>(whole.y) + entry.place.y, entry.place.w, entry.place.h};
  SDL_RenderCopy(&renderer_, entry.texture.get(), nullptr, &at);
  return true;
}

TexturePtr SdlRenderer::copyAsIs(SDL_Texture* texture, const SDL_Rect* source, int width,
                                 int height, BlendMode blend) {
  TexturePtr copy(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    width, height));
  if (!copy) return nullptr;
  SDL_SetRenderTarget(&renderer_, copy.get());
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
  SDL_RenderClear(&renderer_);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderCopy(&renderer_, texture, source, nullptr);
  SDL_SetTextureBlendMode(texture, toSdl(blend));
  SDL_SetRenderTarget(&renderer_, nullptr);
  return copy;
}

SDL_Texture* SdlRenderer::scaledPicture(const DrawItem& item, SDL_Texture* texture,
                                        const SDL_Rect& source, const SDL_Rect& at) {
  if (!software_ || !options_.cacheShapes || at.w <= 0 || at.h <= 0) return nullptr;
  if (at.w == source.w && at.h == source.h) return nullptr;  // drawn unscaled anyway
  const ScaledKey key{item.texture, source.x, source.y, source.w, source.h, at.w, at.h};
  bool seenBefore = false;
  CachedPicture& entry = scaled_.use(key, frame_, seenBefore);
  if (entry.texture || !seenBefore) return entry.texture.get();
  const std::size_t bytes = static_cast<std::size_t>(at.w) * at.h * 4;
  if (bytes > ScaledPictureCache::kBudgetBytes / 4) return nullptr;
  // Scaled the way a direct draw scales it.
  TexturePtr scaled = copyAsIs(texture, &source, at.w, at.h, item.blend);
  if (!scaled) return nullptr;
  entry.texture = std::move(scaled);
  scaled_.madePicture(entry, bytes);
  return entry.texture.get();
}

const std::vector<std::uint32_t>* SdlRenderer::picturePixels(TextureId id, SDL_Texture* texture,
                                                             int width, int height) {
  auto [found, added] = picturePixels_.try_emplace(id);
  PicturePixels& entry = found->second;
  entry.lastFrame = frame_;
  if (!added) return entry.pixels.empty() ? nullptr : &entry.pixels;
  if (width > SdlPictures::kLargestTrimmed || height > SdlPictures::kLargestTrimmed) return nullptr;
  // Copied onto a picture of its own, which can be read back.
  const TexturePtr copy = copyAsIs(texture, nullptr, width, height, BlendMode::Add);
  if (!copy) return nullptr;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  SDL_SetRenderTarget(&renderer_, copy.get());
  const bool read = SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                         pixels.data(), width * 4) == 0;
  SDL_SetRenderTarget(&renderer_, nullptr);
  if (!read) return nullptr;
  entry.pixels = std::move(pixels);
  return &entry.pixels;
}

bool SdlRenderer::addDirectly(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& source,
                              const SDL_Rect& at, SDL_Color tint) {
  if (!software_ || surface_ == nullptr || !options_.blendAdditiveDirectly ||
      SDL_GetRenderTarget(&renderer_) != nullptr || surface_->format->BytesPerPixel != 4 ||
      surface_->format->Rmask != 0xFF0000 || surface_->format->Gmask != 0xFF00 ||
      surface_->format->Bmask != 0xFF) {
    return false;
  }
  int width = 0;
  int height = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return false;
  if (source.x < 0 || source.y < 0 || source.w <= 0 || source.h <= 0 ||
      source.x + source.w > width || source.y + source.h > height) {
    return false;
  }
  const std::vector<std::uint32_t>* pixels = picturePixels(item.texture, texture, width, height);
  if (pixels == nullptr) return false;
  // What SDL has queued goes down first, so that this lands over it.
  SDL_RenderFlush(&renderer_);
  SDL_Rect clip{0, 0, surface_->w, surface_->h};
  if (SDL_RenderIsClipEnabled(&renderer_)) SDL_RenderGetClipRect(&renderer_, &clip);
  if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return false;
  addPicture({pixels->data() + static_cast<std::ptrdiff_t>(source.y) * width + source.x, width,
              source.w, source.h},
             tint, at, clip,
             {static_cast<std::uint32_t*>(surface_->pixels), surface_->pitch / 4, surface_->w,
              surface_->h},
             blendRow_);
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  return true;
}

TexturePtr SdlRenderer::shapePicture(const DrawItem& item, const ContentMapping& mapping,
                                     SDL_Rect& place) {
  // The pixels the shape touches: its outline's, or its fill's, with a pixel to spare.
  const bool stroked = item.stroke.a > 0 && item.strokeWidth > 0;
  const double half = stroked ? item.strokeWidth / 2 : 0;
  const double outerRadius = item.cornerRadius > 0 ? item.cornerRadius + half : 0;
  outline(item, mapping, item.kind == DrawKind::Circle, grown(item.box, half), outerRadius, {0, 0},
          polygon_);
  if (polygon_.empty()) return nullptr;
  double left = polygon_[0].x, right = left, top = polygon_[0].y, bottom = top;
  for (const Point& p : polygon_) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  constexpr double kLargest = 4096;
  if (!(right - left < kLargest && bottom - top < kLargest)) return nullptr;
  place.x = static_cast<int>(std::floor(left)) - 1;
  place.y = static_cast<int>(std::floor(top)) - 1;
  place.w = static_cast<int>(std::ceil(right)) + 1 - place.x;
  place.h = static_cast<int>(std::ceil(bottom)) + 1 - place.y;
  if (static_cast<std::size_t>(place.w) * place.h * 4 > ShapeCache::kBudgetBytes / 4) {
    return nullptr;
  }
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, place.w, place.h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  SDL_FillRect(surface.get(), nullptr, 0);
  const Point origin{static_cast<double>(place.x), static_cast<double>(place.y)};
  const auto pixel = [&surface](int x, int y) -> Uint32& {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x];
  };
  // Each part in its colour, the edge pixels at their covered share as the direct drawing has
  // it; the outline laid over the fill as normal blending would lay it.
  const auto paint = [&](SDL_Color colour) {
    const auto put = [&](int x, int y, int alpha) {
      if (alpha <= 0) return;
      Uint32& p = pixel(x, y);
      const int below = static_cast<int>(p >> 24);
      int r = colour.r, g = colour.g, b = colour.b, a = alpha;
      if (below > 0 && alpha < 255) {
        // Weights over 255 * 255. Each channel is divided by the exact sum of the weights, not
        // by the rounded alpha, so that it never comes out above 255.
        const int rest = below * (255 - alpha);
        const int whole = alpha * 255 + rest;
        a = (whole + 127) / 255;
        const auto mix = [&](int top, int under) {
          return (top * alpha * 255 + under * rest + whole / 2) / whole;
        };
        r = mix(colour.r, static_cast<int>(p >> 16 & 0xFF));
        g = mix(colour.g, static_cast<int>(p >> 8 & 0xFF));
        b = mix(colour.b, static_cast<int>(p & 0xFF));
      }
      p = static_cast<Uint32>(a) << 24 | static_cast<Uint32>(r) << 16 |
          static_cast<Uint32>(g) << 8 | static_cast<Uint32>(b);
    };
    for (const PixelRun& run : runs_) {
      for (int x = run.x; x < run.x + run.width; ++x) put(x, run.y, colour.a);
    }
    for (const PixelCover& c : edge_) {
      const long level = std::lround(c.cover * (kCoverLevels - 1));
      put(c.x, c.y,
          static_cast<int>(
              std::lround(colour.a * static_cast<double>(level) / (kCoverLevels - 1))));
    }
  };
  if (coverShape(item, mapping, false, origin, place.w, place.h)) paint(toSdl(item.fill));
  if (coverShape(item, mapping, true, origin, place.w, place.h)) paint(toSdl(item.stroke));
  TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
  if (texture) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Always copied pixel for pixel onto whole pixels: nearest sampling gives the same pixels
    // as linear and costs a renderer that samples in software far less.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  }
  return texture;
}

// The effect's picture, made once: a white, soft-edged disc of light whose alpha carries the
// pattern. Drawn additively and tinted by the item's fill, it reads as light on what is below.
SDL_Texture* SdlRenderer::effectTexture(FillEffect effect) {
  TexturePtr& slot = effect == FillEffect::Sunbeams ? sunbeams_ : halo_;
  if (slot) return slot.get();
  constexpr int kSize = 256;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  const double pi = std::acos(-1.0);
  for (int y = 0; y < kSize; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < kSize; ++x) {
      const double dx = (x + 0.5) / kSize * 2 - 1;
      const double dy = (y + 0.5) / kSize * 2 - 1;
      const double r = std::hypot(dx, dy);
      const double fall = std::max(0.0, 1 - r);
      double a = 0;
      if (effect == FillEffect::Sunbeams) {
        // Fourteen rays, alternately long and short, fading outwards, round a bright core.
        const double angle = std::atan2(dy, dx);
        const double ray = std::pow(0.5 + 0.5 * std::cos(14 * angle), 5);
        const double longRay = 0.5 + 0.5 * std::cos(7 * angle + pi);
        a = ray * std::pow(fall, 0.8) * (0.45 + 0.35 * longRay) + std::pow(fall, 5) * 0.9;
      } else {
        // A soft glow with a flat, bright lens across its middle.
        const double lens = std::exp(-dy * dy / 0.004) * std::max(0.0, 1 - std::abs(dx) * 1.4);
        a = std::pow(fall, 2.2) * 0.75 + lens * 0.5;
      }
      row[x] = static_cast<Uint32>(std::lround(std::clamp(a, 0.0, 1.0) * 255)) << 24 | 0xFFFFFF;
    }
  }
  slot.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
  if (slot) SDL_SetTextureBlendMode(slot.get(), SDL_BLENDMODE_ADD);
  return slot.get();
}

void SdlRenderer::drawEffect(const DrawItem& item, const ContentMapping& mapping) {
  SDL_Texture* texture = effectTexture(item.effect);
  if (texture == nullptr || item.fill.a <= 0) return;
  const Box& b = item.box;
  const SDL_FPoint centre = toPixels(item, mapping, {b.x + b.width / 2, b.y + b.height / 2});
  const Affine& t = item.transform;
  const double scaleX = std::hypot(t.a, t.b) * mapping.scale;
  const double scaleY = std::hypot(t.c, t.d) * mapping.scale;
  const float w = static_cast<float>(b.width * scaleX);
  const float h = static_cast<float>(b.height * scaleY);
  const SDL_FRect rect{centre.x - w / 2, centre.y - h / 2, w, h};
  double angle = std::atan2(t.b, t.a) * 180 / std::acos(-1.0);
  if (item.effect == FillEffect::Sunbeams) angle += item.effectSeed * 4;  // the seed turns the rays
  const SDL_Color tint = toSdl(item.fill);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_RenderCopyExF(&renderer_, texture, nullptr, &rect, angle, nullptr, SDL_FLIP_NONE);
}

void SdlRenderer::outline(const DrawItem& item, const ContentMapping& mapping, bool ellipse,
                          const Box& box, double radius, Point origin,
                          std::vector<Point>& out) const {
  out.clear();
  const auto toArea = [&](Point local) {
    const Point window = mapping.toWindow(item.transform.apply(local));
    return Point{window.x - origin.x, window.y - origin.y};
  };
  if (!ellipse && radius <= 0) {
    for (const Point corner :
         {Point{box.x, box.y}, Point{box.x + box.width, box.y},
          Point{box.x + box.width, box.y + box.height}, Point{box.x, box.y + box.height}}) {
      out.push_back(toArea(corner));
    }
    return;
  }
  const double curve = ellipse ? std::max(box.width, box.height) / 2 : radius;
  const int segments = arcSegments(curve * pixelsPerUnit(item, mapping));
  const std::vector<OutlinePoint> points =
      ellipse ? ellipseOutline(box.x, box.y, box.width, box.height, segments)
              : roundedRectOutline(box.x, box.y, box.width, box.height, radius, segments);
  for (const OutlinePoint& p : points) out.push_back(toArea({p.x, p.y}));
}

void SdlRenderer::fillRuns(SDL_Color colour, BlendMode blend) {
  if (!runs_.empty()) {
    setDrawColour(colour, blend);
    rects_.clear();
    // Runs of equal extent on rows one after another make one rectangle (a box is one, a
    // ring's sides two each), so that renderers that draw each rectangle as triangles have few.
    for (const PixelRun& run : runs_) {
      const auto below = [&](const SDL_Rect& r) {
        return r.x == run.x && r.w == run.width && r.y + r.h == run.y;
      };
      const std::size_t n = rects_.size();
      if (n >= 1 && below(rects_[n - 1])) {
        ++rects_[n - 1].h;
      } else if (n >= 2 && below(rects_[n - 2])) {
        ++rects_[n - 2].h;
      } else {
        rects_.push_back({run.x, run.y, run.width, 1});
      }
    }
    SDL_RenderFillRects(&renderer_, rects_.data(), static_cast<int>(rects_.size()));
  }
  if (edge_.empty()) return;
  // Edge pixels in the colour at their covered share of its opacity, a few shares at a time.
  for (auto& level : levels_) level.clear();
  for (const PixelCover& p : edge_) {
    const auto level = static_cast<std::size_t>(std::lround(p.cover * (kCoverLevels - 1)));
    if (level > 0) levels_[level].push_back({p.x, p.y});
  }
  SDL_SetRenderDrawBlendMode(&renderer_, toSdl(blend));
  for (std::size_t level = 1; level < kCoverLevels; ++level) {
    if (levels_[level].empty()) continue;
    const double share = static_cast<double>(level) / (kCoverLevels - 1);
    SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b,
                           static_cast<Uint8>(std::lround(colour.a * share)));
    SDL_RenderDrawPoints(&renderer_, levels_[level].data(),
                         static_cast<int>(levels_[level].size()));
  }
}

void SdlRenderer::drawTexture(const DrawItem& item, const ContentMapping& mapping) {
  SDL_Texture* texture = pictures_.texture(item.texture);
  const SDL_Color tint = toSdl(item.fill);
  // So faint that its opacity rounds to nothing: nothing would be drawn.
  if (texture == nullptr || tint.a == 0) return;
  const auto pixelRect = [](const Box& r) {
    return SDL_Rect{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                    static_cast<int>(std::lround(r.width)),
                    static_cast<int>(std::lround(r.height))};
  };
  if (upright(item.transform)) {
    const PixelBox full = uprightBox(item, mapping, item.box);
    if (!full.flipX && !full.flipY) {
      // Placed on whole pixels as the software renderer places it; the whole picture, so that
      // it lands on the very pixels a direct draw would give it.
      const SDL_Rect at{static_cast<int>(full.rect.x), static_cast<int>(full.rect.y),
                        static_cast<int>(full.rect.w), static_cast<int>(full.rect.h)};
      if (item.blend != BlendMode::Normal &&
          addDirectly(item, texture, pixelRect(item.source), at, tint)) {
        return;
      }
      if (SDL_Texture* scaled = scaledPicture(item, texture, pixelRect(item.source), at)) {
        SDL_SetTextureBlendMode(scaled, toSdl(item.blend));
        SDL_SetTextureColorMod(scaled, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(scaled, tint.a);
        SDL_RenderCopy(&renderer_, scaled, nullptr, &at);
        return;
      }
    }
  }
  Box s = item.source;
  Box b = item.box;
  if (const SDL_Rect* visible = pictures_.visibleArea(item.texture)) {
    // Only the part with some opacity, the box cut down in step.
    const double left = std::max(s.x, static_cast<double>(visible->x));
    const double top = std::max(s.y, static_cast<double>(visible->y));
    const double right = std::min(s.x + s.width, static_cast<double>(visible->x + visible->w));
    const double bottom = std::min(s.y + s.height, static_cast<double>(visible->y + visible->h));
    if (right <= left || bottom <= top || s.width <= 0 || s.height <= 0) return;
    const double sx = b.width / s.width;
    const double sy = b.height / s.height;
    b = {b.x + (left - s.x) * sx, b.y + (top - s.y) * sy, (right - left) * sx, (bottom - top) * sy};
    s = {left, top, right - left, bottom - top};
  }
  SDL_SetTextureBlendMode(texture, toSdl(item.blend));
  // SDL's copies take the tint from the texture, triangles from their corners.
  const auto tintTexture = [&] {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
  };
  const SDL_Rect source = pixelRect(s);
  if (upright(item.transform)) {
    const PixelBox box = uprightBox(item, mapping, b);
    tintTexture();
    const int flip = (box.flipX ? SDL_FLIP_HORIZONTAL : 0) | (box.flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0) {
      SDL_RenderCopyF(&renderer_, texture, &source, &box.rect);
    } else {
      SDL_RenderCopyExF(&renderer_, texture, &source, &box.rect, 0, nullptr,
                        static_cast<SDL_RendererFlip>(flip));
    }
    return;
  }
  const Affine& t = item.transform;
  if (std::abs(t.a - t.d) < 1e-9 && std::abs(t.b + t.c) < 1e-9) {
    // Turned and evenly scaled, not mirrored: SDL's turned copy, far cheaper than triangles.
    const double scale = std::hypot(t.a, t.b) * mapping.scale;
    const SDL_FPoint centre = toPixels(item, mapping, {b.x + b.width / 2, b.y + b.height / 2});
    const float w = static_cast<float>(b.width * scale);
    const float h = static_cast<float>(b.height * scale);
    const SDL_FRect rect{centre.x - w / 2, centre.y - h / 2, w, h};
    tintTexture();
    SDL_RenderCopyExF(&renderer_, texture, &source, &rect, std::atan2(t.b, t.a) * 180 / kPi,
                      nullptr, SDL_FLIP_NONE);
    return;
  }
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  if (width <= 0 || height <= 0) return;
  const float u0 = static_cast<float>(s.x / width);
  const float v0 = static_cast<float>(s.y / height);
  const float u1 = static_cast<float>((s.x + s.width) / width);
  const float v1 = static_cast<float>((s.y + s.height) / height);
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
