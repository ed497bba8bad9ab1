/*
 * Stores a solve as JSON beside its source and derives the gold star, its measures, a difficulty
 * and example plays from the solver's result. The gold star comes first: goldShareOf(),
 * goodMovesOf() and chooseExamples() take it as an argument, and statedDifficulty() reads the
 * finished figures from a SolvedGame. chooseGoldStar() and chooseExamples() rely on the plays
 * being sorted from the highest score down, as the solver leaves them.
 */
#include "solvedGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "base/fatal.h"

namespace vt::catalogue {
namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// The weights of the difficulty's measures (see statedDifficulty).
constexpr double kDifficultyBase = 0;
// Rarity and strictness are ratios, while the two weights after them are multiplied by whole
// numbers of moves.
constexpr double kPerRarity = 40;
constexpr double kPerStrictness = 60;
constexpr double kPerQuickestMove = 6;
constexpr double kPerGoodMove = 6;

ordered_json playJson(const Play& play) {
  ordered_json moves = ordered_json::array();
  for (const Move& m : play.moves) moves.push_back(moveText(m));
  return {{"score", play.score}, {"moves", moves}};
}

// A missing key throws from at(); readSolvedGame() catches that and reports the file as bad.
Play playFrom(const ordered_json& j) {
  Play play;
  play.score = j.at("score").get<int>();
  for (const auto& m : j.at("moves")) play.moves.push_back(parseMoveText(m.get<std::string>()));
  return play;
}

}  // namespace

fs::path solvedPath(const GameSource& game) {
  fs::path p = game.file;
  p.replace_extension(".moves.json");
  return p;
}

std::string stampOf(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;
  // Unsigned matters: a negative char would be sign-extended and alter the high bits of h, giving
  // another stamp where char is signed.
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  // Sixteen hex digits and the closing zero; leading zeros are kept, so stamps have one length.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// A file that cannot be opened counts as no solve and gives nullopt, while one that opens but does
// not hold a solved game is fatal.
std::optional<SolvedGame> readSolvedGame(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  // With exceptions turned off, a syntax error yields a discarded value, which is why it is tested
  // apart from the key errors below.
  const ordered_json j = ordered_json::parse(in, nullptr, false);
  if (j.is_discarded()) fatal("Cannot parse " + file.string());
  SolvedGame s;
  try {
    s.stamp = j.at("stamp").get<std::string>();
    s.exhaustive = j.at("exhaustive").get<bool>();
    s.solutions = j.at("solutions").get<std::int64_t>();
    s.hiScore = j.at("hiScore").get<int>();
    s.loScore = j.at("loScore").get<int>();
    s.quickest = j.at("quickest").get<int>();
    s.goldStar = j.at("goldStar").get<int>();
    s.positions = j.at("positions").get<std::int64_t>();
    s.seconds = j.at("seconds").get<double>();
    s.goldShare = j.value("goldShare", 0.0);  // absent from files of older solves
    s.goodMoves = j.value("goodMoves", 0);
    for (const auto& e : j.at("examples")) s.examples.push_back(playFrom(e));
    s.quickestPlay = playFrom(j.at("quickestPlay"));
  } catch (const nlohmann::json::exception& e) {
    fatal("Bad solved game " + file.string() + ": " + e.what());
  }
  return s;
}

void writeSolvedGame(const fs::path& file, const SolvedGame& s) {
  ordered_json examples = ordered_json::array();
  for (const Play& p : s.examples) examples.push_back(playJson(p));
  const ordered_json j = {{"stamp", s.stamp},
                          {"exhaustive", s.exhaustive},
                          {"solutions", s.solutions},
                          {"hiScore", s.hiScore},
                          {"loScore", s.loScore},
                          {"quickest", s.quickest},
                          {"goldStar", s.goldStar},
                          {"positions", s.positions},
                          {"seconds", s.seconds},
                          {"goldShare", s.goldShare},
                          {"goodMoves", s.goodMoves},
                          {"examples", examples},
                          {"quickestPlay", playJson(s.quickestPlay)}};
  // The text goes to a neighbouring file first, and only the rename gives it the real name. The
  // inner block ends before that, so the stream is closed by then.
  const fs::path temp = fs::path(file).concat(".tmp");
  {
    std::ofstream out(temp);
    out << j.dump(2) << '\n';
    if (!out) fatal("Cannot write " + temp.string());
  }
  fs::rename(temp, file);
}

int chooseGoldStar(const GameSource& game, const SolveResult& result) {
  if (const std::string* gs = game.param("GS")) {
    if (*gs == "TUT") return 1;
    // Any GS other than TUT must begin with a number, since std::stoi throws otherwise.
    return std::stoi(*gs);
  }
  const auto& plays = result.plays;  // highest first
  if (plays.empty()) return 0;
  const int hi = result.hiScore;
  const int lo = result.loScore;
  if (hi == lo || plays.size() < 2) return hi;
  // The best twentieth, but never fewer than two finished boards: a game whose best board
  // stands far above the rest still has its gold star within reach of the second best.
  const std::size_t rank = std::max<std::size_t>(2, plays.size() / 20) - 1;
  const int second = plays[1].score;
  // With scores from 50 to 203 the cap is 50 + 612 / 5 = 172 in whole numbers. If plays[rank]
  // scored 185, target is 172 and rounds down to 170.
  const int target = std::min(plays[rank].score, lo + (hi - lo) * 4 / 5);
  const int rounded = target - target % 5;
  if (rounded > lo) return rounded;
  // Above the worst score where two boards are; where only the best board is above it, every
  // finished board earns the star rather than the single perfect one.
  return std::min(std::max(target, lo + 1), second);
}

double goldShareOf(const SolveResult& result, int goldStar) {
  if (result.plays.empty()) return 0;
  const auto reaching = std::count_if(result.plays.begin(), result.plays.end(),
                                      [&](const Play& p) { return p.score >= goldStar; });
  return static_cast<double>(reaching) / static_cast<double>(result.plays.size());
}

int goodMovesOf(const SolveResult& result, int goldStar) {
  // Zero means none found so far, and is also the answer when no play reaches the star. It cannot
  // be mistaken for a real count, as a finished play has at least one move.
  int fewest = 0;
  for (const Play& p : result.plays) {
    const int moves = static_cast<int>(p.moves.size());
    if (p.score >= goldStar && (fewest == 0 || moves < fewest)) fewest = moves;
  }
  return fewest;
}

int statedDifficulty(const GameSource& game, const SolvedGame& solved) {
  if (const std::string* gs = game.param("GS"); gs && *gs == "TUT") return game.difficulty;
  const double rarity = 1.0 - solved.goldShare;
  // Without a positive best score there is nothing to divide by, so strictness is set to its full
  // 1.
  const double strictness =
      solved.hiScore > 0 ? static_cast<double>(solved.goldStar) / solved.hiScore : 1.0;
  // With goldShare 0.25, goldStar 80, hiScore 100, quickest 3 and goodMoves 4 this is 30 + 48 + 18
  // + 24 = 120.
  const double d = kDifficultyBase + kPerRarity * rarity + kPerStrictness * strictness +
                   kPerQuickestMove * solved.quickest + kPerGoodMove * solved.goodMoves;
  return static_cast<int>(std::lround(d));
}

std::vector<Play> chooseExamples(const SolveResult& result, int goldStar) {
  const auto& plays = result.plays;  // highest first
  std::map<int, Play> chosen;
  // Keeps the first play offered for a score and refuses more than six, so the order of the calls
  // below is their priority. The map sorts by score, which makes the returned list ascending.
  auto take = [&](const Play& p) {
    if (chosen.size() < 6 && !chosen.contains(p.score)) chosen.emplace(p.score, p);
  };
  if (plays.empty()) return {};
  take(plays.front());
  if (!result.quickestPlay.moves.empty()) take(result.quickestPlay);
  // The cheapest play that still earns the gold star.
  for (auto it = plays.rbegin(); it != plays.rend(); ++it) {
    if (it->score >= goldStar) {
      take(*it);
      break;
    }
  }
  take(plays.back());
  // With 11 plays the indexes are 4, 8, 2 and 6. The middle parts come in this mixed order so that
  // the list is still spread out when places run short.
  for (int part : {2, 4, 1, 3}) take(plays[(plays.size() - 1) * part / 5]);
  std::vector<Play> out;
  for (auto& [score, play] : chosen) out.push_back(play);
  return out;
}

}  // namespace vt::catalogue
