#pragma once
// The rack: the green band under the board with eight slots filled from the head of the letter
// queue and the next fifteen letters shown small below them. It does all the dragging of the
// play screen: a tile follows the finger and, let go, snaps onto the nearest free board square,
// onto another slot (swapping with the tile there) or back home. A tile on the board stays a
// rack tile that remembers its square; those are the placed tiles that PLAY reads.
//
// One tile is dragged at a time, by the finger that picked it up: other fingers and touches that
// did not begin on the tile never move or drop it, and a cancelled touch puts the tile back where
// it lay. Recall, shuffle, fix, clear and update end a drag under way first.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display.h"
#include "engine/image.h"
#include "game/gameActionBoard.h"
#include "game/gameGrid.h"
#include "graphics/widgetContext.h"
#include "model/playLogic.h"

namespace vt {

class GameRack;

// A letter tile of the rack, on its slot or lying on a board square.
struct RackTile {
  char letter = 'A';  // an upper-case letter, or '#' for a black tile
  int number = 1;     // its slot, 1 to 8: its home
  double rackX = 0;   // top-left corner of its slot, in the rack's units
  double rackY = 0;
  std::optional<int> gridR;  // the board square it lies on; both empty on the rack
  std::optional<int> gridC;
  std::optional<double> markX;  // its position when the present drag began
  std::optional<double> markY;
  Ref<Image> image;
  bool touchable = true;  // false for '#' and for tiles fixed in place

  bool onBoard() const { return gridR.has_value() && gridC.has_value(); }
};

class GameRack {
 public:
  // Makes the rack on top of `parent` at x 0, y LOCAL_TILE_RACK_Y of it, every slot empty and
  // not fixed. Without a board view: the fatal "where is display grid".
  GameRack(const WidgetContext& ui, Group& parent, GameGrid* grid);
  GameRack(const GameRack&) = delete;
  GameRack& operator=(const GameRack&) = delete;
  ~GameRack();

  // The bar whose recall and shuffle boxes the drops switch. Without one: "Nil actionBoard".
  void addActionBoard(GameActionBoard* actionBoard);

  // Fills the slots with the queue's first eight letters and the future marks with the next
  // fifteen. An empty queue leaves the rack as it is.
  void update(const std::vector<char>& queue);
  // Puts a letter into a slot (1 to 8), replacing what was there; nothing empties the slot. On a
  // fixed rack the letter is only a picture, and its slot counts as empty.
  void putLetterOnRack(int slot, std::optional<char> letter);
  // Every tile and future letter off the rack.
  void clear();
  // The tiles lying on the board, in slot order.
  std::vector<PlacedTile> getPlacedTiles() const;
  // Every tile back to its slot: the sound "button" when one had been on the board, else "err".
  void recall();
  // The tiles in a new random order, never the one they stand in, closed up to the left.
  void shuffle();
  // No tile responds to touch any more; `unfix` lets tiles made from now on respond again.
  void fix();
  void unfix();

  // Top-left corner of a slot in the rack's units.
  Point coords(int slot) const;
  // For a content position on the rack's tile row, the nearest slot (ties to the lower one).
  std::optional<int> nearestPosition(double x, double y) const;

  // The tile in a slot, or nullptr when the slot is empty (or holds only a fixed picture).
  const RackTile* tile(int slot) const;
  // The picture a fixed rack shows in a slot, or nullptr.
  Image* fixedPicture(int slot) const;
  bool fixed() const { return fixed_; }
  // The future letters shown, first first.
  std::vector<char> futureLetters() const { return future_; }
  // Content position of a slot mark's centre.
  Point slotCentre(int slot) const;
  Group* group() const { return group_.get(); }

 private:
  struct Drag {
    std::weak_ptr<RackTile> tile;
    int touchId = 0;
  };

  std::shared_ptr<RackTile>& slotRecord(int slot);
  bool onTouch(const std::shared_ptr<RackTile>& tile, const TouchEvent& event);
  bool dragging(const RackTile& tile, const TouchEvent& event) const;
  void moveTo(RackTile& tile, double x, double y) const;
  void follow(RackTile& tile, const TouchEvent& event) const;
  void drop(RackTile& tile);
  void sendHome(RackTile& tile) const;
  void putBack(RackTile& tile) const;
  void endDrag();
  bool anyOnBoard() const;
  std::vector<TileOnSquare> tilesOnBoard() const;
  void showShuffleIfNoneOnBoard() const;
  void removeFuture();

  const WidgetContext& ui_;
  GameGrid* grid_;
  GameActionBoard* actionBoard_ = nullptr;
  Ref<Group> group_;
  Ref<Group> futureQ_;
  std::array<std::shared_ptr<RackTile>, constants::RACK_HOLDS> rackArray_{};
  std::array<Ref<Image>, constants::RACK_HOLDS> pictures_{};
  std::array<Point, constants::RACK_HOLDS> slotCentres_{};
  std::vector<char> future_;
  std::optional<Drag> drag_;
  bool fixed_ = false;
  Lifetime life_;
};

}  // namespace vt
