// Players' statistics replies: which ones are shown, and the whole-number percentages.

#include "menus/playersStats.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

const GameKeys kGame{"J_A", "GROUP_B", "C"};

nlohmann::json reply(const char* start, const char* gs, const char* total, const char* game = "C") {
  return {{"cStart", start},  {"cComp", "0"},       {"cCompGS", gs}, {"cCompTotal", total},
          {"journey", "J_A"}, {"level", "GROUP_B"}, {"game", game}};
}

TEST(PlayersStats, ShowsSensibleRepliesWithWholeNumberPercentages) {
  const auto stats = checkPlayersStats(reply("100", "7", "29"), kGame);
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->completionPercent, 29);
  EXPECT_EQ(stats->goldStarPercent, 7);
  EXPECT_EQ(stats->headText(), "Out of the 100 Players who attempted this game;");
  EXPECT_EQ(stats->compText(), "29 completed it (29%)");
  EXPECT_EQ(stats->gsText(), "7 with Gold Star (7%)");
  EXPECT_EQ(checkPlayersStats(reply("3", "1", "2"), kGame)->completionPercent, 66);
}

TEST(PlayersStats, DropsRepliesThatMakeNoSense) {
  const nlohmann::json rows[] = {
      reply("0", "0", "0"),                                 // nobody started
      reply("10", "5", "4"),                                // more gold stars than completions
      reply("10", "2", "11"),                               // more completions than starts
      reply("10", "x", "4"),                                // not a number
      reply("10", "-1", "4"),                               // signed
      reply("10", "1", ""),                                 // empty
      reply("10", "1", "4", "D"),                           // for another game
      {{"cStart", "10"}, {"cCompGS", "1"}},                 // missing
      {{"cStart", 10}, {"cCompGS", 1}, {"cCompTotal", 2}},  // not texts of digits
      nlohmann::json::array(),
  };
  for (const auto& row : rows) EXPECT_FALSE(checkPlayersStats(row, kGame)) << row.dump();
}

}  // namespace
}  // namespace vt
