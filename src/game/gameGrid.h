#pragma once
// The board view: the 7 x 7 board drawn from a dataGrid, one cell group per square, redrawn
// only where a square changed. It also answers where a dragged rack tile may land
// (nearestSquare) and flashes the empty special squares of a fresh board.

#include <array>
#include <optional>
#include <span>
#include <string>

#include "engine/display.h"
#include "engine/image.h"
#include "graphics/widgetContext.h"
#include "model/dataGrid.h"

namespace vt {

// One board cell: a group centred on its square, holding the square's picture. Its fields say
// which square it shows; a cell that differs from the grid's square is redrawn as a new cell, so
// hold a cell only until the next update (or take a Ref to it).
class GameCell : public Group {
 public:
  int ttype = constants::TT_WHITE;
  int tscoring = constants::TS_NONE;
  Letter letter;
  // The square or tile picture; empty for a void square and for the placeholder.
  Ref<Image> contentImage;
  // Content position of the cell's centre, taken when the cell was drawn.
  double absCenterX = 0;
  double absCenterY = 0;
  // Which way the picture turns in its next spin ("FOREWARDS" or "BACKWARDS"); the word
  // animations keep it here so that a square spinning a second time turns back.
  std::string vtDirection;
  // True until the cell has been drawn from a grid square.
  bool placeholder = true;
};

// A rack tile lying on a board square, as the board sees it when another tile is dropped.
struct TileOnSquare {
  int slot = 0;  // the tile's rack slot, 1 to 8
  int gridR = 0;
  int gridC = 0;
};

// Where a dropped tile lands: the square's centre in content units, its row and column.
struct SquareChoice {
  double x = 0;
  double y = 0;
  int row = 0;
  int col = 0;
  bool operator==(const SquareChoice&) const = default;
};

class GameGrid {
 public:
  // Makes the view on top of `parent`, at x 0, y LOCAL_GRID_Y of the parent, every cell an
  // undrawn placeholder, and fixes the drop box from the cell positions.
  GameGrid(const WidgetContext& ui, Group& parent);
  GameGrid(const GameGrid&) = delete;
  GameGrid& operator=(const GameGrid&) = delete;
  ~GameGrid();

  // Redraws every cell whose type, bonus or letter differs from the grid's square and remembers
  // the grid. Without a grid: the fatal "Missing data grid".
  void update(const DataGrid* grid);
  void update(const DataGrid& grid) { update(&grid); }

  // The cell at row, col (both from 1); out of range is fatal.
  GameCell& getTile(int row, int col) const;

  // The free square nearest to a dropped tile's centre (x, y, content units), or nothing when
  // the point lies outside the drop box or no square is free. Among squares at equal distance
  // the first in row order wins. `tilesOnBoard` are the rack tiles lying on the board; the tile
  // of `ownSlot` does not take a square from itself.
  std::optional<SquareChoice> nearestSquare(double x, double y,
                                            std::span<const TileOnSquare> tilesOnBoard,
                                            int ownSlot) const;
  // No rack tile other than the one of `ownSlot` lies on the square.
  static bool notOccupied(int row, int col, std::span<const TileOnSquare> tilesOnBoard,
                          int ownSlot);
  // A tile may be dropped here: an empty square (no letter, or the empty marker) of a white,
  // start or end type that no other rack tile covers. Void squares, pre-placed yellow and green
  // tiles, blank yellow tiles and black "#" tiles are always taken.
  bool squareFree(int row, int col, std::span<const TileOnSquare> tilesOnBoard, int ownSlot) const;

  // Flashes the empty bonus squares, then the start squares, then the end squares.
  void flashSpecials();

  // The grid last drawn, or nothing before the first update.
  const std::optional<DataGrid>& dataGrid() const { return dataGrid_; }
  // The drop box in content units.
  double xlow() const { return xlow_; }
  double xhigh() const { return xhigh_; }
  double ylow() const { return ylow_; }
  double yhigh() const { return yhigh_; }
  // The view's group, or nothing once it has been removed with its parent.
  Group* group() const { return group_.get(); }

 private:
  // Centre of cell row, col in the view's own units.
  Point cellPosition(int row, int col) const;
  void drawCell(int row, int col, int ttype, int bonus, Letter letter);
  // The cell, or nullptr once the view's group is gone.
  GameCell* cell(int row, int col) const;

  const WidgetContext& ui_;
  Ref<Group> group_;
  // Cells by (row - 1) * 7 + col - 1; the view's group owns them.
  std::array<Ref<GameCell>, constants::GRID_WIDTH * constants::GRID_HEIGHT> cells_{};
  std::optional<DataGrid> dataGrid_;
  double xlow_ = 0;
  double xhigh_ = 0;
  double ylow_ = 0;
  double yhigh_ = 0;
};

}  // namespace vt
