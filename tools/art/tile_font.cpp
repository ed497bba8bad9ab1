#include "tile_font.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "palette.h"

namespace vt::art {

namespace {

using namespace palette;

constexpr int kBlock = 7;
constexpr int kCell = 49;

// A glyph's blocks: rows of 'X' (a tile), 'h' (two half-width tiles) and '.', with the grid
// position of its top-left block in the cell.
struct Glyph {
  int col, row;
  std::vector<std::string> rows;
};

std::map<char, Glyph> glyphs() {
  std::map<char, Glyph> g;
  auto five = [&](char c, std::vector<std::string> rows) { g[c] = {1, 0, std::move(rows)}; };
  auto seven = [&](char c, std::vector<std::string> rows) { g[c] = {0, 0, std::move(rows)}; };
  five('A', {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"});
  // B and D advance by their cell: six blocks wide, they keep one block free before the next.
  auto six = [&](char c, std::vector<std::string> rows) { g[c] = {0, 0, std::move(rows)}; };
  six('B', {"XXXXX.", "X....X", "X....X", "XXXXX.", "X....X", "X....X", "XXXXX."});
  five('C', {".XXX.", "X...X", "X....", "X....", "X....", "X...X", ".XXX."});
  six('D', {"XXXX..", "X...X.", "X....X", "X....X", "X....X", "X...X.", "XXXX.."});
  five('E', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"});
  five('F', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "X...."});
  five('G', {".XXX.", "X...X", "X....", "X.XXX", "X...X", "X...X", ".XXXX"});
  five('H', {"X...X", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"});
  g['I'] = {1, 0, {"XXX", ".X.", ".X.", ".X.", ".X.", ".X.", "XXX"}};
  five('J', {"..XXX", "...X.", "...X.", "...X.", "X..X.", "X..X.", ".XX.."});
  five('K', {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"});
  five('L', {"X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"});
  // The wide letters advance by eight blocks: seven wide, they fill their cell.
  seven('M', {"X.....X", "XX...XX", "X.X.X.X", "X..X..X", "X.....X", "X.....X", "X.....X"});
  five('N', {"X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"});
  seven('O', {".XXXXX.", "X.....X", "X.....X", "X.....X", "X.....X", "X.....X", ".XXXXX."});
  five('P', {"XXXX.", "X...X", "X...X", "XXXX.", "X....", "X....", "X...."});
  seven('Q', {".XXXXX.", "X.....X", "X.....X", "X.....X", "X...X.X", "X....X.", ".XXXX.X"});
  five('R', {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"});
  five('S', {".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."});
  five('T', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."});
  five('U', {"X...X", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."});
  five('V', {"X...X", "X...X", "X...X", "X...X", "X...X", ".X.X.", "..X.."});
  seven('W', {"X.....X", "X.....X", "X.....X", "X..X..X", "X.X.X.X", "XX...XX", "X.....X"});
  five('X', {"X...X", "X...X", ".X.X.", "..X..", ".X.X.", "X...X", "X...X"});
  five('Y', {"X...X", "X...X", ".X.X.", "..X..", "..X..", "..X..", "..X.."});
  five('Z', {"XXXXX", "....X", "...X.", "..X..", ".X...", "X....", "XXXXX"});
  five('0', {".XXX.", "X...X", "X..XX", "X.X.X", "XX..X", "X...X", ".XXX."});
  g['1'] = {2, 0, {".X.", "XX.", ".X.", ".X.", ".X.", ".X.", "XXX"}};
  five('2', {".XXX.", "X...X", "....X", "...X.", "..X..", ".X...", "XXXXX"});
  five('3', {"XXXXX", "...X.", "..X..", "...X.", "....X", "X...X", ".XXX."});
  five('4', {"...X.", "..XX.", ".X.X.", "X..X.", "XXXXX", "...X.", "...X."});
  five('5', {"XXXXX", "X....", "XXXX.", "....X", "....X", "X...X", ".XXX."});
  five('6', {"..XX.", ".X...", "X....", "XXXX.", "X...X", "X...X", ".XXX."});
  five('7', {"XXXXX", "....X", "...X.", "..X..", ".X...", ".X...", ".X..."});
  five('8', {".XXX.", "X...X", "X...X", ".XXX.", "X...X", "X...X", ".XXX."});
  five('9', {".XXX.", "X...X", "X...X", ".XXXX", "....X", "...X.", ".XX.."});
  // "#" fills its cell: one big tile, the mark that menu entries start with.
  g['#'] = {0, 0, {"T"}};
  five('$', {"..X..", ".XXXX", "X.X..", ".XXX.", "..X.X", "XXXX.", "..X.."});
  seven('%', {"XX....X", "XX...X.", "....X..", "...X...", "..X....", ".X...XX", "X....XX"});
  g['('] = {3, 0, {".X", "X.", "X.", "X.", "X.", "X.", ".X"}};
  g[')'] = {2, 0, {"X.", ".X", ".X", ".X", ".X", ".X", "X."}};
  g['+'] = {1, 1, {"..X..", "..X..", "XXXXX", "..X..", "..X.."}};
  g['-'] = {1, 3, {"XXXXX"}};
  five('@', {".XXX.", "X...X", "X.XXX", "X.X.X", "X.XXX", "X....", ".XXXX"});
  seven('[', {"XXXXXXX", "XX.....", "XX.....", "XX.....", "XX.....", "XX.....", "XXXXXXX"});
  seven(']', {"XXXXXXX", ".....XX", ".....XX", ".....XX", ".....XX", ".....XX", "XXXXXXX"});
  g['a'] = {0, 1, {".XXX.", "X...X", "XXXXX", "X...X", "X...X"}};
  six('?', {".XXXX.", "X....X", ".....X", "...XX.", "..X...", "......", "..X..."});
  // The stops are dots of two by two blocks, so that they too keep one block free within their
  // three-block advance. Marks that the renderer moves up or down by its own offsets sit higher.
  g[':'] = {2, 2, {"XX", "XX", "..", "XX", "XX"}};
  g[';'] = {2, 1, {"XX", "XX", "..", "XX", "XX", ".X"}};
  g[','] = {2, 0, {"XX", "XX", ".X", "X."}};
  g['.'] = {2, 2, {"XX", "XX"}};
  g['\''] = {1, 3, {"X", "X"}};
  g['"'] = {1, 3, {"h", "h"}};
  // Not in the font's character set: for sums in the pictures only.
  g['='] = {1, 2, {"XXXXX", ".....", "XXXXX"}};
  return g;
}

// One small yellow tile of the font, its top-left corner at (x, y), w wide.
void block(const Pen& pen, double x, double y, double w) {
  const double h = kBlock;
  pen.fill(roundRect(x + 0.3, y + 0.3, w - 0.6, h - 0.6, 1.6), kYellowRim);
  pen.fill(roundRect(x + 0.8, y + 0.6, w - 1.6, h - 1.9, 1.2),
           Paint::linear(kLightYellow, {0, y + 0.6}, kTileYellow, {0, y + h - 1.3}));
}

// One big tile filling the whole cell.
void bigTile(const Pen& pen) {
  pen.fill(roundRect(0.6, 0.6, kCell - 1.2, kCell - 1.2, 6), kYellowRim);
  pen.fill(roundRect(2.4, 1.8, kCell - 4.8, kCell - 5.4, 4.6),
           Paint::linear(kLightYellow, {0, 1.8}, kTileYellow, {0, kCell - 3.6}));
}

void drawGlyph(const Pen& pen, const Glyph& g) {
  if (g.rows.front() == "T") {
    bigTile(pen);
    return;
  }
  for (size_t r = 0; r < g.rows.size(); ++r) {
    for (size_t c = 0; c < g.rows[r].size(); ++c) {
      const double x = (g.col + int(c)) * kBlock, y = (g.row + int(r)) * kBlock;
      if (g.rows[r][c] == 'X') block(pen, x, y, kBlock);
      if (g.rows[r][c] == 'h') {
        block(pen, x - 0.25, y, 3.75);
        block(pen, x + 3.5, y, 3.75);
      }
    }
  }
}

// How far the renderer moves a mark down, in blocks (the loading scene's vertical offsets).
double markDrop(char c) {
  switch (c) {
    case '.':
    case ',':
      return 3;
    case ';':
      return 0.5;
    case '\'':
    case '"':
      return -3;
    default:
      return 0;
  }
}

const std::map<char, Glyph>& glyphTable() {
  static const std::map<char, Glyph> table = glyphs();
  return table;
}

const Glyph* glyphOf(char c) {
  if (c >= 'a' && c <= 'z' && c != 'a') c = char(c - 'a' + 'A');
  const auto& table = glyphTable();
  const auto found = table.find(c);
  return found == table.end() ? nullptr : &found->second;
}

int inkColumns(const Glyph& g) {
  return g.rows.front() == "T" ? 7 : int(g.rows.front().size());
}

constexpr double kBlankBlocks = 30.0 / kBlock;

}  // namespace

double tileTextWidth(std::string_view text, double block) {
  double blocks = 0;
  bool any = false;
  for (const char c : text) {
    if (c == ' ') {
      blocks += kBlankBlocks;
      continue;
    }
    const Glyph* g = glyphOf(c);
    if (!g) continue;
    blocks += inkColumns(*g) + (any ? 1 : 0);
    any = true;
  }
  return blocks * block;
}

void tileText(const Pen& pen, std::string_view text, double cx, double cy, double block) {
  const double k = block / kBlock;
  double x = cx - tileTextWidth(text, block) / 2;
  const double top = cy - 3.5 * block;
  bool any = false;
  for (const char c : text) {
    if (c == ' ') {
      x += kBlankBlocks * block;
      continue;
    }
    const Glyph* g = glyphOf(c);
    if (!g) continue;
    if (any) x += block;
    any = true;
    // The glyph's ink at x, its cell's rows from the top of the line.
    const double y = top + markDrop(c) * block;
    drawGlyph(pen.with(Affine::translate(x - (g->rows.front() == "T" ? 0 : g->col) * block, y)
                           .after(Affine::scaling(k, k))),
              *g);
    x += inkColumns(*g) * block;
  }
}

std::string tileFontCharacters() {
  return "#$%()+-0123456789@[]abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ?:;,.'\"";
}

SheetSpec tileFont() {
  // Drawn at every scale the sprite sheets ship at, so that text is as sharp as the pictures;
  // the game reads only the 1x descriptor and the engine maps it onto the variant picture.
  SheetSpec s{"yellow_tiles", {506, 243}, {}, {1, 1.5, 2, 3, 4}, true};
  const std::map<char, Glyph>& all = glyphTable();
  const std::string chars = tileFontCharacters();
  // Frames whose place in the picture is fixed.
  const std::map<char, Point> pins = {
      {'#', {2, 2}},    {'$', {104, 104}}, {'(', {490, 2}}, {')', {460, 127}}, {'+', {2, 206}},
      {'-', {407, 90}}, {'0', {104, 155}}, {'1', {437, 2}}, {'[', {2, 104}},   {'a', {39, 206}}};
  for (size_t i = 0; i < chars.size(); ++i) {
    const char c = chars[i];
    FrameSpec f;
    f.name = std::to_string(1000 + i);
    const bool lower = c >= 'b' && c <= 'z';
    const Glyph& g = all.at(lower ? char(c - 'a' + 'A') : c);
    if (lower) f.sameAs = std::to_string(1000 + chars.find(char(c - 'a' + 'A')));
    const bool big = g.rows.front() == "T";
    const int w = big ? kCell : int(g.rows.front().size()) * kBlock;
    const int h = big ? kCell : int(g.rows.size()) * kBlock;
    f.size = {w, h};
    if (w != kCell || h != kCell) {
      f.source4 = Size{kCell * 4, kCell * 4};
      f.sourceOffset = Point{g.col * kBlock, g.row * kBlock};
    }
    if (const auto p = pins.find(c); p != pins.end()) f.pin = p->second;
    f.draw = [g](const Pen& pen, double, double) { drawGlyph(pen, g); };
    s.frames.push_back(std::move(f));
  }
  if (s.frames.size() != 79) throw std::runtime_error("the tile font has 79 characters");
  return s;
}

}  // namespace vt::art
