#include "pictures.h"

#include <algorithm>
#include <cmath>

#include "descriptor.h"
#include "palette.h"
#include "png_io.h"
#include "tiles.h"

namespace vt::art {

namespace {

using namespace palette;

constexpr int kLetterValues[26] = {1, 3, 4, 2, 1, 4, 2, 3, 1, 8, 5, 1, 3,
                                   1, 1, 3, 9, 1, 1, 1, 1, 4, 4, 8, 4, 9};

// Soft light: a radial fall-off from `core` at the centre to transparent at radius r, built of
// rings so that the edge eases out.
void glow(const Pen& pen, double cx, double cy, double r, const Color& core, double strength) {
  constexpr int kRings = 24;
  for (int i = kRings; i >= 1; --i) {
    const double t = double(i) / kRings;
    const double a = strength * std::pow(1 - t, 2.2) / 2.2;
    pen.fill(circle(cx, cy, r * t), core.withAlpha(std::min(1.0, a)));
  }
}

// A thin four-pointed sparkle.
void sparkle(const Pen& pen, double cx, double cy, double r, double rotation, const Color& c) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 8; ++i) {
    const double rr = i % 2 == 0 ? r : r * 0.22;
    const double a = (rotation + 45.0 * i) * M_PI / 180;
    pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  pen.fill(polygon(pts), c);
}

// A fixed sequence of pseudo-random numbers in 0..1, the same on every run.
class Sequence {
 public:
  explicit Sequence(unsigned seed) : state_(seed) {}
  double next() {
    state_ = state_ * 1103515245u + 12345u;
    return double((state_ >> 16) & 0x7fff) / 32767.0;
  }

 private:
  unsigned state_;
};

double sq(double v) {
  return v * v;
}

// 0 below `from`, 1 above `to`, easing smoothly between.
double smoothstep(double from, double to, double v) {
  const double t = std::clamp((v - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// `v` up to 0.6, then bending smoothly (no kink to show as a ring) to 1 at 1.4 and beyond.
double softLimit(double v) {
  constexpr double kKnee = 0.6;
  if (v <= kKnee) return v;
  if (v >= 2 - kKnee) return 1;
  return v - sq(v - kKnee) / (4 * (1 - kKnee));
}

// A repeatable value in 0..1 for a lattice point.
double latticeValue(int x, int y, unsigned seed) {
  unsigned n = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u ^ seed * 83492791u;
  n = (n ^ (n >> 13)) * 1274126177u;
  n ^= n >> 16;
  return double(n & 0xffffu) / 65535.0;
}

// Smooth value noise in 0..1, lattice points one unit apart.
double valueNoise(double x, double y, unsigned seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = int(fx), iy = int(fy);
  const auto ease = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
  const double u = ease(x - fx), v = ease(y - fy);
  const double top = std::lerp(latticeValue(ix, iy, seed), latticeValue(ix + 1, iy, seed), u);
  const double bottom =
      std::lerp(latticeValue(ix, iy + 1, seed), latticeValue(ix + 1, iy + 1, seed), u);
  return std::lerp(top, bottom, v);
}

// Value noise with `octaves` ever finer layers, each half as strong, in 0..1.
double fractalNoise(double x, double y, unsigned seed, int octaves) {
  double sum = 0, weight = 1, total = 0, scale = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += weight * valueNoise(x * scale, y * scale, seed + unsigned(i));
    // Each layer turned about 37 degrees from the last, so the lattice does not show.
    const double turned = 0.8 * x - 0.6 * y;
    y = 0.6 * x + 0.8 * y;
    x = turned;
    total += weight;
    weight /= 2;
    scale *= 2.03;
  }
  return sum / total;
}

void loadingBar(const Pen& pen, double w, double h, const OutlineFont& font) {
  // The word LOADING in seven yellow tiles on a rack-green band.
  pen.fill(roundRect(0, h * 0.06, w, h * 0.9, h * 0.3), kDarkRackGreen);
  pen.fill(roundRect(h * 0.04, h * 0.1, w - h * 0.08, h * 0.8, h * 0.26), kRackGreen);
  const std::string word = "LOADING";
  const double t = h * 0.8;
  const double step = w / 7;
  for (size_t i = 0; i < word.size(); ++i) {
    const double s = t / 48;
    const Pen tile = pen.with(Affine::translate(step * double(i) + (step - t) / 2, h * 0.09)
                                  .after(Affine::scaling(s, s)));
    drawLetterTile(tile, 48, 48, TileColour::Yellow, word.substr(i, 1),
                   kLetterValues[word[i] - 'A'], font);
  }
}

// A point light for the additive particles, shared by a small sparkle and by glows several times
// the picture's size: a small white core, a faint halo, two thin rays and a long, very faint
// tail, worked out for every pixel so that nothing bands when the picture is enlarged, and
// reaching nothing well inside the edge so that no square shows.
void flare(const Pen& pen, double w, double h) {
  const double cx = w / 2, cy = h / 2, half = w / 2;
  pen.shade([=](Vec2 p) {
    const double dx = (p.x - cx) / half, dy = (p.y - cy) / half;
    const double r = std::hypot(dx, dy);
    if (r >= 0.96) return kWhite.withAlpha(0);
    const double core = std::exp(-sq(r / 0.045));
    const double halo = 0.2 * std::exp(-sq(r / 0.16));
    const double tail = 0.05 * std::exp(-sq(r / 0.45));
    const auto ray = [](double along, double across) {
      return 0.3 * std::exp(-sq(across / 0.012)) * std::pow(1 - std::min(1.0, std::fabs(along)), 6);
    };
    const double a = core + halo + tail + ray(dx, dy) + ray(dy, dx);
    return kWhite.withAlpha(softLimit(a) * (1 - smoothstep(0.7, 0.96, r)));
  });
}

// One warm star, not a cluster: the particles turn and scale each their own way, so that no two
// look alike. A soft amber halo, a star of four long and four short rays, and a small hot core;
// dim enough that added over the backdrop it stays golden rather than burning out to white.
void colouredStars(const Pen& pen, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  glow(pen, cx, cy, w * 0.46, hex("#ff5a00"), 0.7);
  sparkle(pen, cx, cy, w * 0.44, 0, hex("#ff8c1a").withAlpha(0.8));
  sparkle(pen, cx, cy, w * 0.24, 45, hex("#ff5a3c").withAlpha(0.75));
  sparkle(pen, cx, cy, w * 0.28, 0, hex("#ffb23c").withAlpha(0.85));
  glow(pen, cx, cy, w * 0.1, hex("#ffc850"), 1.2);
}

// A puff of smoke: thin and mostly see-through, denser towards the middle, with wisps inside
// and a lumpy, ragged rim, fading out well inside the picture's edge.
void smoke(const Pen& pen, double w, double h) {
  const double cx = w / 2, cy = h / 2, half = w / 2;
  const Color light = hex("#f2f2f2"), dim = hex("#c4c6cc");
  pen.shade([=](Vec2 p) {
    const double dx = (p.x - cx) / half, dy = (p.y - cy) / half;
    const double r = std::hypot(dx, dy);
    if (r >= 0.97) return light.withAlpha(0);
    // Billows round the outline, then noise that frays it and streaks the inside.
    const double t = std::atan2(dy, dx);
    const double billows =
        0.09 * std::sin(3 * t + 0.7) + 0.06 * std::sin(5 * t + 2.1) + 0.04 * std::sin(8 * t + 4.0);
    const double fray = fractalNoise(dx * 2.6 + 5.3, dy * 2.6 + 1.7, 3, 4);
    const double wisp = fractalNoise(dx * 5.1 + 9.2, dy * 5.1 + 3.9, 17, 4);
    const double body = 1 - r / (0.74 + billows) + 0.5 * (fray - 0.5);
    const double density = smoothstep(0, 0.8, body) * (0.45 + 0.55 * smoothstep(0.2, 0.8, wisp));
    const double a = 0.42 * density * (1 - smoothstep(0.8, 0.97, r));
    return dim.mix(light, smoothstep(0.3, 0.8, wisp)).withAlpha(a);
  });
}

void fireworksRocket(const Pen& pen, double w, double h) {
  // A bright head at the top and a fading trail below it.
  Path trail;
  trail.moveTo({w * 0.5, h * 0.06})
      .quadTo({w * 0.85, h * 0.2}, {w * 0.52, h})
      .lineTo({w * 0.48, h})
      .quadTo({w * 0.15, h * 0.2}, {w * 0.5, h * 0.06})
      .close();
  pen.fill(trail, Paint::linear(kWhite, {0, h * 0.05}, kWhite.withAlpha(0), {0, h}));
  glow(pen, w / 2, h * 0.09, w * 0.5, kWhite, 2);
  pen.fill(circle(w / 2, h * 0.09, w * 0.2), kWhite);
}

void fireworksStars(const Pen& pen, double w, double h) {
  Sequence rnd(23);
  for (int i = 0; i < 16; ++i) {
    const double a = 2 * M_PI * i / 16 + 0.2 * rnd.next();
    const double d = w * (0.2 + 0.22 * rnd.next());
    const double x = w / 2 + d * std::cos(a), y = h / 2 + d * std::sin(a);
    const double r = w * (0.035 + 0.03 * rnd.next());
    glow(pen, x, y, r * 2.2, kWhite, 0.7);
    sparkle(pen, x, y, r * 1.6, 45 * rnd.next(), kWhite);
  }
  glow(pen, w / 2, h / 2, w * 0.2, kWhite, 0.6);
}

void explosion(const Pen& pen, double w, double h) {
  glow(pen, w / 2, h / 2, w * 0.5, kWhite, 1.4);
  glow(pen, w / 2, h / 2, w * 0.22, kWhite, 2.5);
}

void explosionStreak(const Pen& pen, double w, double h) {
  Path streak;
  streak.moveTo({w * 0.5, 0})
      .quadTo({w * 0.95, h * 0.5}, {w * 0.5, h})
      .quadTo({w * 0.05, h * 0.5}, {w * 0.5, 0})
      .close();
  pen.fill(streak, Paint::radial(kWhite, {w / 2, h / 2}, kWhite.withAlpha(0), h * 0.5));
  glow(pen, w / 2, h / 2, w * 0.45, kWhite, 2);
}

void sparks(const Pen& pen, double w, double h) {
  Sequence rnd(31);
  for (int i = 0; i < 22; ++i) {
    const double a = 2 * M_PI * rnd.next();
    const double d0 = w * (0.06 + 0.1 * rnd.next());
    const double d1 = d0 + w * (0.08 + 0.2 * rnd.next());
    const Vec2 p0{w / 2 + d0 * std::cos(a), h / 2 + d0 * std::sin(a)};
    const Vec2 p1{w / 2 + d1 * std::cos(a), h / 2 + d1 * std::sin(a)};
    pen.fill(capsule(p0, p1, w * 0.018), kWhite.withAlpha(0.9));
    glow(pen, p1.x, p1.y, w * 0.035, kWhite, 1.2);
  }
}

}  // namespace

std::vector<PictureSpec> pictures(const OutlineFont& bold) {
  std::vector<PictureSpec> out;
  out.push_back({"loading", {336, 48}, [&bold](const Pen& pen, double w, double h) {
                   loadingBar(pen, w, h, bold);
                 }});
  out.push_back({"flare", {128, 128}, flare});
  out.push_back({"colored_stars", {128, 128}, colouredStars});
  out.push_back({"smoke3", {256, 256}, smoke});
  out.push_back({"fireworks_rocket", {16, 128}, fireworksRocket});
  out.push_back({"fireworks_stars", {128, 128}, fireworksStars});
  out.push_back({"fireworks_explosion", {64, 64}, explosion});
  out.push_back({"fireworks_explosion2", {16, 64}, explosionStreak});
  out.push_back({"sparks1", {128, 128}, sparks});
  for (int i = 0; i < 26; ++i) {
    const std::string letter(1, char('A' + i));
    out.push_back({"G_" + letter, {48, 48}, [letter, i, &bold](const Pen& pen, double w, double h) {
                     drawLetterTile(pen, w, h, TileColour::Green, letter, kLetterValues[i], bold);
                   }});
  }
  return out;
}

void writePicture(const PictureSpec& picture, const std::string& folder) {
  for (double factor : {1.0, 1.5, 2.0, 3.0, 4.0}) {
    Canvas canvas(int(picture.size.width * factor), int(picture.size.height * factor));
    picture.draw(Pen(canvas, Affine::scaling(factor, factor)), picture.size.width,
                 picture.size.height);
    writePng(folder + "/" + picture.name + scaleSuffix(factor) + ".png", canvas);
  }
}

}  // namespace vt::art
