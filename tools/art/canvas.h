#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "path.h"

namespace vt::art {

// A colour with straight (not premultiplied) alpha, components in 0..1.
struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Mixes towards `other` by t (0 = this colour, 1 = other).
  Color mix(const Color& other, double t) const;
  Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
  Color darker(double t) const { return mix({0, 0, 0, a}, t); }
};

// "#rrggbb" to a colour.
Color hex(std::string_view text, double alpha = 1);

// How a fill is coloured: one colour, or a gradient between two colours.
struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Color from;
  Color to;
  Vec2 p0;            // linear: where `from` lies; radial: the centre
  Vec2 p1;            // linear: where `to` lies
  double radius = 1;  // radial: where `to` is reached

  Paint() = default;
  Paint(Color c) : from(c), to(c) {}  // NOLINT: a colour is a paint
  static Paint linear(Color from, Vec2 p0, Color to, Vec2 p1);
  static Paint radial(Color from, Vec2 centre, Color to, double radius);

  Color at(Vec2 p) const;
  Paint transformed(const Affine& m) const;
};

// An RGBA picture that shapes are filled into with anti-aliased edges (exact horizontal coverage
// on 16 sub-rows per pixel), composited source-over in premultiplied form.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  void fill(const Path& path, const Paint& paint, double opacity = 1);
  // Composites, source-over, a colour worked out for every pixel: the mean of `colourAt` over a
  // grid of `samples` x `samples` points in the pixel (canvas pixel units). For smooth pictures
  // such as soft light, drawn at each scale's own resolution rather than built of rings.
  void shade(const std::function<Color(Vec2)>& colourAt, int samples = 2);
  // Draws `src` with its top-left corner at (x, y), source-over.
  void draw(const Canvas& src, int x, int y, double opacity = 1);
  Canvas crop(int x, int y, int width, int height) const;
  // Nearest-pixel enlargement by a whole factor (for the contact sheet).
  Canvas enlarged(int factor) const;

  // Straight-alpha 8-bit RGBA rows, top to bottom.
  std::vector<std::uint8_t> rgba8() const;
  static Canvas fromRgba8(const std::uint8_t* data, int width, int height);

 private:
  int width_;
  int height_;
  std::vector<float> px_;  // premultiplied RGBA
};

}  // namespace vt::art
