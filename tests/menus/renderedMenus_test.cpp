// Every menu screen drawn offscreen by the SDL backend and saved as PNG for review (in the
// system's temporary folder, vt_review/menus/); a pixel of each is checked so that a broken
// frame fails.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_platform.h"
#include "menuWorld.h"
#include "menus/factoryReset.h"
#include "menus/popupVoice.h"
#include "menus/popupVolume.h"
#include "menus/subSceneList.h"
#include "model/dataGame.h"

namespace vt {
namespace {

struct SdlHost {
  static sdl::SdlPlatformOptions options() {
    sdl::SdlPlatformOptions o;
    o.width = 640;
    o.height = 852;
    o.offscreen = true;
    return o;
  }
  sdl::SdlPlatform host{options()};
  Engine engine{host.platform()};
};

using RenderedMenus = test::BasicMenuWorld<SdlHost>;

class RenderedMenusTest : public ::testing::Test {
 protected:
  RenderedMenusTest() {
    w.globals.fbdata->sWrite("LOGGED_IN", "DECLINED");
    w.openMenu();
    w.engine.advance(6000);  // let the green tiles rise
  }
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
    EXPECT_TRUE(sdl::savePng(*shot, (folder / (name + ".png")).string()));
    sdl::SurfacePtr argb(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const auto* pixels = static_cast<const Uint32*>(argb->pixels);
    const Uint32 first = pixels[0];
    for (int i = 0; i < argb->h * argb->pitch / 4; i += 97) {
      if (pixels[i] != first) return true;
    }
    return false;
  }
  RenderedMenus w;
};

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
  w.engine.scenes().hideOverlay();
  w.front().fadein();
  w.engine.advance(300);
  DataGame saved =
      w.catalogue.getJourneyLevelGameData(test::kMeadow, test::kDaisy, "04Meadow").game;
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
  EXPECT_TRUE(save("11_facebook_placeholder"));
  show("RECOMMEND");
  EXPECT_TRUE(save("12_peeks_placeholder"));
  totalWipe(w.menu);
  w.engine.advance(100);
  EXPECT_TRUE(save("13_restart_app"));
}

}  // namespace
}  // namespace vt
