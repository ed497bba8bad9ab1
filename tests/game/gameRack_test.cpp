// The rack with real drags: touches begin, move and end through the engine's input, on a board
// view and an action bar like the play screen's. Drops to the board, from board to board, onto
// another tile's slot, off the board, onto squares that are always taken, onto a fixed rack;
// touches that did not begin on a tile, cancelled touches and a second finger; shuffle, recall
// and the future queue.

#include "game/gameRack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/gameWorld.h"
#include "model/boardText.h"
#include "support/expectFatal.h"

namespace vt {
namespace {

using namespace constants;
using test::boardFrom;
using test::BoardText;

// An open board, so a drag lands just where it is aimed unless a case puts something on 4,4.
const BoardText kOpen = {".......", ".......", ".......", ".......",
                         ".......", ".......", "......."};

// One queue entry per character, in order; the first letter is meant for slot 1.
std::vector<char> letters(const std::string& text) {
  return {text.begin(), text.end()};
}

// Members are built in the order they are declared, after the base class. The rack is given the
// address of the grid, so the grid stands before it and outlives it.
struct RackWorld : test::GameWorld {
  explicit RackWorld(const BoardText& board = kOpen, const std::string& queue = "ABCDEFGHIJ") {
    grid.update(boardFrom(board));
    rack.addActionBoard(&bar);
    rack.update(letters(queue));
  }

  GameGrid grid{ui, screen};
  GameRack rack{ui, screen, &grid};
  int recalls = 0;
  int shuffles = 0;
  GameActionBoard bar{ui, screen, [] {}, [] {}, [this] { ++recalls; }, [this] { ++shuffles; }};

  // The slot of the tile with this letter.
  int slotOf(char letter) const {
    // Gives the lowest slot with that letter, so boards that look tiles up by letter should use
    // each letter once. A tile out on the board is still found, under its home slot.
    for (int slot = 1; slot <= RACK_HOLDS; ++slot) {
      if (rack.tile(slot) != nullptr && rack.tile(slot)->letter == letter) return slot;
    }
    // Marks the test as failed without stopping it; 0 is no slot number.
    ADD_FAILURE() << "no tile " << letter;
    return 0;
  }
  // The letter must be on the rack, since the result is read through at once. Look it up again
  // after a drag or a refill, as slots and tiles change.
  const RackTile& tileOf(char letter) const { return *rack.tile(slotOf(letter)); }
  // Content centre of a tile's picture.
  Point centreOf(char letter) const {
    // Taken from the drawn bounds, so it holds for a tile on its slot, on the board or under a
    // finger. The image's own x and y are its top left corner inside the rack's group and would
    // not fit the content points that touches use.
    const Box box = *tileOf(letter).image->contentBounds();
    return {box.x + box.width / 2, box.y + box.height / 2};
  }
  Point square(int row, int col) const {
    const GameCell& cell = grid.getTile(row, col);
    return {cell.absCenterX, cell.absCenterY};
  }
  // A finger picks the tile up at its centre and lets it go at `to`.
  void drag(char letter, Point to) { world.drag(centreOf(letter), to); }
  // Looks at both buttons, so a state in which both or neither are shown counts as neither recall
  // nor shuffle.
  bool recallShown() const { return bar.rbox()->alpha == 1 && bar.sbox()->alpha == 0; }
  bool shuffleShown() const { return bar.sbox()->alpha == 1 && bar.rbox()->alpha == 0; }

  // Every tile is drawn where its record says it lies.
  void expectTilesWhereTheyLie() const {
    // The rule that must hold whenever no tile is held. A tile keeps its home position in rackX
    // and rackY even while it lies on the board, has no drag mark, and is drawn on its square or
    // else on its slot. Tests call this last to catch a tile left in mid-air.
    for (int slot = 1; slot <= RACK_HOLDS; ++slot) {
      const RackTile* t = rack.tile(slot);
      if (t == nullptr) continue;
      EXPECT_EQ(t->number, slot);
      EXPECT_EQ(Point(t->rackX, t->rackY), rack.coords(slot));
      // The mark is set only while a finger holds the tile; one left behind means a drag that did
      // not end properly.
      EXPECT_FALSE(t->markX.has_value());
      if (t->onBoard()) {
        const Point c = centreOf(t->letter);
        const Point s = square(*t->gridR, *t->gridC);
        // A board position is computed through several coordinate systems, so it gets a tolerance;
        // a slot position is compared exactly.
        EXPECT_NEAR(c.x, s.x, 1e-9) << t->letter;
        EXPECT_NEAR(c.y, s.y, 1e-9) << t->letter;
      } else {
        EXPECT_EQ(Point(t->image->x, t->image->y), rack.coords(slot)) << t->letter;
      }
    }
  }
};

// Covers a queue shorter than the rack, one longer than rack and future queue together, and an
// empty one.
TEST(GameRack, FillsTheSlotsAndTheFutureQueueFromTheLetterQueue) {
  RackWorld five(kOpen, "QU#ZE");
  for (int slot = 1; slot <= 5; ++slot) ASSERT_NE(five.rack.tile(slot), nullptr);
  for (int slot = 6; slot <= 8; ++slot) EXPECT_EQ(five.rack.tile(slot), nullptr);
  EXPECT_TRUE(five.shows(*five.rack.tile(1)->image.get(), "Y_Q"));
  EXPECT_TRUE(five.shows(*five.rack.tile(3)->image.get(), "Y_black"));
  // A black tile takes a slot like any other but cannot be picked up.
  EXPECT_FALSE(five.rack.tile(3)->touchable);
  EXPECT_TRUE(five.rack.futureLetters().empty());

  const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD";
  RackWorld full(kOpen, thirty);
  for (int slot = 1; slot <= 8; ++slot) {
    EXPECT_EQ(full.rack.tile(slot)->letter, thirty[static_cast<size_t>(slot - 1)]);
    EXPECT_EQ(Point(full.rack.tile(slot)->image->x, full.rack.tile(slot)->image->y),
              full.rack.coords(slot));
  }
  EXPECT_EQ(full.rack.futureLetters(), letters(thirty.substr(8, 15)));

  // An empty queue leaves everything as it was.
  const RackTile* before = full.rack.tile(1);
  full.rack.update({});
  // The very same tile object, not an equal new one.
  EXPECT_EQ(full.rack.tile(1), before);
  EXPECT_EQ(full.rack.futureLetters().size(), 15u);
  // A shorter queue replaces the future letters.
  full.rack.update(letters("ABCDEFGHIJ"));
  // Ten letters less the eight in slots leaves two; nothing of the former fifteen stays.
  EXPECT_EQ(full.rack.futureLetters(), letters("IJ"));
}

// coords() gives a slot's top left corner within the rack's group, while slotCentre() gives its
// centre in content units. The second therefore adds the group's y and half a tile.
TEST(GameRack, SlotsAndMarksStandWhereTheLayoutPutsThem) {
  RackWorld w;
  const Scaling& l = w.layout;
  EXPECT_NEAR(w.rack.group()->y, l.LOCAL_TILE_RACK_Y, 1e-9);
  EXPECT_EQ(w.rack.coords(1), Point(l.LOCAL_TILE_RACK_X, l.LOCAL_TILE_RACK_SPACER / 2));
  EXPECT_EQ(w.rack.coords(8),
            Point(l.LOCAL_TILE_RACK_X + 7 * l.LOCAL_TILE_W, l.LOCAL_TILE_RACK_SPACER / 2));
  // Slots touch each other, so the centre of slot 3 is two whole tiles and a half from the left
  // end.
  EXPECT_NEAR(w.rack.slotCentre(3).x, l.LOCAL_TILE_RACK_X + 2.5 * l.LOCAL_TILE_W, 1e-9);
  EXPECT_NEAR(w.rack.slotCentre(3).y,
              l.LOCAL_TILE_RACK_Y + l.LOCAL_TILE_RACK_SPACER / 2 + l.LOCAL_TILE_H / 2, 1e-9);
}

// Only y decides whether a point counts as on the rack: the band starts at the rack's y, is one
// tile high and includes both edges. Across, a point beyond either end still gets the end slot, so
// -50 gives 1 and 500 gives 8.
TEST(GameRack, NearestPositionTakesTheTileRowAndTiesGoToTheLowerSlot) {
  RackWorld w;
  const double top = w.layout.LOCAL_TILE_RACK_Y;
  const double h = w.layout.LOCAL_TILE_H;
  const double between = (w.rack.slotCentre(3).x + w.rack.slotCentre(4).x) / 2;
  EXPECT_EQ(w.rack.nearestPosition(between, w.rack.slotCentre(3).y), 3);
  EXPECT_EQ(w.rack.nearestPosition(-50, top), 1);
  EXPECT_EQ(w.rack.nearestPosition(500, top + h), 8);
  EXPECT_EQ(w.rack.nearestPosition(between, top - 1e-6), std::nullopt);
  EXPECT_EQ(w.rack.nearestPosition(between, top + h + 1e-6), std::nullopt);
}

// Where a dragged tile ends up. A target is a square's centre (moved by dx, dy), a slot's
// centre or a plain content point.
struct Spot {
  // The kind tells how to read a and b: row and column for a square, the slot number in a alone,
  // or x and y of a point. Only a square uses dx and dy.
  enum Kind { Square, Slot, At } kind;
  double a = 0;
  double b = 0;
  double dx = 0;
  double dy = 0;
};
// The conversions are needed, because braces do not allow an int variable to narrow to double.
Spot sq(int row, int col, double dx = 0, double dy = 0) {
  return {Spot::Square, double(row), double(col), dx, dy};
}
Spot slot(int n) {
  return {Spot::Slot, double(n)};
}
Spot at(double x, double y) {
  return {Spot::At, x, y};
}

struct Move {
  char letter;
  Spot to;
};

// What is expected of one tile after the drag. The slot is its home and is checked even when the
// tile lies on a square; no square means it lies on the rack.
struct Lies {
  char letter;
  int slot;
  std::optional<std::pair<int, int>> square;
};

struct DropCase {
  const char* what;
  BoardText board;
  std::string queue;
  std::vector<Move> before;  // drags that set the scene
  Move drag;                 // the drag under test
  // Only the tiles the case is about; expectTilesWhereTheyLie() checks that the others are drawn
  // in the right place.
  std::vector<Lies> after;
  // True as long as at least one tile is still on the board after the drag, whichever tile was
  // dragged.
  bool recallShown;
  friend void PrintTo(const DropCase& c, std::ostream* os) { *os << c.what; }
};

class Drops : public ::testing::TestWithParam<DropCase> {
 protected:
  // Turns a Spot into a content point. This waits until the test runs, because centres of squares
  // and slots exist only once a world has been built, while the cases are made before that.
  static Point where(const RackWorld& w, const Spot& s) {
    switch (s.kind) {
      case Spot::Square: {
        const Point c = w.square(int(s.a), int(s.b));
        return {c.x + s.dx, c.y + s.dy};
      }
      case Spot::Slot:
        return w.rack.slotCentre(int(s.a));
      case Spot::At:
        return {s.a, s.b};
    }
    // Not reached by the three kinds; it gives the function a return on every path.
    return {};
  }
};

// Plays the scene drags, then the drag under test, and checks records, pictures, buttons and
// focus. Slots are homes and can change hands while a tile is out: when A is dropped on slot 2 and
// its tile B is on the board, B stays on its square but its home becomes slot 1.
TEST_P(Drops, TheTileLandsWhereThePlayerExpects) {
  const DropCase& c = GetParam();
  RackWorld w(c.board, c.queue);
  for (const Move& m : c.before) w.drag(m.letter, where(w, m.to));
  // Counted after the scene drags, which make the same sound.
  const int soundsBefore = w.plays("placetile");
  w.drag(c.drag.letter, where(w, c.drag.to));
  // Every finished drag of a tile sounds exactly once, also when the tile only goes home.
  EXPECT_EQ(w.plays("placetile"), soundsBefore + 1);
  for (const Lies& lies : c.after) {
    SCOPED_TRACE(std::string(1, lies.letter));
    EXPECT_EQ(w.slotOf(lies.letter), lies.slot);
    const RackTile& t = w.tileOf(lies.letter);
    // Stops before the row and column are read if the tile is not where the case says.
    ASSERT_EQ(t.onBoard(), lies.square.has_value());
    if (lies.square) {
      EXPECT_EQ(std::pair(*t.gridR, *t.gridC), *lies.square);
    }
  }
  w.expectTilesWhereTheyLie();
  EXPECT_EQ(w.recallShown(), c.recallShown);
  EXPECT_EQ(w.shuffleShown(), !c.recallShown);
  // The touch's focus has been given back, so the next touch can go to any object.
  EXPECT_EQ(w.engine.input().focus(), nullptr);
}

// Puts one character on square 4,4. Dropped on its exact centre, a tile goes up to 3,4; moved 5
// down, the point is nearer to 5,4, and moved 5 to the right, nearer to 4,5.
BoardText with(char square) {
  BoardText board = kOpen;
  board[3][3] = square;
  return board;
}

// Eight letters fill every slot, so a drop on the rack always meets another tile.
const std::string kQ = "ABCDEFGH";
// Five letters leave slots 6 to 8 empty for drops onto a free slot.
const std::string kFive = "ABCDE";
// Below the rack band, where the action bar is.
const Spot kActionBar = at(160, 400);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    GameRack, Drops,
    ::testing::Values(
        DropCase{"rack to an empty square", kOpen, kQ, {}, {'A', sq(4, 4)},
                 {{'A', 1, std::pair{4, 4}}}, true},
        DropCase{"rack to a point near a square snaps onto it", kOpen, kQ, {},
                 {'C', sq(2, 6, 9, -11)}, {{'C', 3, std::pair{2, 6}}}, true},
        DropCase{"board to board", kOpen, kQ, {{'A', sq(4, 4)}}, {'A', sq(1, 7)},
                 {{'A', 1, std::pair{1, 7}}}, true},
        DropCase{"a board tile moved a little stays on its square", kOpen, kQ,
                 {{'A', sq(4, 4)}}, {'A', sq(4, 4, 6, 7)}, {{'A', 1, std::pair{4, 4}}}, true},
        DropCase{"onto a black # square goes to the nearest free one", with('#'), kQ, {},
                 {'A', sq(4, 4)}, {{'A', 1, std::pair{3, 4}}}, true},
        DropCase{"onto a blank yellow square goes to the nearest free one", with('_'), kQ, {},
                 {'A', sq(4, 4)}, {{'A', 1, std::pair{3, 4}}}, true},
        DropCase{"onto a pre-placed yellow tile goes to the nearest free one", with('K'), kQ,
                 {}, {'A', sq(4, 4, 0, 5)}, {{'A', 1, std::pair{5, 4}}}, true},
        DropCase{"onto a green tile goes to the nearest free one", with('k'), kQ, {},
                 {'A', sq(4, 4, 5, 0)}, {{'A', 1, std::pair{4, 5}}}, true},
        DropCase{"onto a void square goes to the nearest free one", with('x'), kQ, {},
                 {'A', sq(4, 4)}, {{'A', 1, std::pair{3, 4}}}, true},
        DropCase{"onto a square another tile covers", kOpen, kQ, {{'B', sq(4, 4)}},
                 {'A', sq(4, 4)}, {{'A', 1, std::pair{3, 4}}, {'B', 2, std::pair{4, 4}}}, true},
        DropCase{"onto another tile's slot: the two swap", kOpen, kQ, {}, {'A', slot(3)},
                 {{'A', 3, std::nullopt}, {'C', 1, std::nullopt}}, false},
        DropCase{"onto an empty slot: the old slot empties", kOpen, kFive, {}, {'B', slot(7)},
                 {{'B', 7, std::nullopt}, {'A', 1, std::nullopt}}, false},
        DropCase{"a board tile onto the slot of a tile on the board", kOpen, kQ,
                 {{'A', sq(4, 4)}, {'B', sq(2, 2)}}, {'A', slot(2)},
                 {{'A', 2, std::nullopt}, {'B', 1, std::pair{2, 2}}}, true},
        DropCase{"a board tile onto an empty slot", kOpen, kFive, {{'A', sq(4, 4)}},
                 {'A', slot(8)}, {{'A', 8, std::nullopt}}, false},
        DropCase{"onto its own slot", kOpen, kQ, {}, {'D', slot(4)}, {{'D', 4, std::nullopt}},
                 false},
        DropCase{"off the board onto the action bar", kOpen, kQ, {}, {'E', kActionBar},
                 {{'E', 5, std::nullopt}}, false},
        DropCase{"a board tile off the board goes home", kOpen, kQ, {{'A', sq(4, 4)}},
                 {'A', kActionBar}, {{'A', 1, std::nullopt}}, false},
        DropCase{"a board tile off the board while another stays", kOpen, kQ,
                 {{'A', sq(4, 4)}, {'B', sq(4, 5)}}, {'A', at(2, 2)},
                 {{'A', 1, std::nullopt}, {'B', 2, std::pair{4, 5}}}, true},
        DropCase{"onto the band below the tile row goes home", kOpen, kQ, {},
                 {'F', at(100, 307.153 + 33.947 + 3)}, {{'F', 6, std::nullopt}}, false}),
    [](const auto& info) { return test::caseName(info.param.what); });
// clang-format on

TEST(GameRack, ATileFollowsTheFingerWhileDragged) {
  // The steps of a drag are sent one by one here, because the checks need the state between the
  // start and the end of the touch.
  RackWorld w;
  const Point start = w.centreOf('C');
  auto& input = w.engine.input();
  input.touch(TouchPhase::Began, start.x, start.y);
  input.touch(TouchPhase::Moved, start.x - 40, start.y - 120);
  const Point c = w.centreOf('C');
  // The touch began at the tile's centre, so the centre stays under the finger and moves by the
  // same 40 and 120.
  EXPECT_NEAR(c.x, start.x - 40, 1e-9);
  EXPECT_NEAR(c.y, start.y - 120, 1e-9);
  EXPECT_TRUE(w.tileOf('C').markX.has_value());
  // Drawn over the other tiles.
  Group& rack = *w.rack.group();
  EXPECT_EQ(&rack.child(rack.numChildren() - 1), w.tileOf('C').image.get());
  input.touch(TouchPhase::Ended, start.x - 40, start.y - 120);
  // The finger was lifted over the board, so the tile is placed there.
  EXPECT_TRUE(w.tileOf('C').onBoard());
}

// Only a touch that begins on a tile may move one. Both touches below cross tiles and end where a
// real drag would drop, so a rack that reacted to moves or ends alone would be caught.
TEST(GameRack, ATouchThatDidNotBeginOnATileNeverMovesOrDropsOne) {
  RackWorld w;
  auto& input = w.engine.input();
  const Point a = w.centreOf('A');
  const Point board = w.square(4, 4);
  // Begins on the board, passes over tile A and ends on it.
  input.touch(TouchPhase::Began, board.x, board.y);
  input.touch(TouchPhase::Moved, a.x, a.y - 5);
  input.touch(TouchPhase::Moved, a.x, a.y);
  input.touch(TouchPhase::Ended, a.x, a.y);
  // Begins on the action bar, crosses tile B and ends on the board.
  const Point b = w.centreOf('B');
  input.touch(TouchPhase::Began, b.x, 400);
  input.touch(TouchPhase::Moved, b.x, b.y);
  input.touch(TouchPhase::Moved, board.x, board.y);
  input.touch(TouchPhase::Ended, board.x, board.y);
  // No sound means no drop was handled at all, not even one that sent a tile home.
  EXPECT_EQ(w.plays("placetile"), 0);
  EXPECT_TRUE(w.rack.getPlacedTiles().empty());
  w.expectTilesWhereTheyLie();
  EXPECT_TRUE(w.shuffleShown());
}

// The last argument is the finger's number. Finger 1 makes a whole gesture from tile B to the
// board while finger 0 holds A; B must not move, and A must still follow finger 0 afterwards.
TEST(GameRack, ASecondFingerNeitherTakesNorMovesATileWhileOneIsDragged) {
  RackWorld w;
  auto& input = w.engine.input();
  const Point a = w.centreOf('A');
  const Point b = w.centreOf('B');
  input.touch(TouchPhase::Began, a.x, a.y, 0);
  input.touch(TouchPhase::Moved, a.x, a.y - 60, 0);
  input.touch(TouchPhase::Began, b.x, b.y, 1);
  input.touch(TouchPhase::Moved, b.x + 30, b.y - 150, 1);
  input.touch(TouchPhase::Ended, b.x + 30, b.y - 150, 1);
  // Checked directly, because A is still held and expectTilesWhereTheyLie() would reject its drag
  // mark.
  EXPECT_EQ(Point(w.tileOf('B').image->x, w.tileOf('B').image->y), w.rack.coords(2));
  const Point target = w.square(6, 1);
  input.touch(TouchPhase::Moved, target.x, target.y, 0);
  input.touch(TouchPhase::Ended, target.x, target.y, 0);
  EXPECT_EQ(w.rack.getPlacedTiles(), (std::vector<PlacedTile>{{'A', 6, 1}}));
  EXPECT_EQ(w.plays("placetile"), 1);
  w.expectTilesWhereTheyLie();
}

TEST(GameRack, ACancelledTouchPutsTheTileBackWhereItLay) {
  RackWorld w;
  auto& input = w.engine.input();
  // Laid down first, so that one tile can be cancelled from the board and another from the rack.
  w.drag('B', w.square(3, 3));
  // From the rack, cancelled over the board: back on its slot, not dropped.
  const Point a = w.centreOf('A');
  input.touch(TouchPhase::Began, a.x, a.y);
  input.touch(TouchPhase::Moved, w.square(5, 5).x, w.square(5, 5).y);
  input.touch(TouchPhase::Cancelled, w.square(5, 5).x, w.square(5, 5).y);
  EXPECT_FALSE(w.tileOf('A').onBoard());
  // From the board, cancelled over the rack: back on its square, not sent home or swapped.
  const Point b = w.centreOf('B');
  input.touch(TouchPhase::Began, b.x, b.y);
  input.touch(TouchPhase::Moved, w.rack.slotCentre(5).x, w.rack.slotCentre(5).y);
  input.touch(TouchPhase::Cancelled, w.rack.slotCentre(5).x, w.rack.slotCentre(5).y);
  // B alone is on the board: its own square is kept, and A's cancelled touch over 5,5 left nothing
  // behind.
  EXPECT_EQ(w.rack.getPlacedTiles(), (std::vector<PlacedTile>{{'B', 3, 3}}));
  EXPECT_EQ(w.slotOf('B'), 2);
  // Another object taking the touch's focus cancels the drag too.
  const Point c = w.centreOf('C');
  input.touch(TouchPhase::Began, c.x, c.y);
  input.touch(TouchPhase::Moved, c.x, c.y - 100);
  // The end of the touch then comes after the rack has lost it, so it must not count as a drop
  // over the board.
  input.setFocus(*w.bar.lbox());
  input.touch(TouchPhase::Ended, c.x, c.y - 100);
  EXPECT_FALSE(w.tileOf('C').onBoard());
  w.expectTilesWhereTheyLie();
  // Recall stays on offer, since B is still on its square after all three cancelled drags.
  EXPECT_TRUE(w.recallShown());
  EXPECT_EQ(w.engine.input().focus(), nullptr);
}

// A lost end must not leave the rack stuck with a held tile. The new touch puts A back and then
// drags D as usual.
TEST(GameRack, ADragWhoseEndNeverCameGivesWayToTheNextTouch) {
  RackWorld w;
  auto& input = w.engine.input();
  const Point a = w.centreOf('A');
  input.touch(TouchPhase::Began, a.x, a.y);
  input.touch(TouchPhase::Moved, a.x + 20, a.y - 200);
  // The same finger begins again on tile D without the first touch ever ending.
  const Point d = w.centreOf('D');
  w.world.drag(d, w.square(2, 2));
  EXPECT_EQ(w.rack.getPlacedTiles(), (std::vector<PlacedTile>{{'D', 2, 2}}));
  // Covers A as well: it is drawn on its slot again and its drag mark is gone.
  w.expectTilesWhereTheyLie();
}

TEST(GameRack, ABlackTileCannotBeDraggedButSwapsAndShuffles) {
  RackWorld w(kOpen, "#BC");
  // The finger goes down on the black tile, so nothing is picked up and nothing lands on 4,4.
  w.drag('#', w.square(4, 4));
  EXPECT_TRUE(w.rack.getPlacedTiles().empty());
  EXPECT_EQ(w.slotOf('#'), 1);
  // Dropping C on slot 1 sends the black tile to C's old slot, 3, which leaves the order C, B, #.
  w.drag('C', w.rack.slotCentre(1));
  EXPECT_EQ(w.slotOf('#'), 3);
  const std::string before = {w.rack.tile(1)->letter, w.rack.tile(2)->letter, '#'};
  w.rack.shuffle();
  const std::string after = {w.rack.tile(1)->letter, w.rack.tile(2)->letter,
                             w.rack.tile(3)->letter};
  // The black tile takes part in the shuffle like the others, so any of the three may have moved,
  // but not none of them.
  EXPECT_NE(after, before);
  w.expectTilesWhereTheyLie();
}

TEST(GameRack, OnAFixedRackNoTileMovesAndNewLettersAreOnlyPictures) {
  RackWorld w;
  // Shows that tiles do move before the rack is fixed, and leaves one drop sound, which is why the
  // count is taken after it.
  w.drag('A', w.square(4, 4));
  w.rack.recall();
  w.rack.fix();
  const int sounds = w.plays("placetile");
  w.drag('B', w.square(4, 4));
  w.drag('C', w.rack.slotCentre(1));
  EXPECT_EQ(w.plays("placetile"), sounds);
  EXPECT_TRUE(w.rack.getPlacedTiles().empty());
  w.expectTilesWhereTheyLie();
  // The drop on slot 1 did not swap C with A.
  EXPECT_EQ(w.slotOf('C'), 3);

  // On a fixed rack a new letter replaces the slot's tile with a bare picture. tile() then gives
  // null for that slot, and fixedPicture() gives the image.
  w.rack.putLetterOnRack(2, 'Z');
  EXPECT_EQ(w.rack.tile(2), nullptr);
  ASSERT_NE(w.rack.fixedPicture(2), nullptr);
  EXPECT_TRUE(w.shows(*w.rack.fixedPicture(2), "Y_Z"));

  // Unfixed, the old tiles stay still until the rack is filled again.
  w.rack.unfix();
  w.drag('A', w.square(4, 4));
  EXPECT_TRUE(w.rack.getPlacedTiles().empty());
  w.rack.update(letters("ABCDEFGH"));
  // The refill removes the bare picture and puts a real tile in its place, which can be dragged
  // again.
  EXPECT_EQ(w.rack.fixedPicture(2), nullptr);
  w.drag('A', w.square(4, 4));
  EXPECT_EQ(w.rack.getPlacedTiles(), (std::vector<PlacedTile>{{'A', 4, 4}}));
}

// fix() in the middle of a drag ends it at once. The later move and end of the same touch find no
// held tile, so A stays on its slot although the finger is lifted higher up.
TEST(GameRack, FixingTheRackMidDragPutsTheTileBack) {
  RackWorld w;
  auto& input = w.engine.input();
  const Point a = w.centreOf('A');
  input.touch(TouchPhase::Began, a.x, a.y);
  input.touch(TouchPhase::Moved, a.x, a.y - 150);
  w.rack.fix();
  input.touch(TouchPhase::Moved, a.x, a.y - 100);
  input.touch(TouchPhase::Ended, a.x, a.y - 100);
  w.expectTilesWhereTheyLie();
  EXPECT_TRUE(w.rack.getPlacedTiles().empty());
  EXPECT_EQ(w.engine.input().focus(), nullptr);
}

// Both calls change tiles under a finger that is still down, so each must let go of the held tile
// first. Otherwise the rest of the touch would move or drop a tile the rack has already put back
// or replaced.
TEST(GameRack, RecallOrARefillWhileATileIsHeldEndsTheDrag) {
  RackWorld w;
  auto& input = w.engine.input();
  const Point a = w.centreOf('A');
  input.touch(TouchPhase::Began, a.x, a.y);
  input.touch(TouchPhase::Moved, a.x, a.y - 150);
  w.rack.recall();
  input.touch(TouchPhase::Moved, a.x, a.y - 100);
  input.touch(TouchPhase::Ended, a.x, a.y - 100);
  w.expectTilesWhereTheyLie();
  EXPECT_TRUE(w.rack.getPlacedTiles().empty());

  // The rack refilled (a move committed) while a finger holds a tile: that tile is gone, and
  // the rest of the touch does nothing.
  const Point b = w.centreOf('B');
  input.touch(TouchPhase::Began, b.x, b.y);
  input.touch(TouchPhase::Moved, b.x, b.y - 150);
  w.rack.update(letters("KLMNOPQR"));
  input.touch(TouchPhase::Moved, b.x, b.y - 120);
  input.touch(TouchPhase::Ended, b.x, b.y - 120);
  // Counts both touches of this test; neither ended in a drop.
  EXPECT_EQ(w.plays("placetile"), 0);
  EXPECT_TRUE(w.rack.getPlacedTiles().empty());
  w.expectTilesWhereTheyLie();
  EXPECT_EQ(w.engine.input().focus(), nullptr);
  // The rack is not left blocked: a tile from the refill can be dragged right away.
  w.drag('K', w.square(4, 4));
  EXPECT_EQ(w.rack.getPlacedTiles(), (std::vector<PlacedTile>{{'K', 4, 4}}));
}

TEST(GameRack, RecallBringsEveryTileHomeWithItsSound) {
  RackWorld w;
  w.rack.recall();
  // With no tile on the board there is nothing to recall, which gives the error sound in place of
  // the click.
  EXPECT_EQ(w.plays("err"), 1);
  EXPECT_EQ(w.clicks(), 0);

  w.drag('A', w.square(4, 4));
  w.drag('B', w.square(4, 5));
  w.drag('C', w.rack.slotCentre(1));  // A's home moves to slot 3, A stays on the board
  w.rack.recall();
  // One click for the whole recall, though two tiles came home, and no second error sound.
  EXPECT_EQ(w.clicks(), 1);
  EXPECT_EQ(w.plays("err"), 1);
  EXPECT_TRUE(w.rack.getPlacedTiles().empty());
  // A goes to the home it has now, not to the slot it was dragged from.
  EXPECT_EQ(w.slotOf('A'), 3);
  EXPECT_EQ(w.slotOf('C'), 1);
  w.expectTilesWhereTheyLie();
}

// Dropped as F, B, D and lying in columns 1, 3, 2, so neither the order of the drops nor that of
// the squares would give this result. The homes 2, 4 and 6 do.
TEST(GameRack, PlacedTilesComeInSlotOrder) {
  RackWorld w;
  w.drag('F', w.square(1, 1));
  w.drag('B', w.square(1, 3));
  w.drag('D', w.square(1, 2));
  EXPECT_EQ(w.rack.getPlacedTiles(),
            (std::vector<PlacedTile>{{'B', 1, 3}, {'D', 1, 2}, {'F', 1, 1}}));
}

TEST(GameRack, ShuffleIsNeverTheIdentityAndClosesTheTilesUp) {
  // Starts at two, as a single tile has no other order. With two tiles a plain random shuffle
  // would keep the order about half the time, so 60 rounds would almost surely show it.
  for (int n = 2; n <= 8; ++n) {
    RackWorld w(kOpen, std::string("ABCDEFGH").substr(0, static_cast<size_t>(n)));
    // Each round shuffles the result of the last, so many different starting orders are tried.
    for (int round = 0; round < 60; ++round) {
      std::string before;
      for (int slot = 1; slot <= n; ++slot) before += w.rack.tile(slot)->letter;
      w.rack.shuffle();
      std::string after;
      for (int slot = 1; slot <= n; ++slot) after += w.rack.tile(slot)->letter;
      ASSERT_NE(after, before) << n << " tiles, round " << round;
      // No letter is lost or doubled: the new order holds the same letters.
      ASSERT_TRUE(std::is_permutation(after.begin(), after.end(), before.begin())) << after;
    }
    w.expectTilesWhereTheyLie();
  }
  // Tiles standing in slots 2, 5 and 7 close up into slots 1 to 3, never in their old order.
  for (int round = 0; round < 30; ++round) {
    RackWorld w(kOpen, "XAYZBWCV");
    // Passing no letter empties a slot. With X, Y, Z, W and V gone, A, B and C are left with gaps
    // between them.
    for (char gone : {'X', 'Y', 'Z', 'W', 'V'})
      w.rack.putLetterOnRack(w.slotOf(gone), std::nullopt);
    // Every round builds a new world, so the generator is moved on by 0 to 29 draws to give
    // shuffle() different numbers to work with.
    for (int r = 0; r < round; ++r) w.engine.random().unit();
    w.rack.shuffle();
    std::string after;
    for (int slot = 1; slot <= 3; ++slot) after += w.rack.tile(slot)->letter;
    // Order is what counts, not slots: A, B, C in slots 1 to 3 would have moved every tile and
    // still look unshuffled to the player.
    EXPECT_NE(after, "ABC");
    for (int slot = 4; slot <= 8; ++slot) EXPECT_EQ(w.rack.tile(slot), nullptr);
    w.expectTilesWhereTheyLie();
  }
}

TEST(GameRack, ShuffleBringsBoardTilesHomeAndOneTileStaysPut) {
  RackWorld w;
  w.drag('A', w.square(4, 4));
  // Shuffling includes the tile on the board, so it comes home first and the shuffle button is
  // shown again.
  w.rack.shuffle();
  EXPECT_TRUE(w.rack.getPlacedTiles().empty());
  EXPECT_TRUE(w.shuffleShown());
  w.expectTilesWhereTheyLie();

  RackWorld one(kOpen, "Q");
  // One tile has no different order to find, so the call has to return with the tile in place.
  one.rack.shuffle();
  EXPECT_EQ(one.slotOf('Q'), 1);
}

TEST(GameRack, WithoutABoardViewOrAnActionBarIsFatal) {
  test::GameWorld w;
  // The board view is demanded as soon as the rack is built. The cast drops the pointer, which the
  // macro has no use for.
  VT_EXPECT_FATAL((void)std::make_unique<GameRack>(w.ui, w.screen, nullptr),
                  "where is display grid");
  GameGrid grid(w.ui, w.screen);
  // A rack can be built without an action bar; it is handing it a null one that is fatal.
  GameRack rack(w.ui, w.screen, &grid);
  VT_EXPECT_FATAL(rack.addActionBoard(nullptr), "Nil actionBoard");
}

// Twelve letters put four in the future queue, and A lies on the board, so all three places a
// letter can be in are filled before clear().
TEST(GameRack, ClearEmptiesTheSlotsAndTheFutureQueue) {
  RackWorld w(kOpen, "ABCDEFGHIJKL");
  w.drag('A', w.square(4, 4));
  w.rack.clear();
  for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(w.rack.tile(slot), nullptr);
  EXPECT_TRUE(w.rack.futureLetters().empty());
  EXPECT_TRUE(w.rack.getPlacedTiles().empty());
}

}  // namespace
}  // namespace vt
