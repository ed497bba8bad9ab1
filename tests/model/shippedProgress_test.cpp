// The progress store over the shipped catalogue: a first start makes every journey's files, and
// every requirement seeded from the catalogue names a level of its own journey, so each locked
// level can be opened by play.

#include <gtest/gtest.h>

#include "foundation/engineScheduler.h"
#include "model/dynamicLevelGameData.h"
#include "support/recordingEventLog.h"
#include "support/tempFolder.h"

namespace vt {
namespace {

TEST(ShippedProgress, FirstStartSeedsRequirementsThatPlayCanMeet) {
  test::TempFolder documents;
  const DebugLog log([] { return 0.0; }, false);
  const Files files(VT_SOURCE_RESOURCES, documents.path(), log);
  const StaticLevelGameData catalogue(files, log);
  ManualScheduler scheduler;
  test::RecordingEventLog events(scheduler);
  const DynamicLevelGameData progress(files, log, catalogue, events, scheduler);
  EXPECT_EQ(events.take(), std::vector<std::string>{"0 gaInstall"});

  for (const std::string& journey : catalogue.getJourneys()) {
    EXPECT_TRUE(documents.exists(journey + "_depn.txt")) << journey;
    const std::vector<std::string>& levels = catalogue.getJourneyLevels(journey);
    bool someOpen = false;
    for (const std::string& level : levels) {
      const LevelDepn depn = progress.readLevelDepn(journey, level);
      someOpen = someOpen || !depn.any;
      EXPECT_EQ(depn.any, !depn.depends.empty()) << journey << "/" << level;
      for (const auto& [required, status] : depn.depends) {
        EXPECT_NE(std::find(levels.begin(), levels.end(), required), levels.end())
            << journey << "/" << level << " requires " << required;
        EXPECT_NE(required, level);
      }
    }
    EXPECT_TRUE(someOpen) << journey << " has no open level";
  }
}

}  // namespace
}  // namespace vt
