// The example-solution viewer over a stand-in pre-game screen: the example's board, moves and
// score, a rack that cannot be dragged, and DONE and the back key giving the back key back
// before they close it.

#include "game/popupExampleSolution.h"

#include <gtest/gtest.h>

#include "foundation/backKey.h"
#include "game/gameRack.h"
#include "game/gameSceneWorld.h"
#include "game/gameScoreBoard.h"

namespace vt {
namespace {

struct ViewerWorld : test::GameScreenWorld {
  ViewerWorld() : GameScreenWorld({.start = false}) {
    addExampleSolutionViewer(engine.scenes(), ui);
    // The pre-game screen's own back key.
    setBackKey(globals, [this](const KeyInput& key) {
      if (key.keyName == kBackKey && key.phase == "up") ++preGameBackKeys;
      return true;
    });
  }
  void open(const ExampleData& example) {
    showExampleSolution(engine.scenes(), {.es = example.path, .okFunc = [this] {
                                            ++closed;
                                            engine.scenes().hideOverlay(SceneEffect::Fade, 100);
                                          }});
    wait(1);
  }
  Group& view() { return *engine.scenes().view(kExampleSolution); }
  template <class T>
  T* find(Group& group) {
    for (std::size_t i = 0; i < group.numChildren(); ++i) {
      if (auto* hit = dynamic_cast<T*>(&group.child(i))) return hit;
    }
    return nullptr;
  }
  const ExampleData& example(const std::string& j, const std::string& l, const std::string& g,
                             bool best) {
    const auto& names = content.catalogue.getJourneyLevelGameExamples(j, l, g);
    return content.catalogue.getJourneyLevelGameExampleData(j, l, g,
                                                            best ? names.back() : names.front());
  }
  int closed = 0;
  int preGameBackKeys = 0;
};

TEST(ExampleSolutionViewer, ShowsTheExamplesBoardMovesAndScoreWithTwoOrThreeDigits) {
  ViewerWorld w;
  for (const bool best : {false, true}) {
    const ExampleData& e = w.example("02J_MEADOW_WALKS", "30GROUP_MILLPOND", "04Heron", best);
    w.open(e);
    DataGame record;
    record.loadFromResFile(w.files, e.path);
    GameScoreBoard* band = w.find<GameScoreBoard>(w.view());
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->score().shown(),
              e.score >= 100
                  ? std::to_string(e.score)
                  : std::string(e.score < 10 ? "0" : "").append(std::to_string(e.score)));
    EXPECT_EQ(band->getMoves(), record.getMoves());
    EXPECT_EQ(band->msg().backgroundText(), record.getName());
    w.tap({w.layout.LOCAL_PLAY_X_CENTER, w.layout.LOCAL_PLAY_Y_CENTER});
    w.wait(400);
    EXPECT_FALSE(w.engine.scenes().overlay());
  }
  EXPECT_EQ(w.closed, 2);
}

// Where everything in a group stands, depth first.
void positions(const DisplayObject& object, std::vector<std::pair<double, double>>& out) {
  out.emplace_back(object.x, object.y);
  if (const auto* group = dynamic_cast<const Group*>(&object)) {
    for (std::size_t i = 0; i < group->numChildren(); ++i) positions(group->child(i), out);
  }
}

TEST(ExampleSolutionViewer, TilesOnItsRackCannotBeDragged) {
  ViewerWorld w;
  // The lowest example leaves letters on the rack.
  w.open(w.example("01J_TUTORIAL_1", "10GROUP_FIRST_STEPS", "02Yellow", false));
  std::vector<std::pair<double, double>> before, after;
  positions(w.view(), before);
  w.drag(w.slotCentre(1), {160, 150});
  w.wait(100);
  positions(w.view(), after);
  EXPECT_EQ(after, before);
  EXPECT_EQ(w.closed, 0);
}

TEST(ExampleSolutionViewer, BackKeyClosesItAfter200MsAndGivesTheKeyBack) {
  ViewerWorld w;
  w.open(w.example("01J_TUTORIAL_1", "10GROUP_FIRST_STEPS", "02Yellow", true));
  w.backKey();
  w.wait(190);
  EXPECT_EQ(w.closed, 0);
  w.wait(20);
  EXPECT_EQ(w.closed, 1);
  EXPECT_EQ(w.preGameBackKeys, 0);
  w.wait(300);
  w.backKey();
  EXPECT_EQ(w.preGameBackKeys, 1);
  EXPECT_EQ(w.closed, 1);
}

TEST(ExampleSolutionViewer, DoneGivesTheKeyBackToThePreGameScreen) {
  ViewerWorld w;
  w.open(w.example("01J_TUTORIAL_1", "10GROUP_FIRST_STEPS", "02Yellow", true));
  w.tap({w.layout.LOCAL_PLAY_X_CENTER, w.layout.LOCAL_PLAY_Y_CENTER});
  w.wait(400);
  EXPECT_EQ(w.closed, 1);
  w.backKey();
  EXPECT_EQ(w.preGameBackKeys, 1);
}

// The back key and DONE close it once, whichever comes first and however close together.
TEST(ExampleSolutionViewer, BackKeyAndDoneTogetherCloseItOnce) {
  const struct {
    const char* order;
    bool backFirst;
    double gap;
  } rows[] = {{"back key, DONE 50 ms later", true, 50},
              {"back key, DONE 150 ms later", true, 150},
              {"DONE, back key 50 ms later", false, 50}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.order);
    ViewerWorld w;
    w.open(w.example("01J_TUTORIAL_1", "10GROUP_FIRST_STEPS", "02Yellow", true));
    const Point done{w.layout.LOCAL_PLAY_X_CENTER, w.layout.LOCAL_PLAY_Y_CENTER};
    if (row.backFirst) {
      w.backKey();
      w.wait(row.gap);
      w.tap(done);
    } else {
      w.tap(done);
      w.wait(row.gap);
      w.backKey();
    }
    w.wait(500);
    EXPECT_EQ(w.closed, 1);
    EXPECT_FALSE(w.engine.scenes().overlay());
    // The key released while the viewer stood was the viewer's; the pre-game screen has its
    // own back.
    EXPECT_EQ(w.preGameBackKeys, 0);
    w.backKey();
    EXPECT_EQ(w.preGameBackKeys, 1);
  }
}

// Its blue cover reaches over the letter-box bands of a tall or wide window, as the game
// screen's does, and follows the window when it is resized.
TEST(ExampleSolutionViewer, TheBlueCoverSpansTheWindowOfAnyShape) {
  ViewerWorld w;
  const Rgba blue = rgba(constants::COLORS.BACK_BLUE);
  auto cover = [&]() -> Rect* {
    for (std::size_t i = 0; i < w.view().numChildren(); ++i) {
      auto* r = dynamic_cast<Rect*>(&w.view().child(i));
      if (r != nullptr && r->fill == blue) return r;
    }
    return nullptr;
  };
  w.host.headless->events.resize(320, 900);  // tall: opened here
  w.wait(40);
  w.open(w.example("01J_TUTORIAL_1", "10GROUP_FIRST_STEPS", "02Yellow", true));
  for (const auto& [width, height] : {std::pair{320, 900}, {1000, 426}, {600, 600}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    w.host.headless->events.resize(width, height);
    w.wait(40);
    const ContentMapping& screen = w.engine.mapping();
    ASSERT_NE(cover(), nullptr);
    EXPECT_GE(cover()->width, screen.windowWidth / screen.scale);
    EXPECT_GE(cover()->height, screen.windowHeight / screen.scale);
  }
}

}  // namespace
}  // namespace vt
