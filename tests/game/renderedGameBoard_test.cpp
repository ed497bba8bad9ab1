// The board view, rack and action bar drawn offscreen by the SDL backend and saved as PNG for
// review (in the system's temporary folder, game-board-review/): a fresh shipped board, the same
// board with tiles dragged onto it and the future queue showing, and a board of every kind of
// square while its specials flash. A few pixels are checked so that a broken frame fails.

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "game/gameActionBoard.h"
#include "game/gameGrid.h"
#include "game/gameRack.h"
#include "graphics/mkBack.h"
#include "model/dataGame.h"
#include "support/finger_input.h"
#include "support/renderedWorld.h"

namespace vt {
namespace {

using namespace constants;

constexpr const char* kFogBank = "data/GRIDS/03J_HARBOUR_LIGHTS/20GROUP_LIGHTHOUSE/04Fog/04Fog_sol";

struct PlayScreen : test::RenderedWorld {
  Group& screen = engine.stage();
  Rect& backdrop = mkBack(engine.mapping(), layout, screen);
  GameGrid grid{ui, screen};
  GameRack rack{ui, screen, &grid};
  GameActionBoard bar{ui, screen, [] {}, [] {}, [] {}, [] {}};

  PlayScreen() { rack.addActionBoard(&bar); }

  void show(const DataGame& game) {
    bar.changeButton("PLAY", [] {});
    bar.showShuffle();
    rack.update(game.getLetters());
    grid.update(game.getGrid());
  }

  // A finger drags the tile of a slot onto a square.
  void drag(int slot, int row, int col) {
    const Point from = rack.slotCentre(slot);
    const GameCell& cell = grid.getTile(row, col);
    test::drag(engine.input(), from, {cell.absCenterX, cell.absCenterY}, 5);
  }

  // Draws the frame and saves it; gives a surface to probe.
  sdl::SurfacePtr renderAndSave(const std::string& name) {
    return OffscreenHost::renderAndSave("game-board-review", name);
  }
};

// The pixel at a content point (the window is twice the content size).
Uint32 pixel(const sdl::SurfacePtr& surface, double x, double y) {
  return test::pixelAt(*surface, x, y);
}

using test::opaque;

TEST(RenderedGameBoard, FreshBoardAndTilesPlacedWithTheFutureQueue) {
  PlayScreen s;
  DataGame game;
  game.loadFromResFile(s.files, kFogBank);
  s.show(game);
  s.engine.advance(1);
  const auto fresh = s.renderAndSave("board_fresh");
  // Left of the top cells, clear of the rounded corner, the board back; on the band left of the
  // first slot, rack green.
  EXPECT_EQ(pixel(fresh, s.layout.LOCAL_GRID_X + 2, s.layout.LOCAL_GRID_Y + 20),
            opaque(COLORS.TILE_DARK));
  EXPECT_EQ(pixel(fresh, 4, s.layout.LOCAL_TILE_RACK_Y + 4), opaque(COLORS.RACK_GREEN));

  // F, O and G onto the start square and the two beside it, H next to a green tile.
  s.drag(1, 2, 2);
  s.drag(2, 2, 3);
  s.drag(3, 2, 4);
  s.drag(4, 4, 3);
  ASSERT_EQ(s.rack.getPlacedTiles().size(), 4u);
  s.engine.advance(1);
  const auto placed = s.renderAndSave("board_tiles_placed");
  // The first slot is empty now: its faint mark over the rack green.
  const Point firstSlot = s.rack.slotCentre(1);
  EXPECT_NE(pixel(placed, firstSlot.x, firstSlot.y), pixel(fresh, firstSlot.x, firstSlot.y));
  EXPECT_EQ(s.bar.rbox()->alpha, 1);
}

TEST(RenderedGameBoard, EverySquareKindWhileTheSpecialsFlash) {
  PlayScreen s;
  DataGrid grid;
  const int bonuses[] = {TS_NONE, TS_DL, TS_DW, TS_TL, TS_TW};
  for (int c = 1; c <= 5; ++c) {
    grid.set(1, c, TT_WHITE, bonuses[c - 1], std::nullopt);
    grid.set(2, c, TT_RED, bonuses[c - 1], std::nullopt);
    grid.set(3, c, TT_BLUE, bonuses[c - 1], std::nullopt);
  }
  grid.set(1, 6, TT_BLACK, TS_NONE, std::nullopt);
  grid.set(1, 7, TT_BLACK, TS_NONE, std::nullopt);
  grid.set(4, 1, TT_YELLOW, TS_NONE, ' ');
  grid.set(4, 2, TT_WHITE, TS_NONE, '#');
  grid.set(4, 3, TT_YELLOW, TS_NONE, 'Q');
  grid.set(4, 4, TT_GREEN, TS_NONE, 'Z');
  grid.set(4, 5, TT_WHITE, TS_DW, 'K');
  grid.set(5, 5, TT_WHITE, TS_NONE, NULL_LETTER[0]);
  for (int c = 1; c <= 7; ++c) grid.set(7, c, TT_BLACK, TS_NONE, std::nullopt);
  DataGame game;
  game.setGrid(grid);
  game.setLetters({'A', 'B', '#', 'C', 'D', 'E', 'F', 'G', 'H', '#', 'I', 'J', 'K',
                   'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W'});
  s.show(game);
  s.engine.advance(1);
  s.renderAndSave("board_every_square");
  s.grid.flashSpecials();
  // The bonus squares' flashes at full strength, over their cells.
  s.engine.advance(700);
  const auto flashing = s.renderAndSave("board_flashing");
  const GameCell& dl = s.grid.getTile(1, 2);
  EXPECT_EQ(pixel(flashing, dl.absCenterX, dl.absCenterY), opaque(COLORS.DL_PURPLE));
  s.engine.advance(3000);
  EXPECT_EQ(s.engine.transitions().count(), 0u);
}

}  // namespace
}  // namespace vt
