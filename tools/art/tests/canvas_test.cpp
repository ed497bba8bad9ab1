/*
 * Checks Canvas and Pen by painting on canvases a few pixels wide and reading the bytes back, and
 * hex by its fractions and exceptions. Blended values are compared with a tolerance of 1, as 0.5 *
 * 255 = 127.5 has no exact byte.
 */
#include "canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pen.h"

namespace vt::art {
namespace {

// rgba8 holds four bytes a pixel, row by row, with alpha last; x and y must lie inside the canvas.
int alphaAt(const Canvas& c, int x, int y) {
  return c.rgba8()[(size_t(y) * size_t(c.width()) + size_t(x)) * 4 + 3];
}

TEST(Canvas, EdgesAreCoveredByTheShareOfThePixelInside) {
  struct Case {
    const char* what;
    double x, y, w, h;
    int left, right;  // alpha of pixels (0, 0) and (1, 0)
  };
  const Case cases[] = {
      {"whole pixel", 0, 0, 1, 1, 255, 0},
      {"half of each of two pixels", 0.5, 0, 1, 1, 128, 128},
      {"a quarter of the first pixel", 0.75, 0, 0.25, 1, 64, 0},
      {"half the height", 0, 0, 2, 0.5, 128, 128},
  };
  for (const Case& c : cases) {
    Canvas canvas(2, 1);
    canvas.fill(rect(c.x, c.y, c.w, c.h), Color{1, 1, 1, 1});
    EXPECT_NEAR(alphaAt(canvas, 0, 0), c.left, 1) << c.what;
    EXPECT_NEAR(alphaAt(canvas, 1, 0), c.right, 1) << c.what;
  }
}

TEST(Canvas, OverlappingShapesInOnePathUniteAndHolesCutOut) {
  Canvas united(4, 1);
  Path two = rect(0, 0, 3, 1);
  two.add(rect(1, 0, 3, 1));
  united.fill(two, Color{0, 0, 0, 0.5});
  // Painting the overlap twice would give 0.75 of full alpha, about 191.
  EXPECT_NEAR(alphaAt(united, 1, 0), 128, 1) << "the overlap is not filled twice";

  Canvas cut(3, 1);
  Path ring = rect(0, 0, 3, 1);
  ring.add(hole(rect(1, 0, 1, 1)));
  cut.fill(ring, Color{1, 0, 0, 1});
  EXPECT_EQ(alphaAt(cut, 0, 0), 255);
  EXPECT_EQ(alphaAt(cut, 1, 0), 0);
  EXPECT_EQ(alphaAt(cut, 2, 0), 255);
}

TEST(Canvas, ColoursCompositeSourceOverAndReadBackStraight) {
  Canvas c(1, 1);
  c.fill(rect(0, 0, 1, 1), hex("#ff0000"));
  c.fill(rect(0, 0, 1, 1), hex("#0000ff", 0.5));
  const auto px = c.rgba8();
  // Half of the red remains under the half-transparent blue, so both channels come to 0.5 * 255,
  // while the alpha stays full.
  EXPECT_NEAR(px[0], 128, 1);
  EXPECT_EQ(px[1], 0);
  EXPECT_NEAR(px[2], 128, 1);
  EXPECT_EQ(px[3], 255);
}

TEST(Canvas, CropKeepsPixelsAndLeavesOutsideTransparent) {
  Canvas c(2, 2);
  c.fill(rect(1, 1, 1, 1), Color{1, 1, 1, 1});
  // The crop starts at the only painted pixel and reaches one column and one row past the canvas,
  // so its (1, 1) stands for (2, 2), which does not exist.
  const Canvas part = c.crop(1, 1, 2, 2);
  EXPECT_EQ(alphaAt(part, 0, 0), 255);
  EXPECT_EQ(alphaAt(part, 1, 1), 0);
}

TEST(Canvas, ShadeAveragesItsSamplesAndCompositesOver) {
  Canvas c(2, 1);
  c.fill(rect(0, 0, 2, 1), Color{0, 0, 1, 1});
  // Left half of each pixel red, right half clear: half red over blue.
  c.shade([](Vec2 p) { return Color{1, 0, 0, p.x - std::floor(p.x) < 0.5 ? 1.0 : 0.0}; });
  const auto px = c.rgba8();
  EXPECT_NEAR(px[0], 128, 1);
  EXPECT_EQ(px[1], 0);
  EXPECT_NEAR(px[2], 128, 1);
  EXPECT_EQ(px[3], 255);
}

TEST(Pen, ShadeIsGivenPointsInThePensOwnUnits) {
  // Two canvas pixels to a unit, the origin one unit in: only the unit square from (0, 0) to
  // (1, 1) is painted, which is canvas pixels 2 and 3 of the top two rows.
  Canvas c(6, 3);
  // The translation applies first: x from 0 to 1 becomes 1 to 2, then canvas x 2 to 4. The other
  // order would give 1 to 3.
  const Pen pen(c, Affine::scaling(2, 2).after(Affine::translate(1, 0)));
  pen.shade([](Vec2 p) {
    const bool inside = p.x >= 0 && p.x < 1 && p.y >= 0 && p.y < 1;
    return Color{1, 1, 1, inside ? 1.0 : 0.0};
  });
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(alphaAt(c, x, y), (x == 2 || x == 3) && y < 2 ? 255 : 0) << x << ", " << y;
    }
  }
}

TEST(Colour, HexTextGivesFractionsAndRejectsOtherForms) {
  const Color c = hex("#ff8000");
  EXPECT_DOUBLE_EQ(c.r, 1.0);
  EXPECT_DOUBLE_EQ(c.g, 128 / 255.0);
  EXPECT_DOUBLE_EQ(c.b, 0.0);
  // The first text lacks the leading #, the second ends in characters that are not hexadecimal
  // digits.
  EXPECT_THROW(hex("ff8000"), std::invalid_argument);
  EXPECT_THROW(hex("#ff80zz"), std::invalid_argument);
}

}  // namespace
}  // namespace vt::art
