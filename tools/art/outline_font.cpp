/*
 * Loads a TrueType file and turns text into filled outlines through stb_truetype. The constructor
 * reads and checks the font once, and the const methods then work from that. `text` lays glyphs
 * along a baseline, while `centred` and `fitted` take its path and move or scale it by the bounds
 * of its ink.
 */
#include "outline_font.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vt::art {

OutlineFont::OutlineFont(const std::string& file) : info_(std::make_unique<stbtt_fontinfo>()) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open font " + file);
  // stb_truetype keeps a pointer into this buffer instead of copying it, so the bytes must stay
  // unchanged for as long as info_ is used.
  bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!stbtt_InitFont(info_.get(), bytes_.data(), stbtt_GetFontOffsetForIndex(bytes_.data(), 0))) {
    throw std::runtime_error("cannot read font " + file);
  }
}

// Defined here because the header only forward-declares stbtt_fontinfo, and unique_ptr needs the
// full type to delete it.
OutlineFont::~OutlineFont() = default;

Path OutlineFont::text(std::string_view text, double size) const {
  const double scale = stbtt_ScaleForMappingEmToPixels(info_.get(), float(size));
  Path out;
  double pen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // One byte is one code point, so text is read as Latin-1. The cast keeps bytes above 127 from
    // turning negative.
    const int cp = static_cast<unsigned char>(text[i]);
    stbtt_vertex* verts = nullptr;
    const int count = stbtt_GetCodepointShape(info_.get(), cp, &verts);
    Path glyph;
    // Font units grow upwards and paths downwards, hence the minus on y.
    auto at = [&](double x, double y) { return Vec2{pen + x * scale, -y * scale}; };
    for (int k = 0; k < count; ++k) {
      const stbtt_vertex& v = verts[k];
      switch (v.type) {
        case STBTT_vmove:
          glyph.moveTo(at(v.x, v.y));
          break;
        case STBTT_vline:
          glyph.lineTo(at(v.x, v.y));
          break;
        case STBTT_vcurve:
          glyph.quadTo(at(v.cx, v.cy), at(v.x, v.y));
          break;
        case STBTT_vcubic:
          glyph.cubicTo(at(v.cx, v.cy), at(v.cx1, v.cy1), at(v.x, v.y));
          break;
        default:
          break;
      }
    }
    // moveTo closes the contour before it, but the last one needs this call, as `add` copies
    // closed contours only.
    glyph.close();
    stbtt_FreeShape(info_.get(), verts);
    out.add(glyph);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(info_.get(), cp, &advance, &bearing);
    pen += advance * scale;
    if (i + 1 < text.size()) {
      pen +=
          stbtt_GetCodepointKernAdvance(info_.get(), cp, static_cast<unsigned char>(text[i + 1])) *
          scale;
    }
  }
  return out;
}

Path OutlineFont::centred(std::string_view t, double size, double cx, double cy) const {
  const Path p = text(t, size);
  const Path::Bounds b = p.bounds();
  return p.transformed(Affine::translate(cx - (b.x0 + b.x1) / 2, cy - (b.y0 + b.y1) / 2));
}

Path OutlineFont::fitted(std::string_view t, double height, double maxWidth, double cx,
                         double cy) const {
  const Path p = text(t, 100);
  const Path::Bounds b = p.bounds();
  // An outline 200 wide and 50 high with height 25 gets s = 0.5 and a width of 100. If maxWidth is
  // 80, s drops to 0.4 and the height to 20. The text must have ink to divide by.
  double s = height / b.height();
  if (b.width() * s > maxWidth) s = maxWidth / b.width();
  return p.transformed(Affine::translate(cx, cy)
                           .after(Affine::scaling(s, s))
                           .after(Affine::translate(-(b.x0 + b.x1) / 2, -(b.y0 + b.y1) / 2)));
}

}  // namespace vt::art
