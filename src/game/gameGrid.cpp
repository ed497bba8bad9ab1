/*
 * Draws the board as a grid of cell groups and answers which free square a dragged tile should
 * land on. The constructor lays out placeholders, update() replaces the cells that differ from the
 * data through drawCell(), and nearestSquare() and flashSpecials() then read the drawn cells, not
 * the data. Rows and columns count from 1, and cells are held by references that turn null once
 * the view is removed, so methods test for that.
 */
#include "game/gameGrid.h"

#include <cmath>
#include <limits>
#include <memory>

#include "base/fatal.h"
#include "engine/shapes.h"
#include "foundation/cellImage.h"
#include "foundation/constants.h"

namespace vt {

namespace {
using namespace constants;

constexpr double kCellRadius = 6;
constexpr double kBoardRadius = 6;
constexpr double kFlashRadius = 8;
constexpr double kBorder = TILE_BORDER_PX;

std::string letterText(const Letter& letter) {
  return letter ? std::string(1, *letter) : std::string();
}

// An empty square: no letter at all, or the empty-square marker. A blank " " or a black "#"
// is a tile, not a gap.
bool emptyLetter(const Letter& letter) {
  return !letter || *letter == NULL_LETTER[0];
}

struct Flash {
  Color colour;
  double delayMs;
  double fadeMs;
};

// The delays chain the flashes: bonus squares peak at 700 ms, just as red starts; red peaks at
// 1700, just as blue starts; blue peaks at 2700. Each then takes its fade time again to vanish.
// Red and blue flash whatever their bonus, while a white square without one of the four bonuses
// gives nothing.
std::optional<Flash> flashOf(int ttype, int bonus) {
  const Colors& c = COLORS;
  if (ttype == TT_RED) return Flash{c.START_RED, 700, 1000};
  if (ttype == TT_BLUE) return Flash{c.END_BLUE, 1700, 1000};
  if (ttype != TT_WHITE) return std::nullopt;
  switch (bonus) {
    case TS_DL:
      return Flash{c.DL_PURPLE, 0, 700};
    case TS_DW:
      return Flash{c.DW_PURPLE, 0, 700};
    case TS_TL:
      return Flash{c.TL_ORANGE, 0, 700};
    case TS_TW:
      return Flash{c.TW_ORANGE, 0, 700};
    default:
      return std::nullopt;
  }
}
}  // namespace

GameGrid::GameGrid(const WidgetContext& ui, Group& parent) : ui_(ui) {
  const Scaling& l = ui.services.layout;
  Group& view = parent.add<Group>();
  view.name = "gameGrid";
  view.x = 0;
  view.y = l.LOCAL_GRID_Y;
  group_ = view.refAs<Group>();

  Rect& back = view.add<Rect>(l.LOCAL_GRID_W, l.LOCAL_GRID_H, kBoardRadius);
  back.anchorX = 0;
  back.anchorY = 0;
  back.x = l.LOCAL_GRID_X;
  back.y = 0;
  back.fill = rgba(COLORS.TILE_DARK);

  // Placeholders give each index a cell from the start, so cell() works before the first update().
  // They are never matched as up to date and never accept a tile.
  for (int row = 1; row <= GRID_HEIGHT; ++row) {
    for (int col = 1; col <= GRID_WIDTH; ++col) {
      GameCell& placeholder = view.add<GameCell>();
      const Point at = cellPosition(row, col);
      placeholder.x = at.x;
      placeholder.y = at.y;
      cells_[static_cast<std::size_t>((row - 1) * GRID_WIDTH + col - 1)] =
          placeholder.refAs<GameCell>();
    }
  }

  // The block of squares widened by about half a tile on every side.
  const Point first = view.localToContent(cellPosition(1, 1));
  const Point last = view.localToContent(cellPosition(GRID_HEIGHT, GRID_WIDTH));
  // A whole tile measured from the outer centres reaches half a tile past the outer squares: with
  // a centre at 100 and a tile of 40, the square's edge is near 80 and the limit near 60.
  xlow_ = first.x - l.LOCAL_TILE_W + kBorder / 2;
  xhigh_ = last.x + l.LOCAL_TILE_W + kBorder / 2;
  ylow_ = first.y - l.LOCAL_TILE_H - kBorder / 2;
  yhigh_ = last.y + l.LOCAL_TILE_H - kBorder / 2;
}

// The view may have gone before this object, in which case there is nothing left to remove.
GameGrid::~GameGrid() {
  if (Group* view = group_.get()) view->removeSelf();
}

// Gives a cell's centre within the view. The x includes LOCAL_GRID_X because the view stands at x
// 0, while the y omits LOCAL_GRID_Y because the view is already placed there. With a slot width of
// 42, column 3 lies 84 to the right of column 1.
Point GameGrid::cellPosition(int row, int col) const {
  const Scaling& l = ui_.services.layout;
  return {l.LOCAL_GRID_X + kBorder / 2 + l.LOCAL_TILE_W / 2 + l.LOCAL_GRID_EDGE_W / 2 +
              (col - 1) * l.LOCAL_GRIDSLOT_W,
          kBorder + l.LOCAL_TILE_H / 2 + l.LOCAL_GRID_EDGE_H / 2 + (row - 1) * l.LOCAL_GRIDSLOT_H};
}

// Off the board is fatal; null means the cell's display object has been removed, which callers
// must handle.
GameCell* GameGrid::cell(int row, int col) const {
  if (!DataGrid::onBoard(row, col)) {
    fatal("No board cell at " + std::to_string(row) + "," + std::to_string(col));
  }
  return cells_[static_cast<std::size_t>((row - 1) * GRID_WIDTH + col - 1)].get();
}

GameCell& GameGrid::getTile(int row, int col) const {
  GameCell* found = cell(row, col);
  if (found == nullptr) fatal("The board view has been removed");
  return *found;
}

void GameGrid::update(const DataGrid* grid) {
  if (grid == nullptr) fatal("Missing data grid");
  dataGrid_ = *grid;
  if (!group_) return;
  for (int row = 1; row <= GRID_HEIGHT; ++row) {
    for (int col = 1; col <= GRID_WIDTH; ++col) {
      const auto [ttype, bonus, letter] = grid->get(row, col);
      const GameCell* shown = cell(row, col);
      // A cell whose type, bonus and letter all match is left alone, so after a move only the
      // changed squares are rebuilt.
      if (shown != nullptr && !shown->placeholder && shown->ttype == ttype &&
          shown->tscoring == bonus && shown->letter == letter) {
        continue;
      }
      drawCell(row, col, ttype, bonus, letter);
    }
  }
}

// Needs a live view, which update() checks before calling. It builds a new cell instead of
// altering the old one, so references to the old cell do not follow the change.
void GameGrid::drawCell(int row, int col, int ttype, int bonus, Letter letter) {
  Group& view = *group_.get();
  const Scaling& l = ui_.services.layout;
  // The picture name first: a square outside the picture table stops here, before anything
  // on screen has changed.
  const std::string frame = stripPNG(whichImage(ttype, bonus, letterText(letter)));

  if (GameCell* old = cell(row, col)) old->removeSelf();
  GameCell& fresh = view.add<GameCell>();
  const double slotW = l.LOCAL_GRIDSLOT_W;
  const double slotH = l.LOCAL_GRIDSLOT_H;
  if (frame == "GS_VOID") {
    Rect& under = fresh.add<Rect>(slotW - 2 * kBorder, slotH - 2 * kBorder);
    under.fill = rgba(COLORS.TILE_DARK);
    under.stroke = rgba(COLORS.TILE_DARK);
    under.strokeWidth = 2 * kBorder;
    Rect& hole = fresh.add<Rect>(slotW - kBorder, slotH - kBorder, kCellRadius);
    hole.fill = rgba(COLORS.GRID_BLACK);
    hole.stroke = rgba(COLORS.TILE_DARK);
    hole.strokeWidth = kBorder;
  } else {
    Rect& slot = fresh.add<Rect>(slotW, slotH);
    slot.fill = rgba(COLORS.TILE_DARK);
    Image& picture = ui_.gsi.getImage(frame, l.LOCAL_TILE_W, l.LOCAL_TILE_H, fresh);
    fresh.contentImage = picture.refAs<Image>();
  }
  fresh.ttype = ttype;
  fresh.tscoring = bonus;
  fresh.letter = letter;
  fresh.placeholder = false;
  const Point at = cellPosition(row, col);
  fresh.x = at.x;
  fresh.y = at.y;
  // Stored in content coordinates, the system nearestSquare() measures in. The values are fixed at
  // drawing time, so they hold only while the view stays in place.
  const Point centre = view.localToContent(at);
  fresh.absCenterX = centre.x;
  fresh.absCenterY = centre.y;
  cells_[static_cast<std::size_t>((row - 1) * GRID_WIDTH + col - 1)] = fresh.refAs<GameCell>();
}

// The tile's own slot is skipped, so it does not block the square it already lies on: for slot 3
// lying at 5,7 that square still counts as unoccupied, while for slot 4 it does not.
bool GameGrid::notOccupied(int row, int col, std::span<const TileOnSquare> tilesOnBoard,
                           int ownSlot) {
  for (const TileOnSquare& tile : tilesOnBoard) {
    if (tile.slot != ownSlot && tile.gridR == row && tile.gridC == col) return false;
  }
  return true;
}

bool GameGrid::squareFree(int row, int col, std::span<const TileOnSquare> tilesOnBoard,
                          int ownSlot) const {
  const GameCell* shown = cell(row, col);
  // A placeholder has no data yet, so nothing can be dropped before the first update().
  if (shown == nullptr || shown->placeholder) return false;
  if (shown->ttype != TT_WHITE && shown->ttype != TT_RED && shown->ttype != TT_BLUE) return false;
  return emptyLetter(shown->letter) && notOccupied(row, col, tilesOnBoard, ownSlot);
}

// Takes the point in content coordinates. Inside the limits distance is not capped, so a tile
// dropped on a taken square goes to the closest free one; outside them, or with no free square,
// the result is empty.
std::optional<SquareChoice> GameGrid::nearestSquare(double x, double y,
                                                    std::span<const TileOnSquare> tilesOnBoard,
                                                    int ownSlot) const {
  if (x < xlow_ || x > xhigh_ || y < ylow_ || y > yhigh_) return std::nullopt;
  std::optional<SquareChoice> best;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (int row = 1; row <= GRID_HEIGHT; ++row) {
    for (int col = 1; col <= GRID_WIDTH; ++col) {
      if (!squareFree(row, col, tilesOnBoard, ownSlot)) continue;
      const GameCell& c = *cell(row, col);
      const double distance = std::hypot(x - c.absCenterX, y - c.absCenterY);
      // Strictly nearer only: of equal distances the first in row order stays.
      if (distance < bestDistance) {
        bestDistance = distance;
        best = SquareChoice{c.absCenterX, c.absCenterY, row, col};
      }
    }
  }
  return best;
}

void GameGrid::flashSpecials() {
  Group* view = group_.get();
  if (view == nullptr) return;
  const Scaling& l = ui_.services.layout;
  Transitions& transitions = ui_.services.engine.transitions();
  for (int row = 1; row <= GRID_HEIGHT; ++row) {
    for (int col = 1; col <= GRID_WIDTH; ++col) {
      const GameCell* shown = cell(row, col);
      if (shown == nullptr || shown->placeholder || !emptyLetter(shown->letter)) continue;
      const std::optional<Flash> flash = flashOf(shown->ttype, shown->tscoring);
      if (!flash) continue;
      Rect& square = view->add<Rect>(l.LOCAL_TILE_W, l.LOCAL_TILE_H, kFlashRadius);
      square.name = "flash";
      square.fill = rgba(flash->colour);
      square.x = shown->x;
      square.y = shown->y;
      square.alpha = 0;
      // The fades outlast this call and the view may be removed meanwhile, so the callbacks hold a
      // reference they can test instead of the rectangle itself.
      const Ref<Rect> handle = square.refAs<Rect>();
      const double fadeMs = flash->fadeMs;
      transitions.to(square, {.alpha = 1},
                     {.time = fadeMs,
                      .delay = flash->delayMs,
                      .easing = Easing::InCubic,
                      .onComplete = [&transitions, handle, fadeMs] {
                        Rect* s = handle.get();
                        if (s == nullptr) return;
                        transitions.to(
                            *s, {.alpha = 0},
                            {.time = fadeMs, .easing = Easing::OutCubic, .onComplete = [handle] {
                               if (Rect* done = handle.get()) done->removeSelf();
                             }});
                      }});
    }
  }
}

}  // namespace vt
