/*
 * Draws each icon as a stack of filled shapes: where opaque fills overlap, the later one covers
 * the earlier, so the order of the statements is the order of the layers. Most functions set u to
 * a tenth of the side s and place their points as multiples of u around (cx, cy), with y growing
 * downwards, so an icon scales with s alone. Nothing is kept between calls; the pen carries the
 * transform, and arrowRight and exitArrow get their arrow by calling arrowLeft. buttonFace differs
 * in that it fills a w x h box from the pen's origin instead of a centred square.
 */
#include "icons.h"

#include <cmath>

#include "palette.h"

namespace vt::art {

using namespace palette;

// Seven points, clockwise from the tip: the head is 8u tall, the shaft 3.2u, and the whole runs
// from cx - 4.5u to cx + 4.5u, so mirroring about cx keeps it in the same span.
void arrowLeft(const Pen& pen, double cx, double cy, double s, const Color& c) {
  const double u = s / 10;
  pen.fill(polygon({{cx - 4.5 * u, cy},
                    {cx - 0.5 * u, cy - 4 * u},
                    {cx - 0.5 * u, cy - 1.6 * u},
                    {cx + 4.5 * u, cy - 1.6 * u},
                    {cx + 4.5 * u, cy + 1.6 * u},
                    {cx - 0.5 * u, cy + 1.6 * u},
                    {cx - 0.5 * u, cy + 4 * u}}),
           c);
}

void arrowRight(const Pen& pen, double cx, double cy, double s, const Color& c) {
  // The map is x' = 2 cx - x, a mirror about the icon's own centre line. Scaling by -1 alone would
  // mirror about x = 0 and move the icon: with cx = 24 a tip at x = 8 must land on 40, not on -8.
  arrowLeft(pen.with(Affine::translate(2 * cx, 0).after(Affine::scaling(-1, 1))), cx, cy, s, c);
}

void exitArrow(const Pen& pen, double cx, double cy, double s, const Color& c) {
  const double u = s / 10;
  // Door frame open on the left, the arrow leaving through it.
  Path door = roundRect(cx - 0.5 * u, cy - 4.5 * u, 5 * u, 9 * u, 0.8 * u);
  door.add(hole(rect(cx + 0.9 * u, cy - 3.1 * u, 2.2 * u, 6.2 * u)));
  // The second hole is the gap in the left post; it starts just outside the door's edge and runs
  // just into the first hole, so no sliver of post is left at either end.
  door.add(hole(rect(cx - 0.6 * u, cy - 1.2 * u, 1.6 * u, 2.4 * u)));
  pen.fill(door, c);
  // At 0.85 of the size and shifted left by 1u, the tip lands at cx - 4.8u, clear of the door, and
  // the tail ends at cx + 2.8u, inside the opening that stops at cx + 3.1u.
  arrowLeft(pen, cx - 1.0 * u, cy, s * 0.85, c);
}

void recallArrow(const Pen& pen, double cx, double cy, double s, const Color& c) {
  const double u = s / 10;
  // A tile on the right and an arrow that lifts it back over to the left: the played tiles go
  // back to the rack.
  pen.fill(roundRect(cx + 1.2 * u, cy + 0.6 * u, 3.6 * u, 3.6 * u, 0.7 * u), c);
  // Since y grows downwards, negative angles lie above the centre: the band starts at the left
  // (-180), passes over the top (-90) and stops short of the right side. Its left end is tucked
  // under the head drawn next.
  pen.fill(arcBand(cx - 0.2 * u, cy + 0.4 * u, 3.0 * u, 1.5 * u, -180, -25), c);
  pen.fill(polygon({{cx - 5.4 * u, cy + 0.2 * u},
                    {cx - 0.9 * u, cy + 0.2 * u},
                    {cx - 3.15 * u, cy + 3.9 * u}}),
           c);
}

void returnArrow(const Pen& pen, double cx, double cy, double s, const Color& c) {
  const double u = s / 10;
  // A hook that comes back round: return.
  pen.fill(arcBand(cx + 0.5 * u, cy - 0.5 * u, 3 * u, 1.9 * u, -180, 90), c);
  // The head is centred on x = cx - 2.65u, close to the band's left end at cx - 2.5u, and its base
  // lies 0.6u above that end so that they join. Move the band and the head together.
  pen.fill(polygon({{cx - 4.7 * u, cy - 1.1 * u},
                    {cx - 0.6 * u, cy - 1.1 * u},
                    {cx - 2.65 * u, cy + 3.9 * u}}),
           c);
  // The band ends at 90 degrees, its lowest point, which is (cx + 0.5u, cy + 2.5u); the capsule
  // starts there with the same 1.9u width and carries the tail on to the left.
  pen.fill(capsule({cx + 0.5 * u, cy + 2.5 * u}, {cx - 1.5 * u, cy + 2.5 * u}, 1.9 * u), c);
}

void shuffleArrows(const Pen& pen, double cx, double cy, double s, const Color& c) {
  const double u = s / 10;
  // The base lies 0.9u behind x, which buries the end of the line in the head, and the tip 1.9u
  // ahead. Called with cx + 2.6u the tip reaches cx + 4.5u, balancing the lines' start at cx -
  // 4.5u.
  auto head = [&](double x, double y, double dy) {
    pen.fill(polygon({{x + 1.9 * u, y}, {x - 0.9 * u, y - 2.0 * u}, {x - 0.9 * u, y + 2.0 * u}}),
             c);
    (void)dy;
  };
  const double w = 1.3 * u;
  pen.fill(stroke({{cx - 4.5 * u, cy + 2.6 * u},
                   {cx - 2.0 * u, cy + 2.6 * u},
                   {cx + 1.2 * u, cy - 2.6 * u},
                   {cx + 2.6 * u, cy - 2.6 * u}},
                  w),
           c);
  pen.fill(stroke({{cx - 4.5 * u, cy - 2.6 * u},
                   {cx - 2.0 * u, cy - 2.6 * u},
                   {cx + 1.2 * u, cy + 2.6 * u},
                   {cx + 2.6 * u, cy + 2.6 * u}},
                  w),
           c);
  head(cx + 2.6 * u, cy - 2.6 * u, -1);
  head(cx + 2.6 * u, cy + 2.6 * u, 1);
}

void house(const Pen& pen, double cx, double cy, double s, const Color& c) {
  const double u = s / 10;
  pen.fill(
      polygon({{cx, cy - 4.6 * u}, {cx + 4.8 * u, cy - 0.2 * u}, {cx - 4.8 * u, cy - 0.2 * u}}), c);
  // The walls start 0.4u above the roof's lower edge, so no seam shows between the two fills. The
  // door hole ends level with the walls' foot at cy + 4.4u.
  Path body = rect(cx - 3.3 * u, cy - 0.6 * u, 6.6 * u, 5 * u);
  body.add(hole(rect(cx - 1.0 * u, cy + 1.4 * u, 2.0 * u, 3.0 * u)));
  pen.fill(body, c);
  // The chimney's foot must stay below the roof's slope across its whole width: at its right side
  // the slope is at about cy - 1.76u and the foot at cy - 1.6u.
  pen.fill(rect(cx + 1.8 * u, cy - 4.2 * u, 1.3 * u, 2.6 * u), c);
}

void checkMark(const Pen& pen, double cx, double cy, double s, const Color& c) {
  const double u = s / 10;
  pen.fill(stroke({{cx - 3.6 * u, cy + 0.2 * u},
                   {cx - 1.0 * u, cy + 2.9 * u},
                   {cx + 3.8 * u, cy - 3.0 * u}},
                  1.9 * u),
           c);
}

// `width` is in the pen's units and does not follow s, so a caller that resizes the cross must
// scale it too. The rounded ends reach beyond the 0.35 s arms.
void cross(const Pen& pen, double cx, double cy, double s, double width, const Color& c) {
  const double d = s * 0.35;
  pen.fill(capsule({cx - d, cy - d}, {cx + d, cy + d}, width), c);
  pen.fill(capsule({cx - d, cy + d}, {cx + d, cy - d}, width), c);
}

void padlock(const Pen& pen, double cx, double cy, double s, const Color& body,
             const Color& shackle) {
  const double u = s / 10;
  // From 180 to 360 degrees is the upper half. The band is 1.2u wide about a radius of 2.4u, so it
  // covers 1.8u to 3.0u from the centre, which is where the two straight legs below have their
  // sides.
  pen.fill(arcBand(cx, cy - 1.0 * u, 2.4 * u, 1.2 * u, 180, 360), shackle);
  pen.fill(rect(cx - 3.0 * u, cy - 1.0 * u, 1.2 * u, 1.5 * u), shackle);
  pen.fill(rect(cx + 1.8 * u, cy - 1.0 * u, 1.2 * u, 1.5 * u), shackle);
  Path box = roundRect(cx - 3.8 * u, cy - 0.2 * u, 7.6 * u, 5.2 * u, 0.9 * u);
  box.add(hole(circle(cx, cy + 1.8 * u, 0.9 * u)));
  box.add(hole(rect(cx - 0.35 * u, cy + 2.0 * u, 0.7 * u, 1.8 * u)));
  // The body goes on after the shackle because it hides the lower 0.7u of the legs.
  pen.fill(box, body);
}

void eye(const Pen& pen, double cx, double cy, double s) {
  const double u = s / 10;
  Path lids;
  // A quadratic curve rises only half as far as its control point: 5.6u gives a lid 2.8u high, and
  // 4.5u gives a white 2.25u high, which leaves room for the iris of radius 1.9u.
  lids.moveTo({cx - 4.8 * u, cy})
      .quadTo({cx, cy - 5.6 * u}, {cx + 4.8 * u, cy})
      .quadTo({cx, cy + 5.6 * u}, {cx - 4.8 * u, cy})
      .close();
  pen.fill(lids, kOutline);
  Path white;
  white.moveTo({cx - 3.9 * u, cy})
      .quadTo({cx, cy - 4.5 * u}, {cx + 3.9 * u, cy})
      .quadTo({cx, cy + 4.5 * u}, {cx - 3.9 * u, cy})
      .close();
  pen.fill(white, kWhite);
  pen.fill(circle(cx, cy, 1.9 * u), hex("#2a7fd4"));
  pen.fill(circle(cx, cy, 0.95 * u), kBlack);
  pen.fill(circle(cx + 0.6 * u, cy - 0.6 * u, 0.45 * u), kWhite);
}

void lightBulb(const Pen& pen, double cx, double cy, double s) {
  const double u = s / 10;
  for (int i = 0; i < 7; ++i) {  // rays
    // Seven rays 30 degrees apart, from -180 (left) through -90 (straight up, i = 3) to 0 (right),
    // so none points down at the cap. They start at 3.9u, outside the glass rim at 3.1u.
    const double a = (-180 + 30 * i) * M_PI / 180;
    pen.fill(capsule({cx + std::cos(a) * 3.9 * u, cy - 1.2 * u + std::sin(a) * 3.9 * u},
                     {cx + std::cos(a) * 4.8 * u, cy - 1.2 * u + std::sin(a) * 4.8 * u}, 0.6 * u),
             kGold);
  }
  pen.fill(circle(cx, cy - 1.2 * u, 3.1 * u), kOutline);
  pen.fill(circle(cx, cy - 1.2 * u, 2.5 * u),
           Paint::radial(kLightYellow.lighter(0.6), {cx - 0.8 * u, cy - 2.0 * u}, kGold, 3 * u));
  // The cap must follow the glass, whose rim reaches down to cy + 1.9u, as it covers the glass
  // from cy + 1.2u on.
  pen.fill(roundRect(cx - 1.5 * u, cy + 1.2 * u, 3.0 * u, 2.6 * u, 0.4 * u), kOutline);
  pen.fill(rect(cx - 1.0 * u, cy + 1.5 * u, 2.0 * u, 0.5 * u), hex("#c8c8c8"));
  pen.fill(rect(cx - 1.0 * u, cy + 2.4 * u, 2.0 * u, 0.5 * u), hex("#c8c8c8"));
}

void envelope(const Pen& pen, double cx, double cy, double s) {
  const double u = s / 10;
  pen.fill(roundRect(cx - 4.4 * u, cy - 3.0 * u, 8.8 * u, 6.2 * u, 0.6 * u), kOutline);
  pen.fill(rect(cx - 3.8 * u, cy - 2.4 * u, 7.6 * u, 5.0 * u), kWhite);
  // The flap is only this V-shaped line over the white sheet; its upper ends stay inside the
  // sheet, close to its corners.
  pen.fill(stroke({{cx - 3.6 * u, cy - 2.2 * u}, {cx, cy + 0.6 * u}, {cx + 3.6 * u, cy - 2.2 * u}},
                  0.7 * u),
           kOutline);
}

void shareNodes(const Pen& pen, double cx, double cy, double s, const Color& c) {
  const double u = s / 10;
  const Vec2 a{cx + 2.6 * u, cy - 2.8 * u}, b{cx - 2.6 * u, cy}, d{cx + 2.6 * u, cy + 2.8 * u};
  pen.fill(capsule(a, b, 0.9 * u), c);
  pen.fill(capsule(b, d, 0.9 * u), c);
  for (const Vec2& p : {a, b, d}) pen.fill(circle(p.x, p.y, 1.7 * u), c);
}

void openBook(const Pen& pen, double cx, double cy, double s) {
  const double u = s / 10;
  pen.fill(polygon({{cx - 4.6 * u, cy - 2.8 * u},
                    {cx, cy - 2.0 * u},
                    {cx + 4.6 * u, cy - 2.8 * u},
                    {cx + 4.6 * u, cy + 3.4 * u},
                    {cx, cy + 4.2 * u},
                    {cx - 4.6 * u, cy + 3.4 * u}}),
           kOutline);
  // Each page stops 0.3u short of the middle, and the dark shape behind shows through as the 0.6u
  // spine.
  pen.fill(polygon({{cx - 4.0 * u, cy - 2.1 * u},
                    {cx - 0.3 * u, cy - 1.4 * u},
                    {cx - 0.3 * u, cy + 3.3 * u},
                    {cx - 4.0 * u, cy + 2.7 * u}}),
           kWhite);
  pen.fill(polygon({{cx + 0.3 * u, cy - 1.4 * u},
                    {cx + 4.0 * u, cy - 2.1 * u},
                    {cx + 4.0 * u, cy + 2.7 * u},
                    {cx + 0.3 * u, cy + 3.3 * u}}),
           kWhite);
  for (int i = 0; i < 3; ++i) {
    // The lines of print sit 1.1u apart, and each drops 0.4u towards the spine to follow the slope
    // of the page's upper edge.
    const double y = cy - 0.6 * u + i * 1.1 * u;
    pen.fill(capsule({cx - 3.3 * u, y - 0.1 * u}, {cx - 1.0 * u, y + 0.3 * u}, 0.4 * u), kTileDark);
    pen.fill(capsule({cx + 1.0 * u, y + 0.3 * u}, {cx + 3.3 * u, y - 0.1 * u}, 0.4 * u), kTileDark);
  }
}

void goldStar(const Pen& pen, double cx, double cy, double s) {
  const double r = s * 0.5;
  // A dark rim and a deep orange-gold face, so that the star stands out on a yellow tile.
  pen.fill(star(cx, cy + r * 0.06, r * 1.04, r * 0.5), hex("#5a2300"));
  pen.fill(star(cx, cy + r * 0.06, r * 0.8, r * 0.37),
           Paint::linear(hex("#ffd23a"), {cx, cy - r * 0.8}, hex("#e85d00"), {cx, cy + r * 0.7}));
  pen.fill(star(cx - r * 0.1, cy - r * 0.08, r * 0.3, r * 0.13), kWhite.withAlpha(0.55));
}

void moveTarget(const Pen& pen, double cx, double cy, double s) {
  const double r = s * 0.5;
  // The rings are whole discs laid from largest to smallest, each leaving only the edge of the one
  // before in view. With s = 40 the radii are 20, 17.6, 14, 10 and 6.
  pen.fill(circle(cx, cy, r), kOutline);
  pen.fill(circle(cx, cy, r * 0.88), kWhite);
  pen.fill(circle(cx, cy, r * 0.7), kStartRed);
  pen.fill(circle(cx, cy, r * 0.5), kWhite);
  pen.fill(circle(cx, cy, r * 0.3), kStartRed);
  // An arrow that has found the middle.
  pen.fill(capsule({cx + r * 0.1, cy - r * 0.1}, {cx + r * 0.95, cy - r * 0.95}, r * 0.16),
           kOutline);
  // The arrow's outer end reaches 1.05 r, a little beyond the square of side s, so leave a margin
  // around the icon.
  pen.fill(polygon({{cx + r * 0.7, cy - r * 1.0},
                    {cx + r * 1.05, cy - r * 1.05},
                    {cx + r * 1.0, cy - r * 0.7},
                    {cx + r * 0.85, cy - r * 0.85}}),
           kOutline);
}

void stopSign(const Pen& pen, double cx, double cy, double s, const OutlineFont& font) {
  auto octagon = [&](double r) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 8; ++i) {
      // Starting at 22.5 degrees puts flat sides at the top, bottom, left and right instead of
      // corners. The flats lie at r cos 22.5, about 0.92 r, so r = 0.52 s still fits within the
      // square of side s.
      const double a = (22.5 + 45 * i) * M_PI / 180;
      pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(pts);
  };
  const double r = s * 0.52;
  pen.fill(octagon(r), kWhite);
  pen.fill(octagon(r * 0.88), Paint::linear(kStartRed.lighter(0.2), {cx, cy - r},
                                            kStartRed.darker(0.15), {cx, cy + r}));
  pen.fill(font.fitted("STOP", s * 0.24, s * 0.7, cx, cy), kWhite);
}

void difficultyBars(const Pen& pen, double cx, double cy, double s, int level) {
  // Up to three bars, lit green, orange or red as far as the level; beyond three, one bar more
  // for each level, every bar lit, in deeper colours, drawn narrower to keep the same width.
  const Color lit[6] = {hex("#4cc21f"), hex("#ff9d1a"), hex("#ff2a2a"),
                        hex("#c4166a"), hex("#8a2be2"), hex("#3a3aff")};
  // At least three bars also keeps `bars - 1` below from being zero. The table has six colours, so
  // `level` must not exceed 6.
  const int bars = std::max(3, level);
  const double u = s / 10;
  const double k = 3.0 / bars;  // 1 for three bars
  for (int i = 0; i < bars; ++i) {
    // Heights rise evenly from 3u for the first bar to 8u for the last, however many there are;
    // the spacing 3k u makes the row 9u wide in each case.
    const double h = (3.0 + 5.0 * i / (bars - 1)) * u;
    const double x = cx - 4.2 * u + i * 3.0 * k * u;
    // All lit bars take the colour of the level, not of their position: level 2 gives two orange
    // bars and one faint white. At level 0 no bar is lit and the table is not read.
    const Color c = i < level ? lit[level - 1] : kWhite.withAlpha(0.35);
    pen.fill(roundRect(x - 0.15 * u, cy + 4.15 * u - h, 2.7 * k * u, h + 0.3 * u, 0.7 * k * u),
             kOutline.withAlpha(0.8));
    // The bar sits 0.3u inside its outline at the top, bottom and left. The (k - 1) term is zero
    // for three bars and trims narrower ones: with six, k = 0.5 gives 0.9u within an outline of
    // 1.35u.
    pen.fill(roundRect(x + 0.15 * u, cy + 4.45 * u - h, 2.1 * k * u + 0.3 * (k - 1) * u,
                       h - 0.3 * u, 0.5 * k * u),
             c);
  }
}

void buttonFace(const Pen& pen, double w, double h, const Color& face) {
  const double r = std::min(w, h) * 0.2;
  // Three layers, each ending higher than the last: for h = 100 the shadow ends at 98, the dark
  // edge at 95 and the face at 88. The strips left below the face make the button look raised.
  pen.fill(roundRect(w * 0.02, h * 0.05, w * 0.96, h * 0.93, r), kBlack.withAlpha(0.25));
  pen.fill(roundRect(w * 0.02, h * 0.02, w * 0.96, h * 0.93, r), face.darker(0.35));
  pen.fill(roundRect(w * 0.06, h * 0.05, w * 0.88, h * 0.83, r * 0.8),
           Paint::linear(face.lighter(0.25), {0, 0}, face, {0, h * 0.8}));
}

}  // namespace vt::art
