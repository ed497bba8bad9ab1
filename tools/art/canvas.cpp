/*
 * Rasterises paths, colour functions and other pictures into a float RGBA buffer, and converts
 * that buffer to and from 8-bit rows. Pixels stay premultiplied inside Canvas, so the drawing
 * methods share one blend, new + old * (1 - new alpha), while Color and Paint use straight alpha
 * that is multiplied in just before blending. Canvas::fill turns a path into edges, sums their
 * coverage row by row, then asks Paint::at for the colour at each covered pixel's centre. The
 * order of drawing calls matters, since each one composites over what px_ already holds.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace vt::art {

namespace {

constexpr int kSubRows = 16;

// A side of a contour, stored so that y0 < y1; dir keeps the way it was drawn, 1 for down and -1
// for up, which the winding count needs.
struct Edge {
  double x0, y0, x1, y1;
  int dir;
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::invalid_argument("bad colour digit");
}

double clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}

}  // namespace

// t is not clamped here, so a value outside 0..1 runs past the end colours; Paint::at clamps
// before it calls.
Color Color::mix(const Color& other, double t) const {
  return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
          a + (other.a - a) * t};
}

Color hex(std::string_view text, double alpha) {
  if (text.size() != 7 || text[0] != '#') throw std::invalid_argument("bad colour");
  // The length check above lets this read up to index 6. Two digits make one byte: "80" gives 8 *
  // 16 + 0 = 128, then 128 / 255 = 0.502.
  auto pair = [&](int i) { return (hexDigit(text[i]) * 16 + hexDigit(text[i + 1])) / 255.0; };
  return {pair(1), pair(3), pair(5), alpha};
}

Paint Paint::linear(Color from, Vec2 p0, Color to, Vec2 p1) {
  Paint p;
  p.kind = Kind::Linear;
  p.from = from;
  p.to = to;
  p.p0 = p0;
  p.p1 = p1;
  return p;
}

Paint Paint::radial(Color from, Vec2 centre, Color to, double radius) {
  Paint p;
  p.kind = Kind::Radial;
  p.from = from;
  p.to = to;
  p.p0 = centre;
  p.radius = radius;
  return p;
}

Color Paint::at(Vec2 p) const {
  switch (kind) {
    case Kind::Solid:
      return from;
    case Kind::Linear: {
      const Vec2 d = p1 - p0;
      const double len2 = d.x * d.x + d.y * d.y;
      // Projects p onto the line from p0 to p1: with p0 (0, 0), p1 (10, 0) and p (2.5, 7), t is 25
      // / 100 = 0.25. Coinciding ends would divide by zero, so they give the `from` colour.
      const double t = len2 > 0 ? ((p.x - p0.x) * d.x + (p.y - p0.y) * d.y) / len2 : 0;
      return from.mix(to, clamp01(t));
    }
    case Kind::Radial: {
      const double t = std::hypot(p.x - p0.x, p.y - p0.y) / radius;
      return from.mix(to, clamp01(t));
    }
  }
  return from;
}

Paint Paint::transformed(const Affine& m) const {
  Paint out = *this;
  out.p0 = m.apply(p0);
  out.p1 = m.apply(p1);
  // A single factor scales the radius, so a radial paint stays a circle whatever the transform.
  out.radius = radius * m.scale();
  return out;
}

// The sizes are widened to size_t before multiplying, so a large picture does not overflow int.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), px_(size_t(width) * size_t(height) * 4, 0.0f) {}

void Canvas::fill(const Path& path, const Paint& paint, double opacity) {
  std::vector<Edge> edges;
  double top = height_, bottom = 0, left = width_, right = 0;
  for (const auto& c : path.contours()) {
    for (size_t i = 0; i < c.size(); ++i) {
      const Vec2 a = c[i];
      const Vec2 b = c[(i + 1) % c.size()];
      left = std::min({left, a.x, b.x});
      right = std::max({right, a.x, b.x});
      // A level side crosses no sub-row and would divide by zero when t is worked out, but its
      // ends have already widened left and right.
      if (a.y == b.y) continue;
      edges.push_back(a.y < b.y ? Edge{a.x, a.y, b.x, b.y, 1} : Edge{b.x, b.y, a.x, a.y, -1});
      top = std::min(top, std::min(a.y, b.y));
      bottom = std::max(bottom, std::max(a.y, b.y));
    }
  }
  if (edges.empty()) return;
  const int row0 = std::max(0, int(std::floor(top)));
  const int row1 = std::min(height_ - 1, int(std::ceil(bottom)));
  const int col0 = std::max(0, int(std::floor(left)));
  const int col1 = std::min(width_ - 1, int(std::ceil(right)));
  if (row0 > row1 || col0 > col1) return;
  // Sorted by upper end so that `next` passes over the edges once as the rows go down. `active`
  // points into this vector, which must not change from here on.
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

  std::vector<double> cover(size_t(col1 - col0 + 2), 0.0);
  std::vector<std::pair<double, int>> crossings;
  std::vector<const Edge*> active;
  size_t next = 0;
  for (int row = row0; row <= row1; ++row) {
    std::fill(cover.begin(), cover.end(), 0.0);
    // An edge joins `active` if it starts above the row's bottom, and leaves once it ends at or
    // above the row's top. Edges wholly above the canvas join and leave again in the first row.
    const double rowBottom = row + 1;
    while (next < edges.size() && edges[next].y0 < rowBottom) active.push_back(&edges[next++]);
    std::erase_if(active, [&](const Edge* e) { return e->y1 <= row; });
    if (active.empty()) continue;
    bool any = false;
    for (int s = 0; s < kSubRows; ++s) {
      const double y = row + (s + 0.5) / kSubRows;
      crossings.clear();
      for (const Edge* e : active) {
        // Half-open in y, so a corner shared by two edges counts once: at y = 5.03125 an edge
        // ending there is out and one starting there is in.
        if (y < e->y0 || y >= e->y1) continue;
        const double t = (y - e->y0) / (e->y1 - e->y0);
        crossings.emplace_back(e->x0 + (e->x1 - e->x0) * t, e->dir);
      }
      if (crossings.size() < 2) continue;
      std::sort(crossings.begin(), crossings.end());
      int winding = 0;
      for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].second;
        // Non-zero winding. Two nested contours drawn the same way count 1, 2, 1, 0 and fill
        // throughout; drawn opposite ways they count 1, 0, 1, 0 and leave a hole.
        if (winding == 0) continue;
        double xa = std::clamp(crossings[i].first, double(col0), double(col1 + 1));
        double xb = std::clamp(crossings[i + 1].first, double(col0), double(col1 + 1));
        if (xb <= xa) continue;
        any = true;
        const double w = 1.0 / kSubRows;
        const int ia = int(std::floor(xa));
        const int ib = int(std::floor(xb));
        if (ia == ib) {
          cover[size_t(ia - col0)] += (xb - xa) * w;
          continue;
        }
        // A span from 2.25 to 4.5 adds 0.75, 1 and 0.5 sixteenths to columns 2, 3 and 4. After
        // clamping xb can equal col1 + 1, where ib lies past the last column and has nothing to
        // add.
        cover[size_t(ia - col0)] += (ia + 1 - xa) * w;
        for (int k = ia + 1; k < ib; ++k) cover[size_t(k - col0)] += w;
        if (ib <= col1) cover[size_t(ib - col0)] += (xb - ib) * w;
      }
    }
    if (!any) continue;
    for (int col = col0; col <= col1; ++col) {
      // Spans within a sub-row do not overlap, so the sum passes 1 only by rounding, which min
      // trims.
      const double cov = std::min(1.0, cover[size_t(col - col0)]) * opacity;
      if (cov <= 0) continue;
      const Color c = paint.at({col + 0.5, row + 0.5});
      const double sa = clamp01(c.a) * cov;
      float* d = &px_[(size_t(row) * size_t(width_) + size_t(col)) * 4];
      const double keep = 1 - sa;
      d[0] = float(c.r * sa + d[0] * keep);
      d[1] = float(c.g * sa + d[1] * keep);
      d[2] = float(c.b * sa + d[2] * keep);
      d[3] = float(sa + d[3] * keep);
    }
  }
}

void Canvas::shade(const std::function<Color(Vec2)>& colourAt, int samples) {
  const int n = std::max(1, samples);
  const double share = 1.0 / (n * n);
  for (int row = 0; row < height_; ++row) {
    for (int col = 0; col < width_; ++col) {
      // Averaged premultiplied, so a transparent sample adds no colour.
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < n; ++sy) {
        for (int sx = 0; sx < n; ++sx) {
          // Samples sit at the centres of the sub-cells: n = 2 reads at 0.25 and 0.75 in each
          // direction.
          const Color c = colourAt({col + (sx + 0.5) / n, row + (sy + 0.5) / n});
          const double ca = clamp01(c.a);
          r += c.r * ca;
          g += c.g * ca;
          b += c.b * ca;
          a += ca;
        }
      }
      if (a <= 0) continue;
      float* d = &px_[(size_t(row) * size_t(width_) + size_t(col)) * 4];
      // a is still a sum, and share makes it a mean: with n = 2 and one opaque sample of four, a
      // quarter is covered and 0.75 of the old pixel stays.
      const double keep = 1 - a * share;
      d[0] = float(r * share + d[0] * keep);
      d[1] = float(g * share + d[1] * keep);
      d[2] = float(b * share + d[2] * keep);
      d[3] = float(a * share + d[3] * keep);
    }
  }
}

void Canvas::draw(const Canvas& src, int x, int y, double opacity) {
  for (int sy = 0; sy < src.height_; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= height_) continue;
    for (int sx = 0; sx < src.width_; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= width_) continue;
      const float* s = &src.px_[(size_t(sy) * size_t(src.width_) + size_t(sx)) * 4];
      float* d = &px_[(size_t(dy) * size_t(width_) + size_t(dx)) * 4];
      const float o = float(opacity);
      const float keep = 1 - s[3] * o;
      // The source is premultiplied, so opacity scales its colour and alpha alike.
      for (int k = 0; k < 4; ++k) d[k] = s[k] * o + d[k] * keep;
    }
  }
}

// The result has the full width and height asked for; any part outside this canvas stays
// transparent.
Canvas Canvas::crop(int x, int y, int width, int height) const {
  Canvas out(width, height);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      const int sx = x + col, sy = y + row;
      if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
      for (int k = 0; k < 4; ++k) {
        out.px_[(size_t(row) * size_t(width) + size_t(col)) * 4 + size_t(k)] =
            px_[(size_t(sy) * size_t(width_) + size_t(sx)) * 4 + size_t(k)];
      }
    }
  }
  return out;
}

Canvas Canvas::enlarged(int factor) const {
  Canvas out(width_ * factor, height_ * factor);
  for (int row = 0; row < out.height_; ++row) {
    for (int col = 0; col < out.width_; ++col) {
      // Integer division repeats pixels: with factor 3, output columns 0 to 2 read source column 0
      // and 3 to 5 read column 1.
      const float* s = &px_[(size_t(row / factor) * size_t(width_) + size_t(col / factor)) * 4];
      std::copy(s, s + 4, &out.px_[(size_t(row) * size_t(out.width_) + size_t(col)) * 4]);
    }
  }
  return out;
}

std::vector<std::uint8_t> Canvas::rgba8() const {
  std::vector<std::uint8_t> out(px_.size());
  auto byte = [](double v) { return std::uint8_t(std::lround(clamp01(v) * 255.0)); };
  for (size_t i = 0; i < px_.size(); i += 4) {
    const double a = px_[i + 3];
    // Tested after rounding, so an alpha under half of 1/255 also counts as transparent, and the
    // division below never sees zero.
    const std::uint8_t alpha = byte(a);
    if (alpha == 0) continue;  // fully transparent pixels stay 0, 0, 0, 0
    for (size_t k = 0; k < 3; ++k) out[i + k] = byte(px_[i + k] / a);
    out[i + 3] = alpha;
  }
  return out;
}

Canvas Canvas::fromRgba8(const std::uint8_t* data, int width, int height) {
  Canvas out(width, height);
  // data must hold width * height * 4 bytes with no padding between rows. Multiplying by alpha
  // drops any colour stored under zero alpha.
  for (size_t i = 0; i < out.px_.size(); i += 4) {
    const float a = data[i + 3] / 255.0f;
    for (size_t k = 0; k < 3; ++k) out.px_[i + k] = data[i + k] / 255.0f * a;
    out.px_[i + 3] = a;
  }
  return out;
}

}  // namespace vt::art
