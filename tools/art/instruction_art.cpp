#include "instruction_art.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "figure.h"
#include "icons.h"
#include "palette.h"
#include "tile_font.h"
#include "tiles.h"

namespace vt::art {

namespace {

using namespace palette;

constexpr int kLetterValues[26] = {1, 3, 4, 2, 1, 4, 2, 3, 1, 8, 5, 1, 3,
                                   1, 1, 3, 9, 1, 1, 1, 1, 4, 4, 8, 4, 9};

// A cell drawn at tile size 48 and scaled: ".", "R" start, "B" end, "#" black, "dl" "dw" "tl"
// "tw" bonuses, "RDW" style start/end bonuses, "y:A" yellow and "g:A" green letters, "y+A" a
// yellow letter just placed (ringed).
void drawCell(const Pen& pen, const std::string& token, const OutlineFont& font) {
  auto bonusOf = [](const std::string& t) {
    if (t == "DL") return Bonus::DL;
    if (t == "DW") return Bonus::DW;
    if (t == "TL") return Bonus::TL;
    if (t == "TW") return Bonus::TW;
    return Bonus::None;
  };
  if (token.size() == 3 && (token[1] == ':' || token[1] == '+')) {
    const std::string letter(1, token[2]);
    const int value = kLetterValues[token[2] - 'A'];
    if (token[1] == '+') pen.fill(roundRect(-3, -3, 54, 54, 10), kWhite);
    drawLetterTile(pen, 48, 48, token[0] == 'g' ? TileColour::Green : TileColour::Yellow, letter,
                   value, font);
    return;
  }
  if (token == "#") return drawSquare(pen, 48, 48, SquareKind::Void, Bonus::None, font);
  if (token[0] == 'R' || token[0] == 'B') {
    const SquareKind kind = token[0] == 'R' ? SquareKind::Start : SquareKind::End;
    return drawSquare(pen, 48, 48, kind, bonusOf(token.substr(1)), font);
  }
  std::string upper = token;
  for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  drawSquare(pen, 48, 48, SquareKind::Plain, bonusOf(upper), font);
}

std::vector<std::vector<std::string>> parseRows(const std::vector<std::string>& rows) {
  std::vector<std::vector<std::string>> out;
  for (const std::string& r : rows) {
    std::istringstream in(r);
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    out.push_back(tokens);
  }
  return out;
}

// A part of a board, centred in a w x h box, on the dark board colour.
struct BoardGeometry {
  double x, y, cell;
  Vec2 centreOf(int row, int col) const { return {x + (col + 0.5) * cell, y + (row + 0.5) * cell}; }
};

BoardGeometry board(const Pen& pen, double bx, double by, double w, double h,
                    const std::vector<std::string>& rowsText, const OutlineFont& font) {
  const auto rows = parseRows(rowsText);
  const int nr = int(rows.size());
  const int nc = int(rows.front().size());
  for (const auto& r : rows) {
    if (int(r.size()) != nc) throw std::runtime_error("board rows differ in length");
  }
  const double pad = 2;
  const double cell = std::min((w - 2 * pad) / nc, (h - 2 * pad) / nr);
  const double x = bx + (w - cell * nc) / 2;
  const double y = by + (h - cell * nr) / 2;
  pen.fill(roundRect(x - pad, y - pad, cell * nc + 2 * pad, cell * nr + 2 * pad, cell * 0.25),
           kTileDark);
  const double s = cell / 50.0;
  for (int r = 0; r < nr; ++r) {
    for (int c = 0; c < nc; ++c) {
      const Pen cellPen = pen.with(
          Affine::translate(x + c * cell + s, y + r * cell + s).after(Affine::scaling(s, s)));
      drawCell(cellPen, rows[size_t(r)][size_t(c)], font);
    }
  }
  return {x, y, cell};
}

// A curved arrow with a head at `to`.
void pathArrow(const Pen& pen, const std::vector<Vec2>& points, double width, const Color& c) {
  pen.fill(stroke(points, width * 1.9), kOutline.withAlpha(0.6));
  pen.fill(stroke(points, width), c);
  const Vec2 a = points[points.size() - 2], b = points.back();
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const Vec2 d{(b.x - a.x) / len, (b.y - a.y) / len};
  const Vec2 n{-d.y, d.x};
  const double hs = width * 2.6;
  const Vec2 tip = b + d * (hs * 0.6);
  pen.fill(polygon({tip, b + n * hs - d * (hs * 0.4), b - n * hs - d * (hs * 0.4)}),
           kOutline.withAlpha(0.6));
  pen.fill(polygon({tip - d * 1.0, b + n * (hs - 1.2) - d * (hs * 0.4 - 0.6),
                    b - n * (hs - 1.2) - d * (hs * 0.4 - 0.6)}),
           c);
}

// A text as the game shows it, in the tile font: `height` high (seven blocks) unless that makes
// it wider than `maxWidth`, centred on (cx, cy).
void text(const Pen& pen, const std::string& t, double height, double maxWidth, double cx,
          double cy) {
  const double block = std::min(height / 7, maxWidth / tileTextWidth(t, 1));
  tileText(pen, t, cx, cy, block);
}

// A little panel like the game's screens: the backdrop blue in a dark rim.
void panel(const Pen& pen, double x, double y, double w, double h) {
  pen.fill(roundRect(x + 1, y + 1.5, w, h, 6), kBlack.withAlpha(0.3));
  pen.fill(roundRect(x, y, w, h, 6), kDarkBlue);
  pen.fill(roundRect(x + 1.5, y + 1.5, w - 3, h - 3, 5), kBackBlue);
}

void tileAt(const Pen& pen, double x, double y, double size, TileColour colour,
            const std::string& letter, const OutlineFont& font) {
  const double s = size / 48;
  const Pen p = pen.with(Affine::translate(x, y).after(Affine::scaling(s, s)));
  if (letter.empty()) {
    drawTileBase(p, 48, 48, colour);
  } else {
    drawLetterTile(p, 48, 48, colour, letter,
                   letter[0] >= 'A' && letter[0] <= 'Z' ? kLetterValues[letter[0] - 'A'] : 0, font);
  }
}

using IconFn = void (*)(const Pen&, double, double, double);

void markerTile(const Pen& pen, double x, double y, double size, IconFn icon) {
  const double s = size / 48;
  const Pen p = pen.with(Affine::translate(x, y).after(Affine::scaling(s, s)));
  drawTileBase(p, 48, 48, TileColour::Yellow);
  icon(p, 24, 22, 36);
}

}  // namespace

// The whole board, 7 by 7 squares, as a game shows it.
const std::vector<std::string> kRedToBlueBoard = {"R . . . . . .", ". . . . . . .", ". . . . . . .",
                                                  ". . . . . . .", ". . . . . . .", ". . . . . . .",
                                                  ". . . . . . B"};

void instRedToBlue(const Pen& pen, double w, double h, const OutlineFont& font) {
  const auto g = board(pen, 0, 0, w, h, kRedToBlueBoard, font);
  const Vec2 a = g.centreOf(0, 0), b = g.centreOf(6, 6);
  pathArrow(pen,
            {a + Vec2{g.cell * 0.45, g.cell * 0.2}, g.centreOf(1, 3), g.centreOf(5, 3),
             b - Vec2{g.cell * 0.55, g.cell * 0.3}},
            g.cell * 0.2, kWhite);
}

void instAlreadyYellow(const Pen& pen, double w, double h, const OutlineFont& font) {
  board(pen, 0, 0, w, h,
        {". . . . .", "y:C y:A y:T . .", ". y+R . . .", ". y+E . . .", ". . . . B"}, font);
}

void instMultipleRedBlue(const Pen& pen, double w, double h, const OutlineFont& font) {
  board(pen, 0, 0, w, h,
        {"R . . . . . B", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
         ". . . . . . .", "R . . . . . B"},
        font);
}

void instBet(const Pen& pen, double w, double h, const OutlineFont& font) {
  // The word BET and how it scores: 3 + 1 + 1 on plain squares, doubled on a double word.
  const double t = h * 0.3;
  const double x0 = (w - 3 * t - 8) / 2;
  for (int i = 0; i < 3; ++i) {
    tileAt(pen, x0 + i * (t + 4), 8, t, TileColour::Yellow, std::string(1, "BET"[i]), font);
  }
  text(pen, "3 + 1 + 1 = 5", 14, w - 12, w / 2, 60);
  const double s = 26;
  const double sum = tileTextWidth("5 X 2 = 10", 2);
  const double bx = (w - s - 8 - sum) / 2;
  const double sq = s / 48;
  drawSquare(pen.with(Affine::translate(bx, 78).after(Affine::scaling(sq, sq))), 48, 48,
             SquareKind::Plain, Bonus::DW, font);
  text(pen, "5 X 2 = 10", 14, sum, bx + s + 8 + sum / 2, 78 + s / 2);
}

void instBonusSquares(const Pen& pen, double w, double h, const OutlineFont& font) {
  const Bonus bonuses[4] = {Bonus::DL, Bonus::DW, Bonus::TL, Bonus::TW};
  const double s = std::min(h - 2, (w - 12) / 4);
  const double gap = (w - 4 * s) / 5;
  for (int i = 0; i < 4; ++i) {
    const double k = s / 48;
    drawSquare(
        pen.with(Affine::translate(gap + i * (s + gap), (h - s) / 2).after(Affine::scaling(k, k))),
        48, 48, SquareKind::Plain, bonuses[i], font);
  }
}

void instBlack(const Pen& pen, double w, double h, const OutlineFont& font) {
  board(pen, 0, 0, w, h, {"R . # . .", ". . # . .", ". . . . .", "# # . # .", ". . . . B"}, font);
}

void instGreenMe(const Pen& pen, double w, double h, const OutlineFont& font) {
  // MAP runs down from a green M; its P joins the yellow AT already played, making PAT across.
  board(pen, 0, 0, w, h,
        {". . . . .", ". g:M g:E . .", ". y+A . . .", ". y+P y:A y:T .", ". . . . B"}, font);
}

void instTeam(const Pen& pen, double w, double h, const OutlineFont& font) {
  // ONES uses the green O and S; its N joins the yellow ODE below, making NODE down.
  board(pen, 0, 0, w, h,
        {". . . . .", "g:O y+N y+E g:S .", ". y:O . g:U .", ". y:D . g:N .", ". y:E . . B"}, font);
}

void instMoveTarget(const Pen& pen, double w, double h, const OutlineFont& font) {
  const double t = h - 6;
  markerTile(pen, 5, 3, t, [](const Pen& p, double cx, double cy, double s) {
    moveTarget(p, cx, cy + 2, s * 0.85);
  });
  text(pen, "3", h * 0.45, 24, t + 22, h / 2);
  arrowRight(pen, t + 39, h / 2, h * 0.45, kWhite);
  text(pen, "+50", h * 0.45, 48, w - 26, h / 2);
  (void)font;
}

void instGoldStar(const Pen& pen, double w, double h, const OutlineFont& font) {
  const double t = h - 6;
  markerTile(pen, 5, 3, t,
             [](const Pen& p, double cx, double cy, double s) { goldStar(p, cx, cy + 1, s); });
  text(pen, "120", h * 0.45, 60, t + 44, h / 2);
  goldStar(pen, w - 22, h / 2, h * 0.8);
  (void)font;
}

void instStats(const Pen& pen, double w, double h, const OutlineFont& font) {
  // On the game's details: the figure and its percentage, tapped; then the players' statistics
  // it opens: how many tried the game, completed it and earned the gold star.
  const double k0 = 22.0 / 48;
  const Pen figure = pen.with(Affine::translate(8, 3).after(Affine::scaling(k0, k0)));
  drawTileBase(figure, 48, 48, TileColour::Yellow);
  figureFrame(figure, 48, 47.5, false, walkPose(2), 0.49);
  text(pen, "56%", 9, 36, 52, 14);
  // The tap: a ring round the figure and its percentage.
  Path tapRing = roundRect(4, 0.5, w - 8, 27, 9);
  tapRing.add(hole(roundRect(5.6, 2.1, w - 11.2, 23.8, 7.6)));
  pen.fill(tapRing, kWhite);
  panel(pen, 2, 31, w - 4, h - 33);
  const char* counts[3] = {"250", "140", "60"};
  for (int i = 0; i < 3; ++i) {
    const double y = 37 + i * 22;
    const double k = 18.0 / 48;
    const Pen icon = pen.with(Affine::translate(8, y).after(Affine::scaling(k, k)));
    drawTileBase(icon, 48, 48, TileColour::Yellow);
    if (i == 0) figureFrame(icon, 48, 47.5, false, walkPose(2), 0.49);
    if (i == 1) checkMark(icon, 24, 22, 36, kCheckGreen);
    if (i == 2) goldStar(icon, 24, 23, 36);
    text(pen, counts[i], 9, 40, 50, y + 9);
  }
  (void)font;
}

void instLevelGames(const Pen& pen, double w, double h, const OutlineFont& font) {
  // A level's games, as the list shows them: each game's name beside its status tile.
  panel(pen, 2, 2, w - 4, h - 4);
  IconFn marks[4] = {
      [](const Pen& p, double cx, double cy, double s) { goldStar(p, cx, cy + 1, s); },
      [](const Pen& p, double cx, double cy, double s) { checkMark(p, cx, cy, s, kCheckGreen); },
      [](const Pen& p, double cx, double cy, double s) { arrowLeft(p, cx, cy, s, kYellowInk); },
      [](const Pen&, double, double, double) {},
  };
  for (int i = 0; i < 4; ++i) {
    const double y = 8 + i * 24;
    markerTile(pen, 7, y, 19, marks[i]);
    text(pen, "GAME " + std::to_string(i + 1), 7, w - 36, (w + 24) / 2 + 1, y + 9.5);
  }
  (void)font;
}

void instSingleGames(const Pen& pen, double w, double h, const OutlineFont& font) {
  // A level's games as the list draws them: each in its own box, the name, the difficulty line
  // below it and the status tile under both (not finished, completed, gold star).
  const char* difficulty[3] = {"DIFFICULTY: EASY (66)", "DIFFICULTY: EASY (84)",
                               "DIFFICULTY: EASY (89)"};
  IconFn marks[3] = {
      [](const Pen&, double, double, double) {},
      [](const Pen& p, double cx, double cy, double s) { checkMark(p, cx, cy, s, kCheckGreen); },
      [](const Pen& p, double cx, double cy, double s) { goldStar(p, cx, cy + 1, s); },
  };
  const double boxH = (h - 4) / 3;
  for (int i = 0; i < 3; ++i) {
    const double y = 2 + i * boxH;
    panel(pen, 2, y + 1, w - 4, boxH - 2);
    text(pen, "GAME " + std::to_string(i + 1), 6.5, w - 12, w / 2, y + 7.5);
    text(pen, difficulty[i], 2.6, w - 14, w / 2, y + 13.5);
    markerTile(pen, w / 2 - 7.5, y + 17, 15, marks[i]);
  }
  (void)font;
}

void instLockedLevels(const Pen& pen, double w, double h, const OutlineFont& font) {
  // An open level, then locked ones with the lock.
  panel(pen, 2, 2, w - 4, h - 4);
  markerTile(pen, 7, 8, 19, [](const Pen& p, double cx, double cy, double s) {
    checkMark(p, cx, cy, s, kCheckGreen);
  });
  text(pen, "LEVEL 1", 7, w - 36, (w + 24) / 2 + 1, 17.5);
  for (int i = 1; i < 3; ++i) {
    const double y = 8 + i * 30;
    markerTile(pen, 7, y, 19, [](const Pen& p, double cx, double cy, double s) {
      padlock(p, cx, cy, s, kOutline, hex("#8a8a8a"));
    });
    text(pen, "LEVEL " + std::to_string(i + 1), 7, w - 36, (w + 24) / 2 + 1, y + 9.5);
  }
  (void)font;
}

void instJourneyIcons(const Pen& pen, double w, double h, const OutlineFont& font) {
  // The tile at the end of a journey: more to play, completed, every gold star.
  const double t = 44;
  const double gap = (w - 3 * t) / 4;
  for (int i = 0; i < 3; ++i) {
    const double x = gap + i * (t + gap);
    const double y = 5;
    const double s = t / 48;
    const Pen p = pen.with(Affine::translate(x, y).after(Affine::scaling(s, s)));
    drawTileBase(p, 48, 48, TileColour::Yellow);
    if (i == 0) figureFrame(p, 48, 47.5, false, walkPose(1), 0.49);
    if (i == 1) checkMark(p, 24, 22, 36, kCheckGreen);
    if (i == 2) goldStar(p, 24, 23, 36);
    const char* labels[3] = {"PLAY", "DONE", "GOLD"};
    text(pen, labels[i], 10, t + gap * 0.8, x + t / 2, h - 12);
  }
  (void)font;
}

void instHint(const Pen& pen, double w, double h, const OutlineFont& font) {
  // The hint dialog: its picture and the start of its text.
  panel(pen, 2, 2, w - 4, h - 4);
  lightBulb(pen, w / 2, 22, 30);
  const char* lines[3] = {"YOU COULD HAVE", "PLAYED THAT", "BETTER..."};
  for (int i = 0; i < 3; ++i) text(pen, lines[i], 5, w - 14, w / 2, 45 + i * 9);
  (void)font;
}

void instSolution(const Pen& pen, double w, double h, const OutlineFont& font) {
  // An example solution's board: WORD on the start square, then DOES, TREE, and EON with SO
  // covering the end square, for an example is a finished game. The peek badge beside it.
  const double side = h * 0.75;
  board(pen, 0, 0, side, side,
        {"y:W y:O y:R y:D .", ". . . y:O .", ". y:T y:R y:E y:E", ". . . y:S y:O", ". . . . y:N"},
        font);
  const double b = w - side - 1;
  const double s = b / 48;
  const Pen p = pen.with(Affine::translate(side + 0.5, h - b - 1).after(Affine::scaling(s, s)));
  drawTileBase(p, 48, 48, TileColour::Yellow);
  eye(p, 24, 22, 37);
}

void logo(const Pen& pen, double w, double h, const OutlineFont& font) {
  // The name in letter tiles: VON in yellow over TARO in green, the figure waving beside.
  const double t = 36;
  const char* top = "VON";
  const char* bottom = "TARO";
  const double rowW = 4 * t + 3 * 3;
  const double x0 = (w - rowW) / 2;
  for (int i = 0; i < 3; ++i) {
    tileAt(pen, x0 + i * (t + 3), 16, t, TileColour::Yellow, std::string(1, top[i]), font);
  }
  for (int i = 0; i < 4; ++i) {
    tileAt(pen, x0 + i * (t + 3), 16 + t + 6, t, TileColour::Green, std::string(1, bottom[i]),
           font);
  }
  figureFrame(pen, 2 * (x0 + 3 * (t + 3)) + t, 16 + t + 2, false, wavePose(), 0.37);
  text(pen, "WORD JOURNEYS", 9, w - 20, w / 2, h - 12);
}

}  // namespace vt::art
