/*
 * Builds the menu scene and keeps its parts in step with the scene events. On create it draws the
 * backdrop, sets the volume, works out the start key and makes the front screen, which the scene
 * owns and the registry's fscreen merely points to. Show and hide start and stop the frame
 * listener that drives the green tiles. Destroy notes the current sub-screen key, which the next
 * create reads back through the start rule.
 */
#include "menus/menuScene.h"

#include <array>

#include "foundation/constants.h"
#include "graphics/mkBack.h"
#include "graphics/popupDialog.h"
#include "menus/factoryReset.h"
#include "menus/menuVolume.h"
#include "menus/popupDialogGA.h"
#include "menus/popupVoice.h"
#include "menus/popupVolume.h"

namespace vt {

namespace {

constexpr int kGreenTileTypes = 4;
// Indexed by the same i that names the type: GreenTiles1 gets -45 and GreenTiles4 gets 45.
constexpr std::array<double, kGreenTileTypes> kTurns{-45, -20, 20, 45};

std::string greenTileType(int i) {
  return "GreenTiles" + std::to_string(i + 1);
}

}  // namespace

// A draw of 90 stays 90, while 180 becomes 0. Of the draws 1 to 359, 89 are multiples of 4, so
// about a quarter of the tiles start unturned.
int greenTileRotation(int draw) {
  return draw % 4 == 0 ? 0 : draw;
}

void addMenuScene(SceneManager& scenes, const MenuContext& menu) {
  // The factory holds a reference to the context, which must therefore outlive the registration
  // and every scene made from it.
  scenes.add(kMenuScene, [&menu] { return std::make_unique<MenuScene>(menu); });
  addPopupVoice(scenes, menu.ui);
  addPopupVolume(scenes, menu.ui);
  addEmptyScene(scenes, menu);
  if (!scenes.has(kPopupDialog)) addPopupDialog(scenes, menu.ui);
  if (!scenes.has(kPopupDialogGA)) addPopupDialogGA(scenes, menu.ui);
}

std::string menuStartKey(const MenuContext& menu) {
  std::string key = "MENU";
  SettingsStore& fbdata = menu.services().fbdata();
  // Just the value "N" enters the rule. With LOGIN_EXISTS "N", a HAVE_BEEN_ASKED of "N" gives
  // FACEBOOK, and another value stores "DECLINED", so the next call skips this block. An existing
  // log-in is renewed silently and the key stays MENU.
  if (fbdata.sRead("LOGGED_IN").toText() == "N") {
    const bool loginExists = fbdata.sRead("LOGIN_EXISTS").toText() != "N";
    const bool asked = fbdata.sRead("HAVE_BEEN_ASKED").toText() != "N";
    if (!loginExists && !asked) {
      key = "FACEBOOK";
    } else if (!loginExists) {
      fbdata.sWrite("LOGGED_IN", "DECLINED");
    } else if (menu.social.silentLogin) {
      menu.social.silentLogin();
    }
  }
  // Comes last so that the remembered sub-screen wins even over FACEBOOK; the writes and the
  // log-in above have happened by then.
  if (menu.services().globals.fscreenUnloaded) key = *menu.services().globals.fscreenUnloaded;
  return key;
}

AppLinkRouting menuLinkRouting(SceneManager& scenes, Globals& globals) {
  return {
      .inMenuScene = [&scenes] { return scenes.current() == kMenuScene; },
      .goToMenu =
          [&scenes](int fadeMs) {
            scenes.go(kMenuScene,
                      {.effect = SceneEffect::Fade, .time = static_cast<double>(fadeMs)});
          },
      .switchSubScreen =
          [&globals](const std::string& key) {
            // Without a front screen the key is dropped, not kept for later.
            if (globals.fscreen != nullptr) globals.fscreen->switchWhenFree(key);
          },
  };
}

MenuScene::~MenuScene() {
  // The frame callback captures this scene, so it must be gone before the scene is.
  stopListening();
  // Cleared only while it still points to this scene's front screen; one set by a newer menu scene
  // stays.
  if (menu_.services().globals.fscreen == front_.get()) menu_.services().globals.fscreen = nullptr;
}

void MenuScene::create(SceneEvent& event) {
  Globals& globals = menu_.services().globals;
  mkBack(menu_.services().engine.mapping(), menu_.services().layout, event.view);
  makeBackground(event.view);
  setDevVol(menu_.services().engine.audio(), storedVolume(menu_.services().settings()),
            constants::MAXVOLUME);

  // Worked out even when a link replaces it below, because the call also updates the
  // social-profile store.
  std::string startKey = menuStartKey(menu_);
  globals.menuCreated = kMenuScene;
  if (globals.vt_appStartUrl && menu_.links != nullptr) {
    // A copy, so the text stays valid even if the registry's value changes while the link is
    // processed.
    const std::string link = *globals.vt_appStartUrl;
    if (std::optional<std::string> key = menu_.links->processUrl(link)) startKey = *key;
  }
  front_ = std::make_unique<FrontScreen>(
      menu_, startKey, std::map<std::string, FrontScreen::Callback>{{"INSTRUCTIONS", [this] {
                                                                       return goInstructions();
                                                                     }}});
  globals.fscreen = front_.get();
}

void MenuScene::makeBackground(Group& view) {
  ParticleKit* kit = menu_.particles();
  if (kit == nullptr) return;
  const Scaling& l = menu_.services().layout;
  const ContentMapping& screen = menu_.services().engine.mapping();
  // The screen's left and top edges in content units: an offset of 30 at scale 2 gives -15.
  const double ox = -screen.offsetX / screen.scale;
  const double oy = -screen.offsetY / screen.scale;
  // A tenth of the content height below the screen's bottom edge, so new tiles appear out of
  // sight.
  const double emitterY = l.LOCAL_HEIGHT - oy + 0.1 * l.LOCAL_HEIGHT;
  const std::string firstPicture = menu_.services()
                                       .files.pathFor("images/G_A.png", Base::resource)
                                       .value_or("images/G_A.png")
                                       .string();
  for (int i = 0; i < kGreenTileTypes; ++i) {
    ParticleType type;
    type.picture = firstPicture;
    type.width = l.LOCAL_TILE_W;
    type.height = l.LOCAL_TILE_H;
    type.speed = 20;
    type.speedVariation = 20;
    type.removeOffScreen = true;
    // Reaches one more margin beyond the screen on the left, right and top, and ends at the
    // emitter's line below. With ox -15 and a width of 320 it runs from -30 to 350. Tiles outside
    // it are removed.
    type.area = Box{2 * ox, 2 * oy, l.LOCAL_WIDTH - 4 * ox, emitterY - 2 * oy};
    type.lifeMs = 60000;
    type.scaleStart = 0.5;
    type.scaleVariation = 0.5;
    type.alphaStart = 0;
    type.fadeInSpeed = 1.5;
    type.shape = EmissionShape::Line;
    type.shapeRadius = l.LOCAL_WIDTH / 2;
    type.rotationChange = kTurns[static_cast<std::size_t>(i)];
    type.blend = BlendMode::Normal;
    kit->defineType(greenTileType(i), type);
  }
  EmitterObject& emitter =
      kit->createEmitter(kGreenTilesEmitter, l.LOCAL_WIDTH / 2, emitterY,
                         {.rotation = 0, .emitAtStart = true, .particlesFollow = true});
  view.insert(emitter);
  // The types must be defined under these names before they are attached here.
  for (int i = 0; i < kGreenTileTypes; ++i) {
    kit->attach(kGreenTilesEmitter, greenTileType(i), 0.3, 99999999, 0);
  }
  listen();
  kit->start(kGreenTilesEmitter);
}

void MenuScene::listen() {
  // Both the backdrop and show call this; the frame_ test keeps a second call from adding a second
  // listener.
  if (menu_.particles() == nullptr || frame_) return;
  frame_ = menu_.services().engine.timers().onFrame([this](double) { onFrame(); });
  menu_.services().globals.GreenTilesEnterFrame = true;
}

void MenuScene::stopListening() {
  if (!frame_) return;
  menu_.services().engine.timers().removeFrameListener(*frame_);
  frame_.reset();
  menu_.services().globals.GreenTilesEnterFrame = false;
}

void MenuScene::onFrame() {
  // Needs no null test, since listen() registers this callback only when the particle kit exists.
  ParticleKit& kit = *menu_.particles();
  Random& random = menu_.services().engine.random();
  for (int i = 0; i < kGreenTileTypes; ++i) {
    ParticleType& type = kit.type(greenTileType(i));
    const char letter = static_cast<char>('A' + random.between(0, 25));
    const std::string name = std::string(constants::IMAGES_DIR) + "G_" + letter + ".png";
    // Changes the type, not a tile, and must come before the update below so that tiles emitted in
    // this frame take the new letter. An offset of 0 gives G_A.png and 25 gives G_Z.png; a picture
    // that is not found keeps its plain name.
    type.picture = menu_.services().files.pathFor(name, Base::resource).value_or(name).string();
    type.rotationStart = greenTileRotation(random.upTo(359));
  }
  kit.update();
}

void MenuScene::show(SceneEvent& event) {
  // The event comes in more than one phase; acting on Will alone runs the steps once, before the
  // scene appears.
  if (event.phase != ScenePhase::Will) return;
  listen();
  if (front_) front_->fadein();
  if (menu_.particles() != nullptr) menu_.particles()->wake();
}

void MenuScene::hide(SceneEvent& event) {
  if (event.phase != ScenePhase::Will) return;
  // The sub-screens lie above every scene: whatever took the menu's place (a page opened on the
  // same fade as a way back to the menu, say), they go with the menu. Those that left by the
  // usual way are out already.
  if (front_) front_->fadeout();
  if (menu_.particles() != nullptr) menu_.particles()->freeze();
  stopListening();
}

void MenuScene::destroy(SceneEvent&) {
  // Stops the updates before the emitter they work on is removed.
  stopListening();
  if (ParticleKit* kit = menu_.particles()) {
    kit->stop(kGreenTilesEmitter);
    kit->remove(kGreenTilesEmitter);
    kit->cleanUp();
  }
  Globals& globals = menu_.services().globals;
  if (front_) {
    // Read while the front screen still exists; menuStartKey returns this key when the scene is
    // made again.
    globals.fscreenUnloaded = front_->getCurrentKey();
    front_->off();
    front_->destroy();
  }
  front_.reset();
  globals.fscreen = nullptr;
}

bool MenuScene::goInstructions() {
  if (front_) front_->fadeout();
  menu_.instructions().openInstructions(kMenuScene);
  return true;
}

}  // namespace vt
