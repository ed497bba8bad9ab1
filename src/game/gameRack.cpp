/*
 * Builds the rack's band and slot marks, then keeps one record per filled slot whose picture lies
 * either on its slot or on a board square. Letters enter through update and putLetterOnRack, which
 * give each live tile a touch handler. From there onTouch runs a drag through follow, drop or
 * putBack, and endDrag closes it. The record, not the picture, decides where a tile is: number is
 * its home slot and gridR/gridC its square, so whoever changes a home must also change rackArray_.
 * Positions pass through content units whenever rack and board are compared.
 */
#include "game/gameRack.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/fatal.h"
#include "engine/shapes.h"
#include "foundation/cellImage.h"
#include "foundation/constants.h"

namespace vt {

namespace {
using namespace constants;

constexpr double kMarkRadius = 4;
constexpr double kFutureSize = 0.45;  // of a tile

// A rack letter looks its picture up as a white square without a bonus, so the frame depends on
// the letter alone.
std::string tileFrame(char letter) {
  return stripPNG(whichImage(TT_WHITE, TS_NONE, std::string(1, letter)));
}
}  // namespace

// Lays down the band first, then the slot marks, the future marks and last the group for the
// future letters, so that later children lie over earlier ones. The grid is kept as a plain
// pointer and must outlive the rack's drops.
GameRack::GameRack(const WidgetContext& ui, Group& parent, GameGrid* grid) : ui_(ui), grid_(grid) {
  if (grid == nullptr) fatal("where is display grid");
  const Scaling& l = ui.services.layout;
  Group& rack = parent.add<Group>();
  rack.name = "gameRack";
  rack.x = 0;
  rack.y = l.LOCAL_TILE_RACK_Y;
  group_ = rack.refAs<Group>();

  Rect& band = rack.add<Rect>(l.LOCAL_WIDTH, l.LOCAL_TILE_RACK_H);
  band.anchorX = 0;
  band.anchorY = 0;
  band.fill = rgba(COLORS.RACK_GREEN);

  for (int slot = 1; slot <= RACK_HOLDS; ++slot) {
    Rect& mark = rack.add<Rect>(l.LOCAL_TILE_W, l.LOCAL_TILE_H, kMarkRadius);
    const Point corner = coords(slot);
    mark.anchorX = 0;
    mark.anchorY = 0;
    mark.x = corner.x;
    mark.y = corner.y;
    mark.fill = {1, 1, 1, 0.06};
    mark.stroke = rgba(COLORS.DARK_RACK_GREEN);
    mark.strokeWidth = 2;
    // Kept in content units, the units nearestPosition compares in. The values are taken once, so
    // they hold only while the rack group stays where it was put.
    slotCentres_[static_cast<std::size_t>(slot - 1)] =
        rack.localToContent({corner.x + l.LOCAL_TILE_W / 2, corner.y + l.LOCAL_TILE_H / 2});
  }
  for (int i = 1; i <= FUTURE_QUEUE_HOLDS; ++i) {
    Rect& mark =
        rack.add<Rect>(kFutureSize * l.LOCAL_TILE_W, kFutureSize * l.LOCAL_TILE_H, kMarkRadius);
    // The mark hangs from its bottom edge, while update places the letters by their centres; that
    // is why the two compute y differently.
    mark.anchorY = 1;
    mark.x = i * l.LOCAL_WIDTH / 16;
    mark.y = l.LOCAL_TILE_RACK_H - l.LOCAL_TILE_RACK_SPACER / 2;
    mark.fill = {1, 1, 1, 0.06};
  }
  futureQ_ = rack.add<Group>().refAs<Group>();
}

// The drag ends first, while the tile's picture still exists to be compared with the holder of the
// touch; removing the group then takes the pictures along.
GameRack::~GameRack() {
  endDrag();
  if (Group* rack = group_.get()) rack->removeSelf();
}

void GameRack::addActionBoard(GameActionBoard* actionBoard) {
  if (actionBoard == nullptr) fatal("Nil actionBoard");
  actionBoard_ = actionBoard;
}

// Slots stand side by side with no gap: slot 3 starts two tile widths right of LOCAL_TILE_RACK_X.
// The slot number is not checked here.
Point GameRack::coords(int slot) const {
  const Scaling& l = ui_.services.layout;
  return {l.LOCAL_TILE_RACK_X + (slot - 1) * l.LOCAL_TILE_W, l.LOCAL_TILE_RACK_SPACER / 2};
}

Point GameRack::slotCentre(int slot) const {
  if (slot < 1 || slot > RACK_HOLDS) fatal("No rack slot " + std::to_string(slot));
  return slotCentres_[static_cast<std::size_t>(slot - 1)];
}

// Hands out the stored pointer itself, so that callers can empty or replace the slot through it. A
// slot outside the range is fatal, unlike in tile, which answers nullptr.
std::shared_ptr<RackTile>& GameRack::slotRecord(int slot) {
  if (slot < 1 || slot > RACK_HOLDS) fatal("No rack slot " + std::to_string(slot));
  return rackArray_[static_cast<std::size_t>(slot - 1)];
}

const RackTile* GameRack::tile(int slot) const {
  if (slot < 1 || slot > RACK_HOLDS) return nullptr;
  return rackArray_[static_cast<std::size_t>(slot - 1)].get();
}

Image* GameRack::fixedPicture(int slot) const {
  if (slot < 1 || slot > RACK_HOLDS) return nullptr;
  return pictures_[static_cast<std::size_t>(slot - 1)].get();
}

// Only y can rule a point out, by a band one tile high from the rack's top edge. There is no limit
// on x, so a point far to the left still gives slot 1.
std::optional<int> GameRack::nearestPosition(double x, double y) const {
  const Group* rack = group_.get();
  if (rack == nullptr) return std::nullopt;
  const double top = rack->localToContent({0, 0}).y;
  if (y < top || y > top + ui_.services.layout.LOCAL_TILE_H) return std::nullopt;
  int best = 1;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (int slot = 1; slot <= RACK_HOLDS; ++slot) {
    const Point c = slotCentre(slot);
    const double distance = std::hypot(x - c.x, y - c.y);
    // Strictly less, so a point midway between slots 3 and 4 stays with slot 3.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = slot;
    }
  }
  return best;
}

void GameRack::update(const std::vector<char>& queue) {
  if (queue.empty()) return;
  clear();
  for (int slot = 1; slot <= RACK_HOLDS && slot <= static_cast<int>(queue.size()); ++slot) {
    putLetterOnRack(slot, queue[static_cast<std::size_t>(slot - 1)]);
  }
  Group* futureQ = futureQ_.get();
  if (futureQ == nullptr) return;
  const Scaling& l = ui_.services.layout;
  const double size = kFutureSize;
  for (int i = 1; i <= FUTURE_QUEUE_HOLDS; ++i) {
    // Counts on from the slots: with eight slots, future letter 1 is queue[8], the ninth letter. A
    // short queue ends the loop and leaves the remaining marks empty.
    const std::size_t at = static_cast<std::size_t>(RACK_HOLDS + i - 1);
    if (at >= queue.size()) break;
    const char letter = queue[at];
    const double x = i * l.LOCAL_WIDTH / 16;
    // Centred on future mark i, whose bottom edge lies half a spacer above the band's bottom.
    const double y = l.LOCAL_TILE_RACK_H - l.LOCAL_TILE_RACK_SPACER / 2 - size * l.LOCAL_TILE_H / 2;
    // Added to the future group, not to the rack, so that removeFuture can drop letters and backs
    // together while the marks drawn by the constructor stay.
    Rect& back = futureQ->add<Rect>(size * l.LOCAL_TILE_W, size * l.LOCAL_TILE_H, kMarkRadius);
    back.x = x;
    back.y = y;
    back.fill = {0, 0, 0, 1};
    back.stroke = {0, 0, 0, 1};
    back.strokeWidth = 1;
    back.alpha = 0.4;
    futureQ->insert(ui_.text.smallMenuText(std::string(1, letter), x, y));
    future_.push_back(letter);
  }
}

// Empties the slot completely, record and fixed picture alike, before making anything new; clear
// relies on this by passing no letter for each slot.
void GameRack::putLetterOnRack(int slot, std::optional<char> letter) {
  // The range check sits in slotRecord and must come before the unchecked index into pictures_.
  std::shared_ptr<RackTile>& record = slotRecord(slot);
  Ref<Image>& picture = pictures_[static_cast<std::size_t>(slot - 1)];
  if (record) {
    // Done before the picture goes, because endDrag needs it to see whether the touch is still
    // held by this tile.
    if (drag_ && drag_->tile.lock() == record) endDrag();
    if (Image* old = record->image.get()) old->removeSelf();
    record.reset();
  }
  if (Image* old = picture.get()) old->removeSelf();
  picture = {};
  Group* rack = group_.get();
  if (!letter || rack == nullptr) return;

  const Scaling& l = ui_.services.layout;
  const Point corner = coords(slot);
  Image& image = ui_.gsi.getImage(tileFrame(*letter), l.LOCAL_TILE_W, l.LOCAL_TILE_H, *rack);
  image.anchorX = 0;
  image.anchorY = 0;
  image.x = corner.x;
  image.y = corner.y;
  // No record is made, so shuffling, recalling and collecting placed tiles pass over this slot,
  // and the picture gets no touch handler.
  if (fixed_) {
    picture = image.refAs<Image>();
    return;
  }
  auto made = std::make_shared<RackTile>();
  made->letter = *letter;
  made->number = slot;
  made->rackX = corner.x;
  made->rackY = corner.y;
  made->image = image.refAs<Image>();
  made->touchable = *letter != '#';
  // The handler holds the tile weakly, so it does not keep a replaced record alive, and it tests
  // the rack's lifetime before using anything of the rack.
  std::weak_ptr<RackTile> weak = made;
  const std::weak_ptr<char> alive = life_.watch();
  image.onTouch([this, weak, alive](const TouchEvent& event) {
    if (alive.expired()) return false;
    const std::shared_ptr<RackTile> self = weak.lock();
    return self != nullptr && onTouch(self, event);
  });
  record = std::move(made);
}

void GameRack::removeFuture() {
  if (Group* futureQ = futureQ_.get()) futureQ->clear();
  future_.clear();
}

void GameRack::clear() {
  for (int slot = 1; slot <= RACK_HOLDS; ++slot) putLetterOnRack(slot, std::nullopt);
  // The future letters belong to the queue the tiles came from: a rack cleared between games
  // must not show the last game's upcoming letters.
  removeFuture();
}

// A tile lifted from a square keeps that square until it is dropped, so it still counts as placed
// during the drag.
std::vector<PlacedTile> GameRack::getPlacedTiles() const {
  std::vector<PlacedTile> placed;
  for (const auto& record : rackArray_) {
    if (record && record->onBoard()) {
      placed.push_back({record->letter, *record->gridR, *record->gridC});
    }
  }
  return placed;
}

std::vector<TileOnSquare> GameRack::tilesOnBoard() const {
  std::vector<TileOnSquare> onBoard;
  for (const auto& record : rackArray_) {
    if (record && record->onBoard()) {
      onBoard.push_back({record->number, *record->gridR, *record->gridC});
    }
  }
  return onBoard;
}

bool GameRack::anyOnBoard() const {
  return std::any_of(rackArray_.begin(), rackArray_.end(),
                     [](const auto& record) { return record && record->onBoard(); });
}

// Has to run after the moved tile's square has been cleared, or that tile would still count as
// lying on the board.
void GameRack::showShuffleIfNoneOnBoard() const {
  if (actionBoard_ != nullptr && !anyOnBoard()) actionBoard_->showShuffle();
}

// Moves the picture only; the record's home and square are left to the caller.
void GameRack::moveTo(RackTile& tile, double x, double y) const {
  if (Image* image = tile.image.get()) {
    image->x = x;
    image->y = y;
  }
}

// Uses the home stored in the record, so a caller that gives the tile a new slot must set rackX
// and rackY first.
void GameRack::sendHome(RackTile& tile) const {
  moveTo(tile, tile.rackX, tile.rackY);
  tile.gridR.reset();
  tile.gridC.reset();
}

// Where the tile's record says it lies: on its square, or on its slot.
void GameRack::putBack(RackTile& tile) const {
  const Group* rack = group_.get();
  if (tile.onBoard() && rack != nullptr) {
    // The cell is looked up afresh each time, since a redraw of the board replaces cells.
    const GameCell& cell = grid_->getTile(*tile.gridR, *tile.gridC);
    const Point centre = rack->contentToLocal({cell.absCenterX, cell.absCenterY});
    // Pictures are anchored at their top-left corner, hence the half tile taken off the square's
    // centre.
    moveTo(tile, centre.x - ui_.services.layout.LOCAL_TILE_W / 2,
           centre.y - ui_.services.layout.LOCAL_TILE_H / 2);
  } else {
    moveTo(tile, tile.rackX, tile.rackY);
  }
}

// Does nothing without a drag, so callers need not ask first. It leaves the picture where the
// finger had it; putting the tile somewhere is the caller's part.
void GameRack::endDrag() {
  if (!drag_) return;
  const DisplayObject* image = nullptr;
  if (const auto tile = drag_->tile.lock()) {
    tile->markX.reset();
    tile->markY.reset();
    image = tile->image.get();
  }
  const int id = drag_->touchId;
  drag_.reset();
  // Only our own hold: when another object took the touch, the focus is now its.
  Input& input = ui_.services.engine.input();
  if (image != nullptr && input.focus(id) == image) input.releaseFocus(id);
}

// Both the finger and the tile must match the current drag, which keeps a second finger on the
// same tile from moving it.
bool GameRack::dragging(const RackTile& tile, const TouchEvent& event) const {
  return drag_ && drag_->touchId == event.id && drag_->tile.lock().get() == &tile;
}

// Works from the drag's start instead of adding up steps, so nothing drifts: with markX 40, a
// touch begun at 100 and now at 130 in rack units puts the tile at 70.
void GameRack::follow(RackTile& tile, const TouchEvent& event) const {
  const Group* rack = group_.get();
  if (rack == nullptr || !tile.markX || !tile.markY) return;
  const Point now = rack->contentToLocal({event.x, event.y});
  const Point start = rack->contentToLocal({event.xStart, event.yStart});
  moveTo(tile, *tile.markX + now.x - start.x, *tile.markY + now.y - start.y);
}

bool GameRack::onTouch(const std::shared_ptr<RackTile>& tile, const TouchEvent& event) {
  if (fixed_ || !tile->touchable) return false;
  Image* image = tile->image.get();
  if (image == nullptr) return false;
  switch (event.phase) {
    case TouchPhase::Began:
      // One tile at a time, held by the finger that picked it up. A drag whose touch has lost
      // its hold on the tile (its end never came) is over: that tile goes back first.
      if (drag_) {
        const auto held = drag_->tile.lock();
        if (held && held->image &&
            ui_.services.engine.input().focus(drag_->touchId) == held->image.get()) {
          // Another finger is swallowed while the first still holds its tile; the drag goes on
          // untouched.
          return true;
        }
        if (held) putBack(*held);
        endDrag();
      }
      image->toFront();
      ui_.services.engine.input().setFocus(*image, event.id);
      // The starting position may be a board square as well as a slot, since placed tiles can be
      // picked up again.
      tile->markX = image->x;
      tile->markY = image->y;
      drag_ = Drag{tile, event.id};
      return true;
    case TouchPhase::Moved:
      // A touch that began elsewhere passes over the tile without moving it.
      if (!dragging(*tile, event)) return false;
      follow(*tile, event);
      return true;
    case TouchPhase::Ended:
      if (!dragging(*tile, event)) return false;
      // The last position counts too: drop reads the picture's place, and follow needs the marks
      // that endDrag clears.
      follow(*tile, event);
      drop(*tile);
      ui_.playSound("placetile");
      endDrag();
      return true;
    case TouchPhase::Cancelled:
      // Taken away by the system or another object: the tile goes back where it lay.
      if (!dragging(*tile, event)) return false;
      putBack(*tile);
      ui_.playSound("placetile");
      endDrag();
      return true;
  }
  return false;
}

// Tries the board, then the rack's slots, then home. The centre of the picture decides, not the
// finger's position.
void GameRack::drop(RackTile& tile) {
  Group* rack = group_.get();
  Image* image = tile.image.get();
  if (rack == nullptr || image == nullptr) return;
  const Scaling& l = ui_.services.layout;
  const Point centre =
      rack->localToContent({image->x + l.LOCAL_TILE_W / 2, image->y + l.LOCAL_TILE_H / 2});

  // 1. Onto the nearest free board square.
  const std::vector<TileOnSquare> onBoard = tilesOnBoard();
  // The tile's own number goes along so that the square it was lifted from counts as free and it
  // can be set down there again.
  const std::optional<SquareChoice> square =
      grid_->nearestSquare(centre.x, centre.y, onBoard, tile.number);
  if (square && grid_->squareFree(square->row, square->col, onBoard, tile.number)) {
    const Point at = rack->contentToLocal({square->x, square->y});
    moveTo(tile, at.x - l.LOCAL_TILE_W / 2, at.y - l.LOCAL_TILE_H / 2);
    // The tile keeps its slot record and home while on the board, which is what lets recall send
    // it back.
    tile.gridR = square->row;
    tile.gridC = square->col;
    if (actionBoard_ != nullptr) actionBoard_->showRecall();
    return;
  }

  // 2. Onto another slot of the rack's tile row: the tiles swap homes.
  const int own = tile.number;
  const std::optional<int> slot = nearestPosition(centre.x, centre.y);
  if (slot && *slot != own) {
    std::shared_ptr<RackTile>& there = slotRecord(*slot);
    std::shared_ptr<RackTile>& mine = slotRecord(own);
    // A second owner is needed because the next assignments overwrite the slot that held the
    // record, and `tile` refers to that same record.
    std::shared_ptr<RackTile> dropped = mine;
    if (there) {
      const Point home = coords(own);
      there->number = own;
      there->rackX = home.x;
      there->rackY = home.y;
      // A tile lying on the board stays on its square; only its home changes.
      if (!there->onBoard()) moveTo(*there, home.x, home.y);
    }
    // Dropping the tile of slot 2 on slot 5 gives the tile of 5 the number 2 and the dropped one
    // 5. If slot 5 was empty, slot 2 becomes empty here.
    mine = there;
    const Point corner = coords(*slot);
    dropped->number = *slot;
    dropped->rackX = corner.x;
    dropped->rackY = corner.y;
    sendHome(*dropped);
    there = dropped;
    showShuffleIfNoneOnBoard();
    return;
  }

  // 3. Anywhere else: home.
  sendHome(tile);
  showShuffleIfNoneOnBoard();
}

void GameRack::recall() {
  endDrag();
  // Asked before the loop, which clears the squares the answer depends on.
  const bool wasOnBoard = anyOnBoard();
  for (const auto& record : rackArray_) {
    if (record) sendHome(*record);
  }
  ui_.playSound(wasOnBoard ? "button" : "err");
}

// Gathers the tiles from left to right and deals them onto slots 1 to n, so gaps close and tiles
// on the board come home as well.
void GameRack::shuffle() {
  endDrag();
  std::vector<std::shared_ptr<RackTile>> tiles;
  for (const auto& record : rackArray_) {
    if (record) tiles.push_back(record);
  }
  const int n = static_cast<int>(tiles.size());
  // A single tile has only the order it stands in, and the loop below would reject that forever.
  if (n < 2) return;
  const bool wasOnBoard = anyOnBoard();

  // A random order of 1..n, drawn number by number; the order the tiles stand in is never kept.
  Random& random = ui_.services.engine.random();
  std::vector<int> order(static_cast<std::size_t>(n));
  bool identity = true;
  while (identity) {
    std::vector<bool> used(static_cast<std::size_t>(n) + 1, false);
    for (int k = 0; k < n; ++k) {
      int pick = random.between(1, n);
      while (used[static_cast<std::size_t>(pick)]) pick = random.between(1, n);
      used[static_cast<std::size_t>(pick)] = true;
      order[static_cast<std::size_t>(k)] = pick;
    }
    identity = true;
    // With three tiles, 1 2 3 is drawn again, while 2 3 1 is kept and sends the first tile to slot
    // 2, the second to 3 and the third to 1.
    for (int k = 0; k < n; ++k) identity = identity && order[static_cast<std::size_t>(k)] == k + 1;
  }

  // Slots beyond n must end up empty when the tiles close up; `tiles` keeps the records alive in
  // the meantime.
  rackArray_.fill(nullptr);
  for (int k = 0; k < n; ++k) {
    const int slot = order[static_cast<std::size_t>(k)];
    RackTile& moved = *tiles[static_cast<std::size_t>(k)];
    const Point corner = coords(slot);
    moved.number = slot;
    moved.rackX = corner.x;
    moved.rackY = corner.y;
    sendHome(moved);
    rackArray_[static_cast<std::size_t>(slot - 1)] = tiles[static_cast<std::size_t>(k)];
  }
  if (wasOnBoard) showShuffleIfNoneOnBoard();
}

void GameRack::fix() {
  // A tile being dragged goes back where it lay before it stops responding.
  if (drag_) {
    if (const auto tile = drag_->tile.lock()) putBack(*tile);
    endDrag();
  }
  // The flag covers letters put on the rack later, which become mere pictures; the loop below
  // marks the tiles already there.
  fixed_ = true;
  for (const auto& record : rackArray_) {
    if (record) record->touchable = false;
  }
}

// Tiles frozen by fix stay untouchable, and pictures made meanwhile stay pictures, until their
// slots are filled again.
void GameRack::unfix() {
  fixed_ = false;
}

}  // namespace vt
