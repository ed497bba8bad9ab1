/*
 * Checks the minimum pause between ads, measured from the LAST_AD time in a settings store that
 * lives in temporary folders.
 */
#include "foundation/adPacing.h"

#include <gtest/gtest.h>

#include "support/tempFolder.h"

namespace vt {
namespace {

TEST(NoAdsForMinutes, TrueWhenNeverShownOrMoreThanTheMinutesHavePassed) {
  test::TempFolder resources;
  test::TempFolder documents;
  const DebugLog log([] { return 0.0; }, false);
  const Files files(resources.path(), documents.path(), log);
  SettingsStore settings(files, log, "settings.txt", settingsDefaults(), [] { return 1000; });
  const std::int64_t shown = 1'800'000'000;

  EXPECT_TRUE(noAdsForMinutes(settings, 5, shown)) << "LAST_AD reads 0: never shown";
  settings.sWrite("LAST_AD", shown);
  // Five minutes are 300 seconds, and the pause must be exceeded: 300 still refuses, 301 allows.
  const std::pair<std::int64_t, bool> rows[] = {
      {0, false}, {299, false}, {300, false}, {301, true}};
  for (const auto& [elapsed, allowed] : rows) {
    EXPECT_EQ(noAdsForMinutes(settings, 5, shown + elapsed), allowed) << elapsed << " s later";
  }
  settings.sWrite("LAST_AD", "garbled");
  // Text that is no number counts as never shown; a valid LAST_AD at this same moment gave false
  // above.
  EXPECT_TRUE(noAdsForMinutes(settings, 5, shown));
}

}  // namespace
}  // namespace vt
