/*
 * Turns a server reply into statistics that can be shown, or into nothing. The reply must first
 * name the game asked about, then give three readable counts, and these must agree with each other
 * before percentages are worked out. The text methods then format the stored numbers without
 * checking them again.
 */
#include "menus/playersStats.h"

namespace vt {
namespace {

// A count of the reply: a text of decimal digits only, small enough to multiply by 100.
std::optional<std::int64_t> count(const nlohmann::json& data, const char* key) {
  const auto it = data.find(key);
  if (it == data.end() || !it->is_string()) return std::nullopt;
  const std::string& text = it->get_ref<const std::string&>();
  // Fifteen digits stay below 10^15, so the product with 100 in percent() stays below 10^17 and
  // fits 64 bits.
  if (text.empty() || text.size() > 15) return std::nullopt;
  std::int64_t n = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The whole must not be 0; checkPlayersStats turns that away first. 2 of 3 gives 66.
int percent(std::int64_t part, std::int64_t whole) {
  return static_cast<int>(part * 100 / whole);
}

}  // namespace

std::string PlayersStats::headText() const {
  return "Out of the " + std::to_string(starts) + " Players who attempted this game;";
}
std::string PlayersStats::compText() const {
  return std::to_string(completions) + " completed it (" + std::to_string(completionPercent) + "%)";
}
std::string PlayersStats::gsText() const {
  return std::to_string(goldStars) + " with Gold Star (" + std::to_string(goldStarPercent) + "%)";
}

std::optional<PlayersStats> checkPlayersStats(const nlohmann::json& serverGameData,
                                              const GameKeys& askedFor) {
  if (!serverGameData.is_object()) return std::nullopt;
  const auto names = [&](const char* key, const std::string& value) {
    const auto it = serverGameData.find(key);
    // A level sent as the number 7 does not match the text "7".
    return it != serverGameData.end() && it->is_string() && *it == value;
  };
  if (!names("journey", askedFor.journey) || !names("level", askedFor.level) ||
      !names("game", askedFor.game)) {
    return std::nullopt;
  }
  const auto starts = count(serverGameData, "cStart");
  const auto goldStars = count(serverGameData, "cCompGS");
  const auto completions = count(serverGameData, "cCompTotal");
  if (!starts || !goldStars || !completions) return std::nullopt;
  if (*starts < *completions || *starts < *goldStars || *completions < *goldStars || *starts == 0) {
    return std::nullopt;
  }
  PlayersStats stats{*starts, *completions, *goldStars, 0, 0};
  // Both shares are taken of the starts: 200 starts, 50 completions and 20 gold stars give 25 and
  // 10.
  stats.completionPercent = percent(*completions, *starts);
  stats.goldStarPercent = percent(*goldStars, *starts);
  return stats;
}

}  // namespace vt
