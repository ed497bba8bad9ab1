// Event-log records name journeys, levels and games as the catalogue shows them.

#include "model/eventNames.h"

#include <gtest/gtest.h>

#include "foundation/engineScheduler.h"
#include "foundation/httpEventLog.h"
#include "gameFiles.h"
#include "support/fake_http_client.h"

namespace vt {
namespace {

// Writes a one-game catalogue into a temporary folder, logs a completed game through it, and
// compares the whole URL of the last request, which pins both the names chosen and their encoding.
TEST(EventNames, RecordsCarryTheCatalogueDisplayNames) {
  test::TempFolder resources;
  test::TempFolder documents;
  DebugLog log{[] { return 0.0; }};
  Files files{resources.path(), documents.path(), log};
  test::GameFixture game;
  game.key = "2PTutorial";
  game.main["name"] = "Tom's first game";
  test::writeCatalogue(resources,
                       {{"01J_TUTORIAL_1", {{"10GROUP_NURSERY_TUTORIAL", {game}, ""}}, "", ""}});
  const StaticLevelGameData catalogue(files, log);

  Globals globals;
  FakeHttpClient http;
  ManualScheduler scheduler;
  HttpEventLog events(http, scheduler, globals, log, "http://e", "d", eventNames(catalogue));
  events.gaCompleteGame("01J_TUTORIAL_1", "10GROUP_NURSERY_TUTORIAL", "2PTutorial", false, 90);
  // Journey and level appear without their key prefixes (01J_ and 10GROUP_), and the game under
  // its main file's name. In these values an underscore becomes %5F, an apostrophe %27 and a space
  // a plus.
  EXPECT_EQ(http.requests().back().url,
            "http://e/vt_log.php?DEVICEID=d&ACTION=A%5FGAME&NAME=X&EMAIL=X&JOURNEY=TUTORIAL%5F1"
            "&LEVEL=NURSERY%5FTUTORIAL&GAME=Tom%27s+first+game&GS=COMP&SCORE=90");
}

}  // namespace
}  // namespace vt
