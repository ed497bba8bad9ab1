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

// Works out `count` picture pixels in place; returns all their contributions or'd together.
std::uint32_t contributions(std::uint32_t* pixels, int count, SDL_Color tint) {
  std::uint32_t any = 0;
  int i = 0;
#if defined(__SSE2__)
  // Two pixels' channels a 16-bit lane each; v / 255 rounded down is ((v + 1) * 257) >> 16 for
  // every product of two bytes.
  const __m128i zero = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi16(1);
  const __m128i by257 = _mm_set1_epi16(257);
  const __m128i mod =
      _mm_setr_epi16(tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r, tint.a);
  const __m128i noAlpha = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
  const auto twoPixels = [&](__m128i channels) {
    const __m128i tinted =
        _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(channels, mod), one), by257);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, _MM_SHUFFLE(3, 3, 3, 3)),
                                              _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i lit = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(tinted, alpha), one), by257);
    return _mm_and_si128(lit, noAlpha);
  };
  __m128i seen = zero;
  for (; i + 4 <= count; i += 4) {
    auto* at = reinterpret_cast<__m128i*>(pixels + i);
    const __m128i four = _mm_loadu_si128(at);
    const __m128i out = _mm_packus_epi16(twoPixels(_mm_unpacklo_epi8(four, zero)),
                                         twoPixels(_mm_unpackhi_epi8(four, zero)));
    seen = _mm_or_si128(seen, out);
    _mm_storeu_si128(at, out);
  }
  any = _mm_movemask_epi8(_mm_cmpeq_epi8(seen, zero)) == 0xFFFF ? 0 : 1;
#endif
  for (; i < count; ++i) any |= pixels[i] = contribution(pixels[i], tint);
  return any;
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
      if (perPicturePixel) {
        std::copy(source, source + span, pictureRow);
        rowEmpty = contributions(pictureRow, span, tint) == 0;
        if (!rowEmpty) {
          for (int x = 0; x < columns; ++x) row[x] = pictureRow[sampled[x]];
        }
      } else {
        for (int x = 0; x < columns; ++x) row[x] = source[sampled[x]];
        rowEmpty = contributions(row, columns, tint) == 0;
      }
    }
    if (rowEmpty) continue;
    addRow(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + left, row, columns);
  }
}

}  // namespace vt::sdl
