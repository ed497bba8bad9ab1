// App links against a real catalogue and progress store: an outside key is only ever looked up,
// and any key the two do not both hold leads no deeper.

#include "model/appLinkTargets.h"

#include <gtest/gtest.h>

#include "foundation/appLinks.h"
#include "foundation/engineScheduler.h"
#include "gameFiles.h"
#include "support/recordingEventLog.h"

namespace vt {
namespace {

// Sends links through processUrl with targets that read a catalogue written to a temporary folder
// and a progress store opened on it. Nothing is completed, so 2GROUP_SHUT still waits for a gold
// star in 1GROUP_OPEN and stays shut.
TEST(AppLinkTargets, RoutesByWhatTheCatalogueAndTheProgressHold) {
  test::TempFolder resources;
  test::TempFolder documents;
  DebugLog log{[] { return 0.0; }};
  Files files{resources.path(), documents.path(), log};
  test::GameFixture game;
  game.key = "g1";
  test::writeCatalogue(resources,
                       {{"01J_A",
                         {{"1GROUP_OPEN", {game}, ""}, {"2GROUP_SHUT", {game}, ""}},
                         "",
                         R"({"2GROUP_SHUT": {"any": true, "depends": {"1GROUP_OPEN": "GS"}}})"}});
  const StaticLevelGameData catalogue(files, log);
  ManualScheduler scheduler;
  test::RecordingEventLog events(scheduler);
  const DynamicLevelGameData progress(files, log, catalogue, events, scheduler);

  Globals globals;
  globals.menuCreated = "menu";
  AppLinks links(globals, appLinkTargets(catalogue, progress), {}, scheduler, log);
  // The keys between the double dashes are journey, level and game, and the route stops at the
  // last one that holds. An unknown game ends at GAMES, a shut or unknown level at LEVELS, and an
  // unknown or empty journey gives no sub-screen. Keys shaped like paths are treated as any other
  // unknown key.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"x/000--01J_A--1GROUP_OPEN--g1--000", "SINGLEGAME"},
      {"x/000--01J_A--1GROUP_OPEN--g2--000", "GAMES"},
      {"x/000--01J_A--2GROUP_SHUT--g1--000", "LEVELS"},
      {"x/000--01J_A--../../../etc--passwd--000", "LEVELS"},
      {"x/000--../01J_A--1GROUP_OPEN--g1--000", std::nullopt},
      {"x/000----1GROUP_OPEN--g1--000", std::nullopt},
  };
  for (const auto& [link, subScreen] : cases) EXPECT_EQ(links.processUrl(link), subScreen) << link;
}

}  // namespace
}  // namespace vt
