#include "engine/sdl/additive_blit.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vt::sdl {
namespace {

// What one picture pixel adds, in the target's channel layout with no alpha.
std::uint32_t contribution(std::uint32_t pixel, SDL_Color tint) {
  std::uint32_t a = (pixel >> 24) * tint.a / 255;
  if (a == 0) return 0;
  std::uint32_t r = (pixel >> 16 & 0xFF) * tint.r / 255;
  std::uint32_t g = (pixel >> 8 & 0xFF) * tint.g / 255;
  std::uint32_t b = (pixel & 0xFF) * tint.b / 255;
  if (a < 255) {
    r = r * a / 255;
    g = g * a / 255;
    b = b * a / 255;
  }
  return r << 16 | g << 8 | b;
}

void addRow(std::uint32_t* target, const std::uint32_t* add, int count) {
  int i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= count; i += 4) {
    auto* at = reinterpret_cast<__m128i*>(target + i);
    const __m128i sum = _mm_adds_epu8(_mm_loadu_si128(at),
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(add + i)));
    _mm_storeu_si128(at, sum);
  }
#endif
  for (; i < count; ++i) {
    const std::uint32_t below = target[i];
    const std::uint32_t more = add[i];
    std::uint32_t out = below & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
      const std::uint32_t sum = (below >> shift & 0xFF) + (more >> shift & 0xFF);
      out |= std::min<std::uint32_t>(sum, 255) << shift;
    }
    target[i] = out;
  }
}

// The picture pixel that target pixel `offset` of a run `to` long samples, of `from`: the one
// under the middle of the target pixel, in SDL's 16.16 fixed point steps.
struct Sampling {
  Sampling(int from, int to)
      : step((static_cast<std::uint64_t>(from) << 16) / static_cast<std::uint64_t>(to)),
        last(from - 1) {}
  int operator()(int offset) const {
    const auto at = static_cast<int>((static_cast<std::uint64_t>(offset) * step + step / 2) >> 16);
    return std::min(at, last);
  }
  std::uint64_t step;
  int last;
};

}  // namespace

void addPicture(ConstPixelArea picture, SDL_Color tint, const SDL_Rect& at, const SDL_Rect& clip,
                PixelArea target, std::vector<std::uint32_t>& scratch) {
  if (tint.a == 0 || at.w <= 0 || at.h <= 0 || picture.width <= 0 || picture.height <= 0) return;
  const int left = std::max({at.x, clip.x, 0});
  const int top = std::max({at.y, clip.y, 0});
  const int right = std::min({at.x + at.w, clip.x + clip.w, target.width});
  const int bottom = std::min({at.y + at.h, clip.y + clip.h, target.height});
  if (right <= left || bottom <= top) return;
  const int columns = right - left;
  const Sampling across(picture.width, at.w);
  const Sampling down(picture.height, at.h);
  const int firstColumn = across(left - at.x);
  const int lastColumn = across(right - 1 - at.x);
  // Upscaled, each picture pixel is worked out once and copied to the target pixels it covers;
  // downscaled, only the sampled ones are worked out.
  const int span = lastColumn + 1 - firstColumn;
  const bool perPicturePixel = span <= columns;
  // The row to add, the picture column each target column samples, and for an upscaled picture
  // the worked-out pixels of its row.
  scratch.resize(2 * static_cast<std::size_t>(columns) + (perPicturePixel ? span : 0));
  std::uint32_t* row = scratch.data();
  std::uint32_t* sampled = row + columns;
  std::uint32_t* pictureRow = sampled + columns;
  for (int x = 0; x < columns; ++x) {
    sampled[x] = static_cast<std::uint32_t>(across(left - at.x + x) - firstColumn);
  }
  int rowMade = -1;
  bool rowEmpty = true;
  for (int y = top; y < bottom; ++y) {
    const int sourceY = down(y - at.y);
    if (sourceY != rowMade) {
      rowMade = sourceY;
      const std::uint32_t* source =
          picture.pixels + static_cast<std::ptrdiff_t>(sourceY) * picture.pitch + firstColumn;
      std::uint32_t any = 0;
      if (perPicturePixel) {
        for (int i = 0; i < span; ++i) any |= pictureRow[i] = contribution(source[i], tint);
        if (any != 0) {
          for (int x = 0; x < columns; ++x) row[x] = pictureRow[sampled[x]];
        }
      } else {
        for (int x = 0; x < columns; ++x) any |= row[x] = contribution(source[sampled[x]], tint);
      }
      rowEmpty = any == 0;
    }
    if (rowEmpty) continue;
    addRow(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + left, row, columns);
  }
}

}  // namespace vt::sdl
