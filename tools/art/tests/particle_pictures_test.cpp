// The particle pictures are enlarged several times over by the particle kit and drawn added to
// the screen, so their light must fall off smoothly (no rings), leave most of the picture clear
// and reach nothing at the edge, and each variant must be the same picture at its own detail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "outline_font.h"
#include "pictures.h"

namespace vt::art {
namespace {

// One variant of a picture as 8-bit straight-alpha RGBA.
struct Drawn {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  int alpha(int x, int y) const { return rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3]; }
};

Drawn draw(const std::string& name, double factor) {
  static const OutlineFont bold("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  for (const PictureSpec& p : pictures(bold)) {
    if (p.name != name) continue;
    Canvas canvas(int(p.size.width * factor), int(p.size.height * factor));
    p.draw(Pen(canvas, Affine::scaling(factor, factor)), p.size.width, p.size.height);
    return {canvas.width(), canvas.height(), canvas.rgba8()};
  }
  ADD_FAILURE() << "no picture " << name;
  return {};
}

double shareBelow(const Drawn& d, int alpha) {
  int below = 0;
  for (int y = 0; y < d.height; ++y) {
    for (int x = 0; x < d.width; ++x) below += d.alpha(x, y) < alpha ? 1 : 0;
  }
  return double(below) / (d.width * d.height);
}

void expectClearEdge(const Drawn& d) {
  for (int i = 0; i < d.width; ++i) {
    ASSERT_EQ(d.alpha(i, 0), 0) << "top, " << i;
    ASSERT_EQ(d.alpha(i, d.height - 1), 0) << "bottom, " << i;
  }
  for (int i = 0; i < d.height; ++i) {
    ASSERT_EQ(d.alpha(0, i), 0) << "left, " << i;
    ASSERT_EQ(d.alpha(d.width - 1, i), 0) << "right, " << i;
  }
}

// The largest difference of a variant's alpha, averaged over blocks of `factor` pixels, from
// the 1x picture's.
int largestDifferenceFrom1x(const std::string& name, int factor) {
  const Drawn one = draw(name, 1), big = draw(name, factor);
  int worst = 0;
  for (int y = 0; y < one.height; ++y) {
    for (int x = 0; x < one.width; ++x) {
      int sum = 0;
      for (int k = 0; k < factor * factor; ++k) {
        sum += big.alpha(x * factor + k % factor, y * factor + k / factor);
      }
      worst = std::max(worst, std::abs(sum / (factor * factor) - one.alpha(x, y)));
    }
  }
  return worst;
}

TEST(FlarePicture, ABrightCoreInAFaintHaloThatLeavesMostOfItClear) {
  const Drawn d = draw("flare", 4);
  EXPECT_EQ(d.alpha(d.width / 2, d.height / 2), 255);
  EXPECT_GT(shareBelow(d, 16), 0.8);
  // A tenth of the way out along the diagonal (off the rays) it is already faint.
  const int tenth = d.width / 10;
  EXPECT_LT(d.alpha(d.width / 2 + tenth, d.height / 2 + tenth), 64);
  expectClearEdge(d);
}

TEST(FlarePicture, FallsOffSmoothlyWithoutRingsAtFourTimes) {
  const Drawn d = draw("flare", 4);
  // Outwards along the diagonal, off the rays: never brighter, and, past the white core, its
  // fall changing only gradually from pixel to pixel: a ring shows as a flat run then a jump.
  const int c = d.width / 2;
  int before = d.alpha(c, c), fallBefore = 0, worst = 0;
  for (int i = 1; c + i < d.width; ++i) {
    const int a = d.alpha(c + i, c + i);
    ASSERT_LE(a, before) << "at " << i;
    if (before < 192) worst = std::max(worst, std::abs((before - a) - fallBefore));
    fallBefore = before - a;
    before = a;
  }
  EXPECT_LE(worst, 3);
}

TEST(SmokePicture, MostlySeeThroughAndClearAtTheEdge) {
  const Drawn d = draw("smoke3", 2);
  int densest = 0;
  for (int y = 0; y < d.height; ++y) {
    for (int x = 0; x < d.width; ++x) densest = std::max(densest, d.alpha(x, y));
  }
  EXPECT_GT(densest, 60) << "there is smoke";
  EXPECT_LT(densest, 140) << "even its thickest part lets the backdrop through";
  EXPECT_GT(shareBelow(d, 16), 0.55);
  expectClearEdge(d);
}

TEST(ParticlePictures, EachVariantIsTheSamePictureAtItsOwnDetail) {
  for (const std::string name : {"flare", "smoke3"}) {
    for (int factor : {2, 4}) {
      EXPECT_LE(largestDifferenceFrom1x(name, factor), 12) << name << " at " << factor;
    }
  }
}

}  // namespace
}  // namespace vt::art
