#include "tiles.h"

#include <algorithm>

#include "palette.h"

namespace vt::art {

namespace {

using namespace palette;

struct TileShades {
  Color rim, face, top, ink;
};

TileShades shadesOf(TileColour colour) {
  switch (colour) {
    case TileColour::Yellow:
      return {kYellowRim, kTileYellow, kLightYellow, kYellowInk};
    case TileColour::Green:
      return {kGreenRim, kTileGreen, kTileGreen.lighter(0.45), kGreenInk};
    case TileColour::Black:
      return {hex("#000000"), hex("#1c1c1c"), hex("#4a4a4a"), kWhite};
  }
  return {};
}

Color bonusColour(Bonus bonus) {
  switch (bonus) {
    case Bonus::DL:
      return kDlPurple;
    case Bonus::DW:
      return kDwPurple;
    case Bonus::TL:
      return kTlOrange;
    case Bonus::TW:
      return kTwOrange;
    case Bonus::None:
      break;
  }
  return kTileFill;
}

const char* bonusLabel(Bonus bonus) {
  switch (bonus) {
    case Bonus::DL:
      return "DL";
    case Bonus::DW:
      return "DW";
    case Bonus::TL:
      return "TL";
    case Bonus::TW:
      return "TW";
    case Bonus::None:
      break;
  }
  return "";
}

// A right-pointing start arrow inside a white disc.
void startMark(const Pen& pen, double cx, double cy, double r, const Color& colour) {
  pen.fill(circle(cx, cy, r), kWhite);
  pen.fill(
      polygon(
          {{cx - r * 0.35, cy - r * 0.55}, {cx + r * 0.62, cy}, {cx - r * 0.35, cy + r * 0.55}}),
      colour);
}

// A target of white rings: the finish.
void endMark(const Pen& pen, double cx, double cy, double r, const Color& colour) {
  pen.fill(circle(cx, cy, r), kWhite);
  pen.fill(circle(cx, cy, r * 0.7), colour);
  pen.fill(circle(cx, cy, r * 0.45), kWhite);
  pen.fill(circle(cx, cy, r * 0.2), colour);
}

}  // namespace

Color tileInk(TileColour colour) {
  return shadesOf(colour).ink;
}

void drawTileBase(const Pen& pen, double w, double h, TileColour colour) {
  const TileShades s = shadesOf(colour);
  const double r = w * 0.16;
  // Soft drop shadow, rim, then the face lit from the top left.
  pen.fill(roundRect(w * 0.03, h * 0.05, w * 0.96, h * 0.94, r), kBlack.withAlpha(0.22));
  pen.fill(roundRect(w * 0.02, h * 0.02, w * 0.96, h * 0.94, r), s.rim);
  pen.fill(roundRect(w * 0.06, h * 0.05, w * 0.88, h * 0.83, r * 0.8),
           Paint::linear(s.top, {0, h * 0.05}, s.face, {0, h * 0.6}));
  pen.fill(roundRect(w * 0.12, h * 0.08, w * 0.76, h * 0.22, r * 0.6), kWhite.withAlpha(0.18));
}

void drawLetterTile(const Pen& pen, double w, double h, TileColour colour, std::string_view letter,
                    int value, const OutlineFont& font) {
  drawTileBase(pen, w, h, colour);
  const Color ink = tileInk(colour);
  const double cx = value > 0 ? w * 0.45 : w * 0.5;
  const double cy = value > 0 ? h * 0.45 : h * 0.46;
  // Letters are sized and set on a common baseline by the cap height, so that all tiles match
  // (tails such as Q's hang below it); wide letters are narrowed.
  Path glyph = font.text(letter, 100);
  const Path::Bounds b = glyph.bounds();
  const double capH = font.text("H", 100).bounds().height();
  double s = h * 0.47 / capH;
  if (b.width() * s > w * 0.6) s = w * 0.6 / b.width();
  glyph = glyph.transformed(Affine::translate(cx, cy)
                                .after(Affine::scaling(s, s))
                                .after(Affine::translate(-(b.x0 + b.x1) / 2, capH / 2)));
  pen.fill(glyph, ink);
  if (value > 0) {
    const std::string digits = std::to_string(value);
    pen.fill(font.fitted(digits, h * 0.15, w * 0.2, w * 0.81, h * 0.75), ink);
  }
}

void drawSquare(const Pen& pen, double w, double h, SquareKind kind, Bonus bonus,
                const OutlineFont& font) {
  // Every square is one set: the same rounded rim, the same bevelled plate inside it, and one
  // label size. The rim is a darker shade of the plate, or red for a start and blue for an end.
  const double r = w * 0.12;
  const double rim = w * 0.1;
  const auto plate = [&](const Color& colour) {
    pen.fill(roundRect(rim, rim, w - 2 * rim, h - 2 * rim, r * 0.7),
             Paint::linear(colour.lighter(0.22), {0, rim}, colour, {0, h * 0.55}));
    // The bevel: a light top edge and a shaded foot.
    pen.fill(roundRect(rim * 1.6, rim * 1.25, w - 3.2 * rim, h * 0.14, r * 0.45),
             kWhite.withAlpha(0.2));
    pen.fill(roundRect(rim, h - rim - h * 0.07, w - 2 * rim, h * 0.07, r * 0.35),
             kBlack.withAlpha(0.08));
  };
  if (kind == SquareKind::Void) {
    pen.fill(roundRect(0, 0, w, h, r), hex("#000000"));
    pen.fill(roundRect(rim, rim, w - 2 * rim, h - 2 * rim, r * 0.7),
             Paint::linear(hex("#2a2a2a"), {0, rim}, hex("#080808"), {0, h - rim}));
    return;
  }
  const Color face = bonusColour(bonus);
  Color rimColour = bonus == Bonus::None ? kTileEdge : face.darker(0.25);
  if (kind == SquareKind::Start) rimColour = kStartRed;
  if (kind == SquareKind::End) rimColour = kEndBlue;
  pen.fill(roundRect(0, 0, w, h, r), rimColour.darker(0.1));
  pen.fill(roundRect(w * 0.03, h * 0.03, w * 0.94, h * 0.94, r * 0.9), rimColour);

  if (bonus == Bonus::None) {
    plate(kind == SquareKind::Plain ? kTileFill : rimColour);
    if (kind == SquareKind::Start) startMark(pen, w / 2, h / 2, w * 0.27, rimColour);
    if (kind == SquareKind::End) endMark(pen, w / 2, h / 2, w * 0.29, rimColour);
    return;
  }
  plate(face);
  // One size for all four labels: the widest, DW, sets it.
  const double capHeight = font.text("H", 100).bounds().height();
  const double widest = font.text("DW", 100).bounds().width();
  const double size = 100 * std::min(h * 0.34 / capHeight, w * 0.66 / widest);
  pen.fill(font.centred(bonusLabel(bonus), size, w / 2, h / 2 + h * 0.01), kBonusInk);
}

}  // namespace vt::art
