#pragma once
// The whole menu on the headless engine over the shipped catalogue and a temporary documents
// folder: the three stores, the progress store, a recording event log, a particle kit with a
// stand-in "Flash", a stand-in scene "game", key events into the one back-key listener, and
// finders for the display tree.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bitmap_text.h"
#include "engine/headless_engine.h"
#include "engine/particle_kit.h"
#include "foundation/appLinks.h"
#include "foundation/backKey.h"
#include "foundation/engineScheduler.h"
#include "menus/instructionBrowser.h"
#include "menus/menuContext.h"
#include "menus/menuScene.h"
#include "model/appLinkTargets.h"
#include "model/dynamicLevelGameData.h"
#include "model/staticLevelGameData.h"
#include "support/contentWidgets.h"
#include "support/recordingEventLog.h"
#include "support/tempFolder.h"

namespace vt::test {

struct GameStandIn : Scene {
  int shows = 0;
  std::any params;
  void show(SceneEvent& event) override {
    if (event.phase != ScenePhase::Did) return;
    ++shows;
    params = event.params;
  }
};

// The documents folder and the host that holds the engine, made before the widget kit on them.
template <class Host>
struct MenuHost {
  explicit MenuHost(std::shared_ptr<TempFolder> docs) : documents(std::move(docs)) {}

  std::shared_ptr<TempFolder> documents;
  Host world;
  Engine& engine = world.engine;
};

// Everything the menus need, made over one documents folder (a fresh one unless given), on a
// host that holds the engine (the headless one, or the SDL one for pictures).
template <class Host>
struct BasicMenuWorld : MenuHost<Host>, ContentWidgets {
  using MenuHost<Host>::documents;
  using MenuHost<Host>::world;
  using MenuHost<Host>::engine;

  explicit BasicMenuWorld(std::shared_ptr<TempFolder> docs = std::make_shared<TempFolder>(),
                          const std::filesystem::path& resources = VT_SOURCE_RESOURCES)
      : MenuHost<Host>(std::move(docs)),
        ContentWidgets(engine, documents->path(), DebugLog{[] { return 0.0; }, false}, resources) {
    globals.Sounds["button"] = *engine.audio().load("nav_sounds/button.mp3");
    globals.settings.emplace(files, log, "settings.txt", settingsDefaults(), clock());
    globals.fbdata.emplace(files, log, "fbdata.txt", fbdataDefaults(), clock());
    globals.fbinvites.emplace(files, log, "fbinvites.txt", fbinvitesDefaults(), clock());
    ParticleType flash;
    flash.picture = std::string(VT_SOURCE_RESOURCES) + "/images/flare.png";
    flash.lifeMs = 500;
    kit.defineType("Flash", flash);
    globals.static_ = borrowed(catalogue);
    globals.dynamic = borrowed(progress);
    globals.instructions = borrowed(instructions);
    globals.Particles = borrowed(kit);
    engine.input().addKeyListener([this](const KeyEvent& e) {
      return dispatchKey(globals, {e.keyName, e.phase == KeyPhase::Up ? "up" : "down"});
    });
    engine.wallClock().setSource([this] { return wallSeconds; });
    addMenuScene(engine.scenes(), menu);
    engine.scenes().add("game", [this] {
      auto scene = std::make_unique<GameStandIn>();
      game = scene.get();
      return scene;
    });
  }

  // The scenes hold references into this world: the menu goes before the world does.
  ~BasicMenuWorld() {
    SceneManager& scenes = engine.scenes();
    scenes.add("end", [] { return std::make_unique<Scene>(); });
    if (scenes.overlay()) scenes.hideOverlay();
    scenes.go("end");
    scenes.remove(kMenuScene);
    engine.advance(1);
  }

  SettingsStore::SecondsClock clock() {
    return [this] { return wallSeconds; };
  }

  // Goes to the menu scene and lets every fade end.
  void openMenu() {
    engine.scenes().go(kMenuScene);
    engine.advance(150);
  }
  // Makes a game the current one and switches to its pre-game screen, letting the slide end.
  void openGame(const std::string& journey, const std::string& level, const std::string& game) {
    globals.currentJourney = journey;
    globals.currentLevel = level;
    globals.currentGame = game;
    front().switchTo("SINGLEGAME");
    engine.advance(250);
  }
  FrontScreen& front() const { return *dynamic_cast<FrontScreen*>(globals.fscreen); }
  // The key shown, once nothing is fading.
  std::string shown() const { return front().getCurrentKey(); }
  Group& group(const std::string& key) const { return *front().subScreen(key).getGroup(); }

  // Taps the middle of the first object of this name shown on the stage or in the overlay.
  void tap(const std::string& name, std::optional<std::string> inKey = std::nullopt) {
    DisplayObject* object = find(name, inKey);
    ASSERT_NE(object, nullptr) << "nothing named " << name;
    const std::optional<Box> box = object->contentBounds();
    ASSERT_TRUE(box.has_value());
    world.tap(box->x + box->width / 2, box->y + box->height / 2);
  }
  // The first object of this name: in the given sub-screen, else the overlay, else the stage.
  DisplayObject* find(const std::string& name,
                      std::optional<std::string> inKey = std::nullopt) const {
    if (inKey) return findIn(group(*inKey), name);
    if (std::optional<std::string> overlay = engine.scenes().overlay()) {
      if (DisplayObject* found = findIn(*engine.scenes().view(*overlay), name)) return found;
    }
    return findIn(engine.stage(), name);
  }
  static DisplayObject* findIn(Group& group, const std::string& name) {
    for (std::size_t i = 0; i < group.numChildren(); ++i) {
      DisplayObject& child = group.child(i);
      if (child.name == name) return &child;
      if (auto* inner = dynamic_cast<Group*>(&child)) {
        if (DisplayObject* found = findIn(*inner, name)) return found;
      }
    }
    return nullptr;
  }
  // Every text under a group, in tree order.
  static std::vector<std::string> texts(const Group& group) {
    std::vector<std::string> found;
    collect(group, found);
    return found;
  }
  static void collect(const Group& group, std::vector<std::string>& found) {
    for (std::size_t i = 0; i < group.numChildren(); ++i) {
      const DisplayObject& child = group.child(i);
      if (const auto* text = dynamic_cast<const BitmapText*>(&child)) found.push_back(text->text());
      if (const auto* inner = dynamic_cast<const Group*>(&child)) collect(*inner, found);
    }
  }
  std::string overlayText() const {
    std::optional<std::string> overlay = engine.scenes().overlay();
    if (!overlay) return "";
    std::string all;
    for (const std::string& t : texts(*engine.scenes().view(*overlay))) all += t + "|";
    return all;
  }

  std::int64_t wallSeconds = 1'800'000'000;
  StaticLevelGameData catalogue{files, log};
  DynamicLevelGameData progress{files, log, catalogue, events, scheduler};
  InstructionBrowser instructions{ui};
  ParticleKit kit{engine};
  AppLinks links{globals, appLinkTargets(catalogue, progress),
                 menuLinkRouting(engine.scenes(), globals), scheduler, log};
  MenuContext menu{.ui = ui, .links = &links};
  GameStandIn* game = nullptr;
};

using MenuWorld = BasicMenuWorld<HeadlessEngine>;

inline constexpr const char* kMeadow = "02J_MEADOW_WALKS";
inline constexpr const char* kDaisy = "10GROUP_DAISY_CHAIN";
inline constexpr const char* kTutorial = "01J_TUTORIAL_1";
inline constexpr const char* kFirstSteps = "10GROUP_FIRST_STEPS";

}  // namespace vt::test
