// Settings: the volume and voice dialogs with SAVE, CANCEL and the back key, and the factory
// reset with NO and YES and what the next start finds.

#include <gtest/gtest.h>

#include "menuWorld.h"
#include "menus/factoryReset.h"
#include "model/dataGame.h"

namespace vt {
namespace {

using test::MenuWorld;

// Each test begins on SETTINGS in a world of its own. The helpers tap and then advance the
// engine's clock in milliseconds, since dialogs and button actions take effect after a delay.
class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() { start(); }
  void start() {
    // Stored before the menu opens: with no answer kept, the first screen is FACEBOOK, as the
    // factory reset test finds at its next start.
    w->globals.fbdata->sWrite("LOGGED_IN", "DECLINED");
    w->openMenu();
    w->front().switchTo("SETTINGS");
    w->engine.advance(250);
  }
  void open(const char* entry) {
    w->tap(entry, "SETTINGS");
    w->engine.advance(250);
  }
  // A tap, and time for its action and for the button to take the next tap.
  void press(const char* button, double wait = 350) {
    w->tap(button);
    w->engine.advance(wait);
  }
  // The engine's scale runs from 0 to 1 while the setting counts steps from 0 to 9, so a stored 5
  // is heard as 5/9.
  double volume() const { return w->world.host.audio.masterVolume(); }
  double stored(const char* key) const { return w->globals.settings->sRead(key).number(); }
  std::string storedText(const char* key) const { return w->globals.settings->sRead(key).toText(); }
  // The named object must exist, because the result of find is dereferenced directly.
  bool visible(const std::string& name) const { return w->find(name)->visible; }

  // Held by pointer so that a test can destroy the whole world midway and build a second one. The
  // initialiser runs before the constructor's body, so start() can already use it.
  std::unique_ptr<MenuWorld> w = std::make_unique<MenuWorld>();
};

TEST_F(SettingsTest, VolumeSaveStoresAndCancelBringsBackTheStoredVolume) {
  EXPECT_NEAR(volume(), 5.0 / 9, 1e-9);  // set from settings when the menu was made
  open("VOLUME");
  ASSERT_EQ(w->engine.scenes().overlay(), "popupVolume");
  EXPECT_EQ(w->group("SETTINGS").alpha, 0);
  press("+");
  press("+");
  EXPECT_NEAR(volume(), 7.0 / 9, 1e-9);  // heard at once
  // The store still holds the old step: "+" changes what is heard, and SAVE is what writes 7.
  EXPECT_EQ(stored("VOLUME"), 5);
  press("SAVE", 250);
  EXPECT_EQ(stored("VOLUME"), 7);
  EXPECT_EQ(w->engine.scenes().overlay(), std::nullopt);
  EXPECT_EQ(w->group("SETTINGS").alpha, 1);

  open("VOLUME");
  // Two steps down from the saved 7 are heard as 5/9, which CANCEL must undo without touching the
  // store.
  press("-");
  press("-");
  EXPECT_NEAR(volume(), 5.0 / 9, 1e-9);
  press("CANCEL", 250);
  EXPECT_EQ(stored("VOLUME"), 7);
  EXPECT_NEAR(volume(), 7.0 / 9, 1e-9);  // what plays matches what settings show

  open("VOLUME");
  press("+");
  // The back key acts as CANCEL here: "+" had raised the volume to 8/9, and the stored 7 comes
  // back.
  w->world.backKey();
  w->engine.advance(350);
  EXPECT_EQ(w->engine.scenes().overlay(), std::nullopt);
  EXPECT_EQ(stored("VOLUME"), 7);
  EXPECT_NEAR(volume(), 7.0 / 9, 1e-9);

  // One press of the back key now goes from SETTINGS to the main menu.
  w->world.backKey();
  w->engine.advance(350);
  EXPECT_EQ(w->shown(), "MENU");
}

TEST_F(SettingsTest, VolumeStopsAtItsLimits) {
  for (const int start : {0, 9}) {
    SCOPED_TRACE(start);
    // Written straight to the store, so the engine may still play another volume. That is why the
    // press is compared with the volume just before it, and start / 9 is expected after CANCEL: 0
    // for step 0, 1 for step 9.
    w->globals.settings->sWrite("VOLUME", start);
    open("VOLUME");
    const double before = volume();
    press(start == 0 ? "-" : "+");
    EXPECT_EQ(dynamic_cast<BitmapText&>(*w->find("value")).text(), std::to_string(start));
    EXPECT_EQ(volume(), before);  // untouched: no change was made
    press("CANCEL", 250);
    EXPECT_NEAR(volume(), start / 9.0, 1e-9);
  }
}

TEST_F(SettingsTest, VoiceDialogMarksTheStoredChoiceAndOnlySaveKeepsANewOne) {
  struct Mark {
    SettingValue stored;
    const char* marked;
  };
  // A number or an unknown letter counts as "O", so some choice is marked whatever the store
  // holds.
  const Mark marks[] = {{"O", "O"}, {0, "O"}, {"X", "O"}, {"F", "F"}, {"M", "M"}};
  for (const Mark& m : marks) {
    SCOPED_TRACE(m.stored.toText());
    w->globals.settings->sWrite("VOICE", m.stored);
    open("VOICE");
    // Checking the three marks each round proves that exactly one shows. The std::string makes the
    // comparison one of text, not of pointers.
    for (const char* v : {"F", "M", "O"})
      EXPECT_EQ(visible(std::string("mark ") + v), v == std::string(m.marked));
    press("CANCEL", 250);
  }
  w->globals.settings->sWrite("VOICE", "M");
  open("VOICE");
  press("Female");
  EXPECT_TRUE(visible("mark F"));
  EXPECT_FALSE(visible("mark M"));
  press("CANCEL", 250);
  EXPECT_EQ(storedText("VOICE"), "M");
  open("VOICE");
  press("Messages Off");
  w->world.backKey();
  w->engine.advance(350);
  EXPECT_EQ(storedText("VOICE"), "M");
  open("VOICE");
  press("Messages Off");
  press("SAVE", 250);
  EXPECT_EQ(storedText("VOICE"), "O");
  EXPECT_EQ(w->group("SETTINGS").alpha, 1);
  // Dialogs were closed by CANCEL, by the back key and by SAVE; a single press reaching MENU shows
  // that none of them still holds the back key.
  w->world.backKey();
  w->engine.advance(350);
  EXPECT_EQ(w->shown(), "MENU");
}

class FactoryResetTest : public SettingsTest {
 protected:
  FactoryResetTest() {
    // Neither 3 nor 2 is the default (8 and 5), so a reset can be told from a value left alone.
    w->globals.settings->sWrite("EYES_COUNT", 3);
    w->globals.settings->sWrite("VOLUME", 2);
    w->globals.fbdata->sWriteT(
        {{"LOGGED_IN", "Y"}, {"LOGIN_EXISTS", "Y"}, {"HAVE_BEEN_ASKED", "Y"}});
    w->progress.gameComplete(test::kMeadow, test::kDaisy, "01Daisy", 70);
    DataGame saved =
        w->catalogue.getJourneyLevelGameData(test::kMeadow, test::kDaisy, "02Buttercup").game;
    // The name comes from the progress record, so the file lies where the game would look for it.
    savedFile =
        w->progress.getGameDetails(test::kMeadow, test::kDaisy, "02Buttercup").currentGameFile;
    saved.writeToFile(w->files, savedFile);
    // Two files for opposite checks: the reset must delete the picture and must leave a file that
    // is not the app's own.
    w->documents->write("fbPic.png", "picture");
    w->documents->write("notes.txt", "kept");
  }
  std::string savedFile;
};

TEST_F(FactoryResetTest, NoLeavesEverythingAsItWas) {
  open("FACTORY RESET");
  EXPECT_NE(w->overlayText().find("DELETE EVERYTHING?"), std::string::npos);
  press("NO", 350);
  EXPECT_EQ(w->engine.scenes().overlay(), std::nullopt);
  EXPECT_EQ(w->group("SETTINGS").alpha, 1);
  EXPECT_EQ(stored("EYES_COUNT"), 3);
  EXPECT_TRUE(w->documents->exists(savedFile));
  EXPECT_TRUE(w->documents->exists("fbPic.png"));
  EXPECT_EQ(w->progress.getGameDetails(test::kMeadow, test::kDaisy, "01Daisy").hiscore, 70);
}

TEST_F(FactoryResetTest, YesWipesEverythingClosesTheAppAndTheNextStartIsFresh) {
  int cancelled = 0;
  // The counter is captured by reference; it outlives the menu, which w.reset() destroys further
  // down.
  w->menu.cancelRequests = [&cancelled] { ++cancelled; };
  open("FACTORY RESET");
  press("YES", 100);
  EXPECT_EQ(w->engine.scenes().current(), kEmptyScene);
  EXPECT_EQ(w->engine.scenes().overlay(), std::nullopt);
  EXPECT_FALSE(w->engine.scenes().exists(kMenuScene));  // with its timers and front screen
  EXPECT_EQ(w->globals.fscreen, nullptr);
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(w->documents->exists(savedFile));
  EXPECT_FALSE(w->documents->exists("fbPic.png"));
  EXPECT_TRUE(w->documents->exists("notes.txt"));
  EXPECT_FALSE(w->documents->exists("02J_MEADOW_WALKS_games.json"));
  EXPECT_EQ(stored("EYES_COUNT"), 8);

  // Input is swallowed from now on.
  w->world.tap(160, 200);
  w->world.backKey();
  // With the 100 ms after YES this makes 2900 ms without an exit; 200 ms more crosses the moment
  // of closing, so it lies between 2900 and 3100 ms.
  w->engine.advance(2800);
  EXPECT_FALSE(w->engine.system().exitStatus().has_value());
  w->engine.advance(200);
  EXPECT_EQ(w->engine.system().exitStatus(), 0) << "a requested close, not a failure";
  EXPECT_EQ(w->engine.scenes().current(), kEmptyScene);

  // The next start in the same documents folder.
  std::shared_ptr<test::TempFolder> documents = w->documents;
  // The shared pointer copied above keeps the temporary folder from being deleted with the first
  // world. That world must be gone before the second one opens the same files.
  w.reset();
  MenuWorld next(documents);
  next.openMenu();
  // The stored login answer was wiped too, so the question comes up again.
  EXPECT_EQ(next.shown(), "FACEBOOK");
  EXPECT_EQ(next.globals.settings->sRead("EYES_COUNT").number(), 8);
  EXPECT_EQ(next.globals.settings->sRead("VOLUME").number(), 5);
  EXPECT_EQ(next.progress.getGameDetails(test::kMeadow, test::kDaisy, "01Daisy").gstatus, "NONE");
  EXPECT_EQ(next.progress.getJourneyDetails(test::kMeadow).gstatus, "NONE");
}

}  // namespace
}  // namespace vt
