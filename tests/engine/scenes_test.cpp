/*
 * Checks the SceneManager: the order and timing of scene events, fades, overlays, touch blocking
 * and the life of hidden scenes. The fixture registers a factory for each name, and the scenes
 * made by them write what they hear, with the engine's time, into one shared log. Tests ask for a
 * change, advance the engine's clock by hand and compare the log. It is cleared after the setup
 * steps so that expected lists start at the change under test.
 */
#include "engine/scenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fatal.h"
#include "headless_engine.h"

namespace vt {
namespace {

// Writes every event it hears, with the time, into a shared log.
class LoggingScene : public Scene {
 public:
  LoggingScene(std::string name, std::vector<std::string>& log, const Engine& engine)
      : name_(std::move(name)), log_(log), engine_(engine) {}
  void create(SceneEvent& e) override {
    note("create");
    // The pointer form of any_cast gives null when there are no params or they hold another type,
    // so no line is logged then.
    if (const auto* text = std::any_cast<std::string>(&e.params)) note("params " + *text);
    Rect& button = e.view.add<Rect>(40, 40);
    button.x = 160;
    button.y = 200;
    // Every logging scene puts its button at the same place, so a tap at 160, 200 tells which
    // scene received it.
    button.onTap([this](const TapEvent&) {
      note("tap");
      return true;
    });
  }
  void show(SceneEvent& e) override {
    note(e.phase == ScenePhase::Will ? "show will" : "show did");
  }
  void hide(SceneEvent& e) override {
    note(e.phase == ScenePhase::Will ? "hide will" : "hide did");
  }
  void destroy(SceneEvent&) override { note("destroy"); }

 private:
  void note(const std::string& what) {
    // Gives entries such as "100 menu hide did"; the cast drops any fraction of a millisecond.
    log_.push_back(std::to_string(static_cast<int>(engine_.nowMs())) + " " + name_ + " " + what);
  }
  std::string name_;
  std::vector<std::string>& log_;
  const Engine& engine_;
};

class ScenesTest : public ::testing::Test {
 protected:
  ScenesTest() {
    for (const char* name : {"menu", "game", "dialog"}) {
      // Captures name by value because the loop variable is gone when the factory runs, which may
      // happen more than once for a name.
      scenes.add(name, [this, name] { return std::make_unique<LoggingScene>(name, log, engine); });
    }
  }
  void tap(double x, double y) { world.tap(x, y); }

  test::HeadlessEngine world;
  Engine& engine = world.engine;
  SceneManager& scenes = engine.scenes();
  std::vector<std::string> log;
};

TEST_F(ScenesTest, PhasesRunInOrderThroughAFade) {
  scenes.go("menu");
  log.clear();
  scenes.go("game", {.effect = SceneEffect::Fade, .time = 200, .params = std::string("p")});
  // The new scene counts as current as soon as the change begins, not when the fade ends.
  EXPECT_EQ(scenes.current(), "game");
  EXPECT_EQ(scenes.previous(), "menu");
  EXPECT_TRUE(scenes.changing());
  engine.advance(300);
  // A fade of 200 ms spends its first half on the old scene and its second on the new one, so
  // "hide did" comes at 100 and "show did" at 200.
  EXPECT_EQ(log, (std::vector<std::string>{"0 game create", "0 game params p", "0 menu hide will",
                                           "0 game show will", "100 menu hide did",
                                           "200 game show did"}));
  EXPECT_FALSE(scenes.changing());
  // The old scene is hidden but kept, so its view can still be asked for.
  EXPECT_FALSE(scenes.view("menu")->visible);
  EXPECT_EQ(scenes.view("game")->alpha, 1);
}

TEST_F(ScenesTest, TouchesWaitWhileTheSceneChanges) {
  scenes.go("menu");
  scenes.go("game", {.effect = SceneEffect::Fade, .time = 200});
  log.clear();
  tap(160, 200);
  EXPECT_TRUE(log.empty());
  engine.advance(200);
  tap(160, 200);
  EXPECT_EQ(log.back(), "200 game tap");
}

TEST_F(ScenesTest, GoingDuringAChangeWaitsForItAndGoingToTheCurrentSceneDoesNothing) {
  scenes.go("menu");
  scenes.go("game", {.effect = SceneEffect::Fade, .time = 100});
  // Arrives in the middle of the fade to "game" and is carried out when that fade ends at 100 ms.
  scenes.go("menu");
  engine.advance(100);
  EXPECT_EQ(scenes.current(), "menu");
  log.clear();
  scenes.go("menu");
  EXPECT_TRUE(log.empty());
}

TEST_F(ScenesTest, AModalOverlayKeepsTouchesFromTheSceneBelowButNotFromTheStage) {
  scenes.go("menu");
  Rect& stageButton = engine.stage().add<Rect>(20, 20);
  stageButton.x = 10;
  stageButton.y = 10;
  int stageTaps = 0;
  // Counts the tap and returns true in one expression, since the count is above zero by then.
  stageButton.onTap([&](const TapEvent&) { return ++stageTaps > 0; });

  scenes.showOverlay("dialog", {.modal = true});
  // The overlay's button lies over the scene's; move it away to uncover the scene's.
  scenes.view("dialog")->child(0).x = 300;
  log.clear();
  // Falls on the menu's button with nothing of the dialog's over it; the modal overlay still has
  // to hold it back.
  tap(160, 200);
  EXPECT_TRUE(log.empty());
  tap(300, 200);
  EXPECT_EQ(log, (std::vector<std::string>{"0 dialog tap"}));
  tap(10, 10);
  EXPECT_EQ(stageTaps, 1);

  scenes.hideOverlay();
  tap(160, 200);
  EXPECT_EQ(log.back(), "0 menu tap");
}

TEST_F(ScenesTest, OverlayFadesInAndOutAndIsDestroyedAfterHiding) {
  scenes.go("menu");
  log.clear();
  scenes.showOverlay("dialog",
                     {.effect = SceneEffect::Fade, .time = 100, .params = std::string("x")});
  EXPECT_EQ(scenes.view("dialog")->alpha, 0);
  engine.advance(100);
  scenes.hideOverlay(SceneEffect::Fade, 100);
  engine.advance(100);
  EXPECT_EQ(scenes.overlay(), std::nullopt);
  // Destruction is not part of the fade itself; the extra millisecond gives a postponed destroy
  // the chance to run.
  engine.advance(1);
  EXPECT_EQ(log,
            (std::vector<std::string>{"0 dialog create", "0 dialog params x", "0 dialog show will",
                                      "100 dialog show did", "100 dialog hide will",
                                      "200 dialog hide did", "200 dialog destroy"}));
}

TEST_F(ScenesTest, ShowingAnOverlayEndsTheOneStillFadingOut) {
  scenes.go("menu");
  scenes.showOverlay("dialog");
  scenes.hideOverlay(SceneEffect::Fade, 100);
  engine.advance(50);
  log.clear();
  scenes.showOverlay("game");
  // Runs past 100 ms, when the old fade would have ended, to show that "dialog hide did" is not
  // sent a second time.
  engine.advance(200);
  EXPECT_EQ(log,
            (std::vector<std::string>{"50 dialog hide did", "50 game create", "50 game show will",
                                      "50 game show did", "50 dialog destroy"}));
  EXPECT_EQ(scenes.overlay(), "game");
}

TEST_F(ScenesTest, AnOverlayMayHideItselfFromItsOwnButton) {
  scenes.go("menu");
  scenes.add("selfClosing", [this] {
    struct SelfClosing : Scene {
      explicit SelfClosing(SceneManager& s) : scenes(s) {}
      void create(SceneEvent& e) override {
        Rect& ok = e.view.add<Rect>(40, 40);
        ok.x = 160;
        ok.y = 200;
        ok.onTap([this](const TapEvent&) {
          scenes.hideOverlay();
          // Writes to the scene after asking for it to be hidden, so hideOverlay() must put off
          // destroying it until this listener has returned.
          closed = true;  // the scene is still alive here
          return true;
        });
      }
      SceneManager& scenes;
      bool closed = false;
    };
    return std::make_unique<SelfClosing>(scenes);
  });
  scenes.showOverlay("selfClosing");
  tap(160, 200);
  EXPECT_EQ(scenes.overlay(), std::nullopt);
  // Lets the postponed destruction happen within the test.
  engine.advance(1);
}

TEST_F(ScenesTest, HiddenScenesAreRemovedOrRecycledAndMadeAgainWhenGoneTo) {
  scenes.go("menu");
  scenes.go("game");
  scenes.lowMemory();  // recycling is off
  EXPECT_TRUE(scenes.exists("menu"));
  scenes.setAutoRecycle(true);
  // With recycling on, this drops the hidden "menu" but leaves the current scene alone.
  scenes.lowMemory();
  EXPECT_FALSE(scenes.exists("menu"));
  EXPECT_TRUE(scenes.exists("game"));
  scenes.remove("game");  // the current scene stays
  EXPECT_TRUE(scenes.exists("game"));
  log.clear();
  scenes.go("menu");
  // The factory stays registered when a scene is dropped, so going back builds it anew and starts
  // with create.
  EXPECT_EQ(log.front(), "0 menu create");
  EXPECT_THROW(scenes.go("nowhere"), FatalError);
}

}  // namespace
}  // namespace vt
