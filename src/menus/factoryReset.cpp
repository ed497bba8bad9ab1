/*
 * Carries out the reset in a fixed order: the closing scene comes up, input is swallowed, the
 * scene shown before is removed and requests are cancelled, and then the data is wiped and the
 * exit timer starts. totalWipe goes to the scene that addEmptyScene registers, so the registration
 * has to come first. The factory and the scene hold the menu context by reference, so the context
 * must outlive both.
 */
#include "menus/factoryReset.h"

#include <filesystem>
#include <system_error>

#include "foundation/backKey.h"
#include "foundation/constants.h"
#include "foundation/textUtils.h"
#include "graphics/_subHeaderWord.h"
#include "graphics/mkBack.h"

namespace vt {

namespace {

class EmptyScene : public Scene {
 public:
  explicit EmptyScene(const MenuContext& menu) : menu_(menu) {}

  void create(SceneEvent& event) override {
    const Scaling& l = menu_.services().layout;
    mkBack(menu_.services().engine.mapping(), l, event.view, Color{0, 0, 0});
    const double y = l.LOCAL_HEIGHT / 3;
    event.view.insert(subHeaderWord(menu_.ui, y, toChar("RESTART")));
    event.view.insert(subHeaderWord(menu_.ui, y + 2 * l.LOCAL_TILE_H, toChar("APP")));
  }

 private:
  const MenuContext& menu_;
};

// Covers the whole stage: every touch and tap from now on lands here and goes no further.
void swallowInput(const MenuContext& menu) {
  tapCover(menu.services().layout, menu.services().engine.stage(), "reset cover");
  setBackKey(menu.services().globals, [](const KeyInput&) { return true; });
}

void removeSavedGames(const MenuContext& menu) {
  std::error_code error;
  std::filesystem::directory_iterator it(menu.services().files.root(Base::documents), error);
  if (error) {
    menu.services().log.vtprint("Cannot list the documents folder: " + error.message(),
                                Channel::top);
    return;
  }
  // The names are collected before the first removal, because deleting entries while a directory
  // iterator runs leaves it unspecified whether it still reports them.
  std::vector<std::string> names;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    // The prefix match is case-sensitive: "CG_7" is removed, "cg_7" stays.
    if (name.starts_with("CG_")) names.push_back(name);
  }
  for (const std::string& name : names) {
    // A failed removal is logged and the loop goes on. A name that is already gone sets no error,
    // while a folder that still holds something does.
    std::filesystem::remove(menu.services().files.root(Base::documents) / name, error);
    if (error)
      menu.services().log.vtprint("Cannot remove " + name + ": " + error.message(), Channel::top);
  }
}

}  // namespace

void addEmptyScene(SceneManager& scenes, const MenuContext& menu) {
  scenes.add(kEmptyScene, [&menu] { return std::make_unique<EmptyScene>(menu); });
}

void totalWipe(const MenuContext& menu) {
  Engine& engine = menu.services().engine;
  SceneManager& scenes = engine.scenes();
  // The RESTART APP screen, at once; going there closes any overlay.
  scenes.go(kEmptyScene);
  swallowInput(menu);
  // The menu scene goes with its front screen, timers and particles.
  if (const std::optional<std::string> previous = scenes.previous()) scenes.remove(*previous);
  if (menu.cancelRequests) menu.cancelRequests();

  if (menu.fb != nullptr) {
    menu.fb->fbLogout();
  } else {
    menu.services().files.deleteFile(constants::FB_PIC_FILE);
  }
  removeSavedGames(menu);
  Globals& globals = menu.services().globals;
  for (std::optional<SettingsStore>* store :
       {&globals.fbdata, &globals.fbinvites, &globals.settings}) {
    // A store that was never filled in is an empty optional and is skipped.
    if (*store) (*store)->clear();
  }
  menu.services().progress().clear();
  // The callback captures only the engine, so it does not depend on the menu context three seconds
  // later.
  engine.timers().after(kRestartExitMs, [&engine] { engine.system().exit(0); });
}

}  // namespace vt
