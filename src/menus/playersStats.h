#pragma once
// The players' statistics of one game as the pre-game screen shows them: the server's four
// numbers checked for sense, the percentages in whole numbers, and the dialog's texts.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vt {

struct PlayersStats {
  std::int64_t starts = 0;       // cStart: players who started the game
  std::int64_t completions = 0;  // cCompTotal
  std::int64_t goldStars = 0;    // cCompGS
  int completionPercent = 0;     // rounded down
  int goldStarPercent = 0;

  std::string headText() const;  // "Out of the N Players who attempted this game;"
  std::string compText() const;  // "N completed it (P%)"
  std::string gsText() const;    // "N with Gold Star (P%)"
};

// The game a statistics request asked about.
struct GameKeys {
  std::string journey, level, game;
};

// The statistics of a reply (registry's serverGameData) for the game asked about, or nothing when
// the reply names another game, when a number is missing or not a whole number of 0 or more, when
// nobody started, or when the counts contradict each other (more completions than starts, more
// gold stars than completions).
std::optional<PlayersStats> checkPlayersStats(const nlohmann::json& serverGameData,
                                              const GameKeys& askedFor);

}  // namespace vt
