#pragma once
// Draws the engine's draw list with an SDL renderer: the whole target is cleared to black (the
// letter-box bars), or to the colour of a first item that covers it all, then each item is drawn
// in order, mapped from content units to pixels.
// Shapes are filled as runs of pixels, curved ones with anti-aliased edges; upright pictures take
// SDL's copy (with a software renderer, additive ones are added into its surface directly), turned
// and sheared ones are drawn as two triangles. The caller presents the frame, so it can be read
// back first. A frame that would look exactly like the one drawn last (the same items, mapping and
// target size) is not drawn again, and reports that there is nothing new to present.

#include <SDL.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform.h"
#include "engine/sdl/scanline_fill.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sdl_pictures.h"
#include "engine/sdl/shape_cache.h"

namespace vt::sdl {

struct SdlRendererOptions {
  // Leave out frames that look exactly like the last one drawn.
  bool skipUnchangedFrames = true;
  // Draw rounded boxes and ellipses that stay the same from pictures made once (ShapeCache),
  // and, with a software renderer, pictures drawn at another size from copies made at that size.
  bool cacheShapes = true;
  // Draw additive and screen pictures upright into a software renderer's surface with our own
  // blending, which reads only the pixels that show.
  bool blendAdditiveDirectly = true;
};

class SdlRenderer : public Renderer {
 public:
  // `surface` is the one a software renderer draws into, when known.
  SdlRenderer(SDL_Renderer& renderer, const SdlPictures& pictures, SdlRendererOptions options = {},
              SDL_Surface* surface = nullptr);

  void render(const DrawList& list, const ContentMapping& mapping) override;
  void setOptions(SdlRendererOptions options) { options_ = options; }
  // True once after each frame drawn: it has a new frame to present.
  bool takeNewFrame() { return std::exchange(newFrame_, false); }
  // Whether the target holds a frame drawn since the last takeNewFrame().
  bool hasNewFrame() const { return newFrame_; }
  // The next frame is drawn even when it looks like the last (the window was uncovered, resized
  // or lost its contents).
  void redrawNextFrame() { stale_ = true; }
  // The renderer's pictures are gone (its device was reset): the cached shapes are made again.
  void picturesLost() {
    picturesLost_ = true;
    stale_ = true;
  }
  const ShapeCache& shapeCache() const { return shapes_; }
  const ScaledPictureCache& scaledPictureCache() const { return scaled_; }
  // Pictures held as pixels for drawing directly.
  std::size_t picturesReadBack() const { return picturePixels_.size(); }
  // Draws the last frame again, for a target whose contents went with its presentation.
  void redrawLast();
  // Halos as a soft radial glow with a bright lens, sunbeams as a glow with turning rays.
  bool supportsFillEffects() const override { return true; }

 private:
  void draw(const DrawList& list, const ContentMapping& mapping);
  void drawShape(const DrawItem& item, const ContentMapping& mapping);
  // Draws the shape from its cached picture, made now if it was seen before; false when it is
  // to be drawn directly.
  bool drawCachedShape(const DrawItem& item, const ContentMapping& mapping);
  // The picture's `source` (all of it when null) copied as it is, alpha and all, onto a new
  // picture of `width` x `height`; the picture is left to blend as `blend`.
  TexturePtr copyAsIs(SDL_Texture* texture, const SDL_Rect* source, int width, int height,
                      BlendMode blend);
  // The picture's `source` made at the size of `at` once it is drawn so again, for a renderer
  // that scales pixel by pixel on the processor; null when it is to be drawn directly.
  SDL_Texture* scaledPicture(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& source,
                             const SDL_Rect& at);
  // Adds the tinted picture's `source` scaled to `at` straight into the surface; false when it
  // is to be drawn by SDL.
  bool addDirectly(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& source,
                   const SDL_Rect& at, SDL_Color tint);
  // The picture's pixels (straight-alpha ARGB), read back once; null when they cannot be.
  const std::vector<std::uint32_t>* picturePixels(TextureId id, SDL_Texture* texture, int width,
                                                  int height);
  // The shape's fill and outline as a picture of `place` (window pixels).
  TexturePtr shapePicture(const DrawItem& item, const ContentMapping& mapping, SDL_Rect& place);
  // Covers the shape's filled area (outline false) or its outline into runs_ and edge_, in an
  // area of `columns` x `rows` pixels whose top-left is the window pixel `origin`. False when
  // that part of the shape is not drawn.
  bool coverShape(const DrawItem& item, const ContentMapping& mapping, bool outline, Point origin,
                  int columns, int rows);
  void drawTexture(const DrawItem& item, const ContentMapping& mapping);
  void drawEffect(const DrawItem& item, const ContentMapping& mapping);
  SDL_Texture* effectTexture(FillEffect effect);
  // Whether the item is a sharp, opaque, upright box over every pixel of the target.
  bool coversTarget(const DrawItem& item, const ContentMapping& mapping) const;
  // False when the clip leaves nothing to draw.
  bool applyClip(const DrawItem& item, const ContentMapping& mapping);
  void setDrawColour(SDL_Color colour, BlendMode blend);
  // The shape's outline in pixels: the box with rounded corners, or the ellipse in it.
  void outline(const DrawItem& item, const ContentMapping& mapping, bool ellipse, const Box& box,
               double radius, Point origin, std::vector<Point>& out) const;
  // Fills runs_ in the colour and blends edge_ over what is below by each pixel's share.
  void fillRuns(SDL_Color colour, BlendMode blend);

  SDL_Renderer& renderer_;
  const SdlPictures& pictures_;
  SdlRendererOptions options_;
  // The frame drawn last, to tell whether the next one changes anything.
  DrawList last_;
  ContentMapping lastMapping_;
  // Set from SDL's event watch, which may run on another thread.
  std::atomic<bool> stale_ = true;
  std::atomic<bool> picturesLost_ = false;
  bool newFrame_ = false;
  ShapeCache shapes_;
  ScaledPictureCache scaled_;
  bool software_ = false;    // the renderer draws with the processor
  std::uint64_t frame_ = 0;  // frames drawn
  int columns_ = 0;          // the target's size in pixels
  int rows_ = 0;
  SDL_Surface* surface_ = nullptr;  // what a software renderer draws into, when known
  // Pictures read back for drawing directly, by when they were last used.
  struct PicturePixels {
    std::vector<std::uint32_t> pixels;  // empty when they could not be read
    std::uint64_t lastFrame = 0;
  };
  std::unordered_map<TextureId, PicturePixels> picturePixels_;
  std::vector<std::uint32_t> blendRow_;
  // Reused from item to item so that a frame allocates nothing once warmed up.
  std::vector<Point> polygon_;
  std::vector<Point> hole_;
  std::vector<PixelRun> runs_;
  std::vector<SDL_Rect> rects_;
  std::vector<PixelCover> edge_;
  static constexpr std::size_t kCoverLevels = 33;
  std::array<std::vector<SDL_Point>, kCoverLevels> levels_;
  // The fill effects' pictures, made on first use.
  TexturePtr halo_;
  TexturePtr sunbeams_;
};

}  // namespace vt::sdl
