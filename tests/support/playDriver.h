#pragma once
// A player's finger on the running program: finds what the screen shows by its text or name
// (the open overlay first, then the whole display tree), taps it through the engine's input, and
// plays a shipped game by one of the catalogue's example plays, dragging rack tiles onto the board
// and tapping PLAY. Works on any engine whose scenes include the real scene "game".

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bitmap_text.h"
#include "engine/engine.h"
#include "engine/scroll_view.h"
#include "foundation/backKey.h"
#include "foundation/scaling.h"
#include "game/gameScene.h"
#include "model/dataGame.h"
#include "support/finger_input.h"

namespace vt::test {

// One of the catalogue's example plays of a game: its moves as the catalogue writes them
// ("42S 46H 47E": row, column, letter per tile) and the final score they reach.
struct ExamplePlay {
  std::vector<std::string> moves;
  int score = 0;
};

// Every example play kept beside the game's source, in the catalogue's order.
inline std::vector<ExamplePlay> examplePlays(const std::string& journey, const std::string& level,
                                             const std::string& game) {
  const std::filesystem::path file = std::filesystem::path(VT_SOURCE_DIR) /
                                     "tools/catalogue/sources" / journey / level /
                                     (game + ".moves.json");
  std::ifstream in(file);
  const nlohmann::json lists = nlohmann::json::parse(in, nullptr, false);
  std::vector<ExamplePlay> out;
  if (lists.is_discarded() || !lists.contains("examples")) return out;
  for (const auto& example : lists.at("examples")) {
    out.push_back(
        {example.at("moves").get<std::vector<std::string>>(), example.at("score").get<int>()});
  }
  return out;
}

class PlayDriver {
 public:
  PlayDriver(Engine& engine, const Scaling& layout) : engine_(engine), layout_(layout) {}

  void wait(double ms) { engine_.advance(ms); }

  void tapAt(Point at) { test::tap(engine_.input(), at); }
  // A finger down on `from`, moved in steps to `to`, lifted there.
  void drag(Point from, Point to, int steps = 5) { test::drag(engine_.input(), from, to, steps); }
  void backKey() { test::backKey(engine_.input()); }

  // The shown text object with this text (in any case: the menu fonts show capitals) whose
  // middle lies on the screen: the first
  // in drawing order, searching the open overlay before the rest.
  DisplayObject* findText(const std::string& text) const {
    const std::string wanted = upper(text);
    return find([&](const DisplayObject& o) {
      const auto* t = dynamic_cast<const BitmapText*>(&o);
      return t != nullptr && upper(t->text()) == wanted;
    });
  }
  // The same for an object of this name.
  DisplayObject* findNamed(const std::string& name) const {
    return find([&](const DisplayObject& o) { return o.name == name; });
  }
  // Every text shown, the overlay's first, in drawing order.
  std::vector<std::string> shownTexts() const {
    std::vector<std::string> out;
    forEachShown([&](DisplayObject& o) {
      if (const auto* t = dynamic_cast<const BitmapText*>(&o)) out.push_back(t->text());
    });
    return out;
  }
  bool shows(const std::string& text) const { return findText(text) != nullptr; }

  // Drags a scrolling list, a third of its window at a time, until the text in it comes into
  // the window; false when no such text is there or it never comes into view.
  bool scrollToText(const std::string& text, int maxDrags = 30) {
    const std::string wanted = upper(text);
    for (int i = 0; i <= maxDrags; ++i) {
      if (findText(text) != nullptr) return true;
      DisplayObject* hidden = nullptr;
      forEachShown([&](DisplayObject& o) {
        const auto* t = dynamic_cast<const BitmapText*>(&o);
        if (hidden == nullptr && t != nullptr && upper(t->text()) == wanted && scrollViewOf(o)) {
          hidden = &o;
        }
      });
      if (hidden == nullptr) return false;
      ScrollView* view = scrollViewOf(*hidden);
      const Box window = windowOf(*view);
      const std::optional<Point> m = middle(*hidden);
      if (!m) return false;
      const Point centre{window.x + window.width / 2, window.y + window.height / 2};
      const double step = (m->y > centre.y ? -1 : 1) * window.height / 3;
      drag(centre, {centre.x, centre.y + step}, 6);
      wait(600);
    }
    return findText(text) != nullptr;
  }

  // Taps the middle of the text (or the named object), as a finger would: whatever lies on top
  // there takes the tap. False when nothing of the kind is shown.
  bool tapText(const std::string& text) { return tapMiddle(findText(text)); }
  bool tapNamed(const std::string& name) { return tapMiddle(findNamed(name)); }

  // The game scene while it is the current scene.
  GameScene* game() const {
    if (engine_.scenes().current() != std::string(kGameScene)) return nullptr;
    return dynamic_cast<GameScene*>(engine_.scenes().scene(kGameScene));
  }

  // Centre of rack slot i (1 to 8) and of board square (row, col), content units.
  Point slotCentre(int slot) const {
    const Scaling& l = layout_;
    return {l.LOCAL_TILE_RACK_X + (slot - 1) * l.LOCAL_TILE_W + l.LOCAL_TILE_W / 2,
            l.LOCAL_TILE_RACK_Y + l.LOCAL_TILE_RACK_SPACER / 2 + l.LOCAL_TILE_H / 2};
  }
  Point squareCentre(int row, int col) const {
    const DisplayTile tile = game()->display().getDisplayTile(row, col);
    return {tile.absCenterX, tile.absCenterY};
  }
  Point playButton() const { return {layout_.LOCAL_PLAY_X_CENTER, layout_.LOCAL_PLAY_Y_CENTER}; }

  // Drags the tiles of one move from the rack onto the board, taking the rack as the queue's
  // first eight letters in order (as it stands at the start and after every move). Fails the
  // test when the game is not shown or a letter is not on the rack.
  void layMove(const std::string& move) {
    GameScene* scene = game();
    ASSERT_NE(scene, nullptr) << "the game is not shown";
    const std::vector<char>& queue = scene->display().record()->getLetters();
    std::vector<bool> used(8, false);
    std::istringstream in(move);
    std::string tile;
    while (in >> tile) {
      ASSERT_EQ(tile.size(), 3u) << move;
      const int row = tile[0] - '0';
      const int col = tile[1] - '0';
      int slot = 0;
      for (int i = 0; i < 8 && i < static_cast<int>(queue.size()); ++i) {
        if (!used[i] && queue[i] == tile[2]) {
          slot = i + 1;
          break;
        }
      }
      ASSERT_NE(slot, 0) << "no " << tile[2] << " on the rack for " << move;
      used[slot - 1] = true;
      drag(slotCentre(slot), squareCentre(row, col));
    }
  }
  // Lays a move, taps PLAY and waits for the play action (the tap handler's 100 ms) and then
  // `settleMs` more. Fails the test when the game does not take the move.
  void playMove(const std::string& move, double settleMs = 8000) {
    GameScene* scene = game();
    ASSERT_NE(scene, nullptr) << "the game is not shown";
    const int before = scene->record().getMoves();
    layMove(move);
    if (::testing::Test::HasFatalFailure()) return;
    tapAt(playButton());
    wait(110);
    ASSERT_NE(game(), nullptr) << "the game went away after " << move;
    ASSERT_EQ(game()->record().getMoves(), before + 1) << move << " was refused";
    wait(settleMs);
  }
  // Plays every move of an example from the board as it stands; the last one completes the
  // game, and the celebration that follows is left running.
  void playExample(const ExamplePlay& example, double settleMs = 8000) {
    for (std::size_t i = 0; i < example.moves.size(); ++i) {
      const bool last = i + 1 == example.moves.size();
      playMove(example.moves[i], last ? 0 : settleMs);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

  // After a completing move: waits for the celebration's panel (at most `maxMs`), closes it
  // with its EXIT key when it comes, and leaves the game with DONE. Fails the test when the
  // game is still shown at the end.
  void finishGame(double maxMs = 30000) {
    for (double waited = 0; waited < maxMs && findNamed("EXIT_AREA") == nullptr; waited += 500) {
      wait(500);
    }
    if (tapNamed("EXIT_AREA")) wait(1000);
    ASSERT_NE(game(), nullptr) << "the game went away before DONE";
    ASSERT_TRUE(tapText("DONE")) << "no DONE once the game is complete";
    wait(2000);
    ASSERT_EQ(game(), nullptr) << "DONE did not leave the game";
  }

 private:
  static std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }
  template <class Fn>
  void forEachShown(Fn&& fn) const {
    if (std::optional<std::string> overlay = engine_.scenes().overlay()) {
      if (Group* view = engine_.scenes().view(*overlay)) walk(*view, fn);
    }
    walk(engine_.root(), fn);
  }
  template <class Fn>
  static void walk(Group& group, Fn& fn) {
    if (!group.visible || group.alpha <= 0) return;
    for (std::size_t i = 0; i < group.numChildren(); ++i) {
      DisplayObject& child = group.child(i);
      if (!child.visible || child.alpha <= 0) continue;
      fn(child);
      if (auto* inner = dynamic_cast<Group*>(&child)) walk(*inner, fn);
    }
  }
  template <class Pred>
  DisplayObject* find(Pred&& matches) const {
    DisplayObject* found = nullptr;
    const std::optional<std::string> overlay = engine_.scenes().overlay();
    Group* overlayView = overlay ? engine_.scenes().view(*overlay) : nullptr;
    auto consider = [&](DisplayObject& o) {
      if (!matches(o) || !o.shownOnScreen() || !onScreen(o)) return;
      if (found != nullptr) return;  // the first in drawing order, the overlay's first
      found = &o;
    };
    if (overlayView != nullptr) {
      auto inOverlayFn = [&](DisplayObject& o) { consider(o); };
      walk(*overlayView, inOverlayFn);
    }
    auto onStage = [&](DisplayObject& o) { consider(o); };
    walk(engine_.root(), onStage);
    return found;
  }
  static std::optional<Point> middle(const DisplayObject& o) {
    const std::optional<Box> box = o.contentBounds();
    if (!box) return std::nullopt;
    return Point{box->x + box->width / 2, box->y + box->height / 2};
  }
  static ScrollView* scrollViewOf(const DisplayObject& o) {
    for (Group* g = o.parent(); g != nullptr; g = g->parent()) {
      if (auto* view = dynamic_cast<ScrollView*>(g)) return view;
    }
    return nullptr;
  }
  // The middle on the screen and, inside a scrolling list, inside the list's window.
  bool onScreen(const DisplayObject& o) const {
    const std::optional<Point> m = middle(o);
    if (!m) return false;
    if (m->x < 0 || m->y < 0 || m->x > layout_.LOCAL_WIDTH || m->y > layout_.LOCAL_HEIGHT) {
      return false;
    }
    const ScrollView* view = scrollViewOf(o);
    return view == nullptr || windowOf(*view).contains(*m);
  }
  // A scrolling list's window in content units (its contentBounds are its whole content's).
  static Box windowOf(const ScrollView& view) {
    const Affine t = view.contentTransform();
    const Point a = t.apply({0, 0});
    const Point b = t.apply({view.viewWidth(), view.viewHeight()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  bool tapMiddle(const DisplayObject* o) {
    if (o == nullptr) return false;
    const std::optional<Box> box = o->contentBounds();
    if (!box) return false;
    tapAt({box->x + box->width / 2, box->y + box->height / 2});
    return true;
  }

  Engine& engine_;
  const Scaling& layout_;
};

}  // namespace vt::test
