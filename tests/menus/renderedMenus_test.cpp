// Every menu screen drawn offscreen by the SDL backend and saved as PNG for review (in the
// system's temporary folder, vt_review/menus/); a pixel of each is checked so that a broken
// frame fails.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_platform.h"
#include "menuWorld.h"
#include "menus/factoryReset.h"
#include "menus/peekRule.h"
#include "menus/popupDialogGA.h"
#include "menus/popupVoice.h"
#include "menus/popupVolume.h"
#include "menus/preGamePeeks.h"
#include "menus/subSceneList.h"
#include "model/dataGame.h"

namespace vt {
namespace {

// The platform and engine half of a menu world, with the window size fixed by the template
// arguments so that BasicMenuWorld can build it with no constructor arguments. The fixture below
// reaches it as `w.world`.
template <int Width, int Height>
struct SdlHost {
  // Static because it runs in the initializer of `host`, before the rest of the object exists.
  static sdl::SdlPlatformOptions options() {
    sdl::SdlPlatformOptions o;
    o.width = Width;
    o.height = Height;
    o.offscreen = true;
    return o;
  }
  // Must stay declared ahead of `engine`: members are built in this order and destroyed in
  // reverse, and the engine is built from this host's platform.
  sdl::SdlPlatform host{options()};
  Engine engine{host.platform()};
};

using RenderedMenus = test::BasicMenuWorld<SdlHost<640, 852>>;
// A tall phone: the content area letter-boxed with bands above and below.
using TallRenderedMenus = test::BasicMenuWorld<SdlHost<640, 1136>>;

// One fixture body for both window sizes; the aliases after it pick the world.
template <class World>
class RenderedMenusBase : public ::testing::Test {
 protected:
  // The declined log-in is written before the menu opens, because the opening screen is chosen
  // from `fbdata`.
  RenderedMenusBase() {
    w.globals.fbdata->sWrite("LOGGED_IN", "DECLINED");
    w.openMenu();
    w.engine.advance(6000);  // let the green tiles rise
  }
  // The globals are set before the switch, so the incoming screen finds the game it is to show.
  // Left-out arguments put the focus back on 01Daisy: a plain show("GAMES") after a tutorial
  // screen returns to kMeadow and kDaisy. The second of engine time lets the fades end before a
  // frame is saved.
  void show(const std::string& key, const std::string& journey = test::kMeadow,
            const std::string& level = test::kDaisy, const std::string& game = "01Daisy") {
    w.globals.currentJourney = journey;
    w.globals.currentLevel = level;
    w.globals.currentGame = game;
    w.front().switchTo(key);
    w.engine.advance(1000);
  }
  // Saves the frame; false when it is one flat colour.
  bool save(const std::string& name) {
    w.engine.render();
    sdl::SurfacePtr shot = w.world.host.capture();
    const auto folder = std::filesystem::temp_directory_path() / "vt_review" / "menus";
    std::filesystem::create_directories(folder);
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(sdl::savePng(*shot, (folder / (name + ".png")).string()));
    // With 32 bits a pixel the frame can be read as an array of Uint32, whatever format the
    // capture had.
    sdl::SurfacePtr argb(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const auto* pixels = static_cast<const Uint32*>(argb->pixels);
    const Uint32 first = pixels[0];
    // Samples every 97th pixel. In rows of 640 the columns shift from row to row: 0, 97 ... 582 in
    // the first, then 679 - 640 = 39 in the second. A difference that falls between samples goes
    // unnoticed.
    for (int i = 0; i < argb->h * argb->pitch / 4; i += 97) {
      if (pixels[i] != first) return true;
    }
    return false;
  }
  World w;
};

using RenderedMenusTest = RenderedMenusBase<RenderedMenus>;
using TallRenderedMenusTest = RenderedMenusBase<TallRenderedMenus>;

// The steps share one player's progress, which grows from picture to picture, so moving a step
// changes what the later ones show.
TEST_F(RenderedMenusTest, EveryScreen) {
  EXPECT_TRUE(save("01_main_menu"));
  w.progress.gameComplete(test::kTutorial, test::kFirstSteps, "01Start", 59);
  show("JOURNEYS");
  EXPECT_TRUE(save("02_journeys"));
  w.progress.setLevelDetails(test::kMeadow, test::kDaisy, "COMP");
  show("LEVELS");
  EXPECT_TRUE(save("03_levels"));
  show("LEVELS", "03J_HARBOUR_LIGHTS");
  dynamic_cast<SubSceneList&>(w.front().subScreen("LEVELS")).scrollView()->scrollToY(400, 0);
  w.engine.advance(100);
  EXPECT_TRUE(save("03b_levels_locked"));
  // Gives three games of the level different records, so the GAMES picture shows them side by
  // side.
  w.progress.gameComplete(test::kMeadow, test::kDaisy, "01Daisy", 62);
  w.progress.setGameDetails(test::kMeadow, test::kDaisy, "02Buttercup", 40, "COMP");
  w.progress.inGame(test::kMeadow, test::kDaisy, "03Clover", true);
  show("GAMES");
  EXPECT_TRUE(save("04_games"));
  show("SINGLEGAME");
  EXPECT_TRUE(save("05_singlegame_plain"));
  show("SINGLEGAME", test::kTutorial, test::kFirstSteps, "01Start");
  EXPECT_TRUE(save("06_singlegame_tutorial"));
  w.front()
      .subScreen("SINGLEGAME")
      .openDialog(
          {.text =
               w.catalogue.getJourneyLevelGameData(test::kTutorial, test::kFirstSteps, "01Start")
                   .tutorial.value_or(""),
           .image = "tutorial",
           .okFunc = [] {}});
  w.engine.advance(300);
  EXPECT_TRUE(save("06b_tutorial_text"));
  // The dialog's okFunc is empty, so the test closes it by hand: hide the overlay, then fade the
  // sub-screen back in. The other dialogs here are closed the same way.
  w.engine.scenes().hideOverlay();
  w.front().fadein();
  w.engine.advance(300);
  DataGame saved =
      w.catalogue.getJourneyLevelGameData(test::kMeadow, test::kDaisy, "04Meadow").game;
  // The saved board goes to the path named in the game's own progress record, before the game is
  // marked as being played and its screen is shown.
  saved.writeToFile(
      w.files, w.progress.getGameDetails(test::kMeadow, test::kDaisy, "04Meadow").currentGameFile);
  w.progress.inGame(test::kMeadow, test::kDaisy, "04Meadow", true);
  show("SINGLEGAME", test::kMeadow, test::kDaisy, "04Meadow");
  EXPECT_TRUE(save("07_singlegame_saved"));
  show("SINGLEGAME", test::kMeadow, test::kDaisy, "06Bluebell");
  EXPECT_TRUE(save("07b_singlegame_last"));
  show("SETTINGS");
  EXPECT_TRUE(save("08_settings"));
  w.front().subScreen("SETTINGS").openOverlay(kPopupVolume, VolumeParams{});
  w.engine.advance(300);
  EXPECT_TRUE(save("09_volume"));
  w.engine.scenes().hideOverlay();
  w.front().fadein();
  w.engine.advance(300);
  w.front().subScreen("SETTINGS").openOverlay(kPopupVoice, VoiceParams{});
  w.engine.advance(300);
  EXPECT_TRUE(save("10_voice"));
  w.engine.scenes().hideOverlay();
  w.front().fadein();
  w.engine.advance(300);
  show("FACEBOOK");
  EXPECT_TRUE(save("11_facebook_logged_out"));
  show("RECOMMEND");
  EXPECT_TRUE(save("12_peeks"));
  // Comes last because the reset removes the menu scene, after which show() has no front screen to
  // switch.
  totalWipe(w.menu);
  w.engine.advance(100);
  EXPECT_TRUE(save("13_restart_app"));
}

// A stand-in profile picture: a face on a plain ground, 100 x 100.
void writeProfilePicture(const std::filesystem::path& path) {
  sdl::SurfacePtr face(SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888));
  const auto box = [&](int x, int y, int wd, int ht, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Rect rect{x, y, wd, ht};
    SDL_FillRect(face.get(), &rect, SDL_MapRGB(face->format, r, g, b));
  };
  // Painted back to front: ground, face, two eyes, mouth. Each box covers what lies under it.
  box(0, 0, 100, 100, 90, 160, 210);
  box(20, 15, 60, 75, 240, 200, 160);
  box(33, 38, 10, 10, 40, 40, 60);
  box(57, 38, 10, 10, 40, 40, 60);
  box(38, 68, 24, 6, 180, 60, 60);
  ASSERT_TRUE(sdl::savePng(*face, path.string()));
}

TEST_F(RenderedMenusTest, PeeksStatisticsAndTheSocialScreens) {
  show("SINGLEGAME");
  // Filled before the callback runs, as the callback takes no arguments. The last three keys name
  // the game on screen.
  w.globals.serverGameData = nlohmann::json{
      {"cStart", "100"},          {"cComp", "29"},         {"cCompGS", "7"},   {"cCompTotal", "29"},
      {"journey", test::kMeadow}, {"level", test::kDaisy}, {"game", "01Daisy"}};
  ASSERT_TRUE(w.globals.gaManCallback);
  // Called through a copy, so the function stays alive even if the call replaces or clears the
  // global.
  std::function<void()> callback = w.globals.gaManCallback;
  callback();
  w.engine.advance(100);
  EXPECT_TRUE(save("14_singlegame_statistics"));

  SubSceneBase& screen = w.front().subScreen("SINGLEGAME");
  screen.openOverlay(kPopupDialogGA,
                     PopupGAParams{"Out of the 100 Players who attempted this game;",
                                   "29 completed it (29%)", "7 with Gold Star (7%)", [] {}});
  w.engine.advance(300);
  EXPECT_TRUE(save("15_statistics_dialog"));
  w.engine.scenes().hideOverlay();
  w.front().fadein();
  w.engine.advance(300);

  const ExampleData example =
      w.catalogue.getJourneyLevelGameExampleData(test::kMeadow, test::kDaisy, "01Daisy", "sol_5");
  tapExample(screen, w.ui, example, PeekBuild{false, 0, 5});
  w.engine.advance(300);
  EXPECT_TRUE(save("16_peek_question"));
  w.engine.scenes().hideOverlay();
  w.front().fadein();
  w.engine.advance(300);

  show("FACEBOOK");
  EXPECT_TRUE(save("17_facebook_logged_out"));
  // The picture file is in place before `fbdata` says there is one.
  writeProfilePicture(w.documents->path() / "fbPic.png");
  w.globals.fbdata->sWriteT({{"LOGGED_IN", "Y"}, {"NAME", "Ana Lee"}, {"PICTURE", "Y"}});
  // FACEBOOK is already the current screen, so the test leaves it and comes back to show it with
  // the new log-in data.
  show("MENU");
  show("FACEBOOK");
  EXPECT_TRUE(save("18_facebook_logged_in"));
  w.globals.settings->sWrite("EYES_COUNT", 12);
  show("RECOMMEND");
  EXPECT_TRUE(save("19_peeks"));
}

// Content of 320 x 426 at twice its size fills 640 x 852, which leaves 1136 - 852 = 284 pixels of
// height for the bands. The checks only reject a flat frame; whether the lists reach the edges is
// judged from the saved pictures.
TEST_F(TallRenderedMenusTest, ListsReachTheScreenEdges) {
  EXPECT_TRUE(save("20_tall_main_menu"));
  show("JOURNEYS");
  EXPECT_TRUE(save("21_tall_journeys"));
  show("GAMES");
  EXPECT_TRUE(save("22_tall_games"));
  show("SINGLEGAME");
  EXPECT_TRUE(save("23_tall_singlegame"));
}

}  // namespace
}  // namespace vt
