// The shipped level catalogue: it builds with the game's own loader, every example solution is a
// finished board that its move list reaches by legal moves under the game's rules, at the score
// its name and file say, and the catalogue keeps the promises the menus and the progress store
// rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/dbug.h"
#include "foundation/dictionary.h"
#include "foundation/files.h"
#include "foundation/savedGameName.h"
#include "model/playLogic.h"
#include "model/staticLevelGameData.h"
#include "model/wordCheck.h"
#include "support/tempFolder.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using constants::TT_BLACK;
using constants::TT_GREEN;
using constants::TT_YELLOW;

// Added once per replay, not once per move, when the list is no longer than the game's move
// target. The scores stored in the example files and move lists must already include it, because
// the tests compare them with the replay's total.
constexpr int kMoveTargetBonus = 50;
const fs::path kSources = fs::path(VT_SOURCE_DIR) / "tools/catalogue/sources";

// What one replayed move list came to. The hash is filled in only after the last move, so a replay
// cut short by an illegal move returns an empty hash and a score without the bonus.
struct Replay {
  int score = 0;
  std::string hash;
  int moves = 0;
};

// Each blank-separated token is two digits for the square and then the letter: "34P" becomes the
// letter P with the coordinates 3 and 4. One digit each is enough because the board's rows and
// columns run from 1 to 7. A token shorter than three characters makes at() throw, and empty text
// gives no tiles.
std::vector<PlacedTile> parseMove(const std::string& text) {
  std::vector<PlacedTile> tiles;
  std::istringstream in(text);
  std::string tile;
  while (in >> tile) tiles.push_back({tile.at(2), tile.at(0) - '0', tile.at(1) - '0'});
  return tiles;
}

// The catalogue and dictionary are loaded once for the whole suite and shared by its tests through
// static pointers. Tests must therefore only read them; replay() plays on its own grid and letter
// queue.
class ShippedCatalogue : public ::testing::Test {
 protected:
  // The order matters: the log and the folder come before Files, which takes both, and the
  // dictionary and catalogue are then loaded through Files.
  static void SetUpTestSuite() {
    documents_ = new test::TempFolder();
    log_ = new DebugLog([] { return 0.0; }, false);
    files_ = new Files(VT_SOURCE_RESOURCES, documents_->path(), *log_);
    dictionary_ = new Dictionary(loadDictionary(*files_, *log_));
    catalogue_ = new StaticLevelGameData(*files_, *log_);
  }
  // Deletes in the reverse order of creation, so that each object goes before the ones it was
  // built from.
  static void TearDownTestSuite() {
    delete catalogue_;
    delete dictionary_;
    delete files_;
    delete log_;
    delete documents_;
  }

  struct GameRef {
    std::string journey, level, game;
    std::string path() const { return journey + "/" + level + "/" + game; }
  };
  // Flattens journeys, levels and games into one list in catalogue order, so that a test can check
  // every game with a single loop.
  static std::vector<GameRef> allGames() {
    std::vector<GameRef> games;
    for (const auto& j : catalogue_->getJourneys()) {
      for (const auto& l : catalogue_->getJourneyLevels(j)) {
        for (const auto& g : catalogue_->getJourneyLevelGames(j, l)) games.push_back({j, l, g});
      }
    }
    return games;
  }
  // Parses with exceptions turned off, so a missing or malformed file gives a discarded value
  // instead of throwing here. Check is_discarded() before reading from the result, since at()
  // throws on such a value.
  static nlohmann::json movesOf(const GameRef& g) {
    std::ifstream in(kSources / g.journey / g.level / (g.game + ".moves.json"));
    EXPECT_TRUE(in.good()) << "no move lists for " << g.path();
    return nlohmann::json::parse(in, nullptr, false);
  }

  // Plays the move list from the game's start through the move rules: each move's letters come
  // off the rack (the queue's first eight), each move is legal, and only the last completes.
  static Replay replay(const GameRef& g, const nlohmann::json& moveList) {
    const GameSummaryData& summary =
        catalogue_->getJourneyLevelGameData(g.journey, g.level, g.game);
    // The grid and the queue are this replay's own variables, because the loop below changes both
    // and the same game is replayed for several lists.
    DataGrid grid = summary.getGrid();
    std::vector<char> queue = summary.getLetters();
    Replay result;
    const WordCheck isWord(*dictionary_);
    for (const auto& entry : moveList) {
      const std::string text = entry.get<std::string>();
      const std::vector<PlacedTile> tiles = parseMove(text);
      // The rack is rebuilt for every move from the front of the queue. Played letters leave the
      // queue, so later ones move up: from a queue of ten, a move of four tiles leaves six, and
      // the next rack holds just those six.
      std::vector<char> rack(queue.begin(), queue.begin() + std::min<std::size_t>(8, queue.size()));
      for (const PlacedTile& t : tiles) {
        auto it = std::find(rack.begin(), rack.end(), t.letter);
        EXPECT_NE(it, rack.end()) << g.path() << ": " << text << " uses a letter not on the rack";
        // Taking the letter off the rack makes duplicates count: a move with two E tiles needs two
        // of them among the eight.
        if (it != rack.end()) rack.erase(it);
      }
      PlayLogic rules(grid, tiles, isWord);
      // The argument is the number of moves already played, 0 for the first one, so the count may
      // only be raised after this call.
      const RuleResult placed = rules.positionLegal(result.moves);
      EXPECT_TRUE(placed.legal) << g.path() << ": " << text << ": " << placed.text;
      const RuleResult words = rules.wordLegal();
      EXPECT_TRUE(words.legal) << g.path() << ": " << text << ": " << words.text;
      // Both checks have run by now, so a bad move reports its placement and its words together.
      // Playing on from a board that broke the rules would only add misleading failures.
      if (!placed.legal || !words.legal) return result;
      result.score += rules.wordScoring().totalScore;
      ++result.moves;
      // The count already includes this move, so it equals the list's length exactly on the last
      // one. The board must be complete then and at no earlier move.
      const bool last = result.moves == static_cast<int>(moveList.size());
      EXPECT_EQ(rules.checkComplete(), last) << g.path() << ": " << text;
      // The board takes the letters and the queue loses them, as the game screen does.
      for (const PlacedTile& t : tiles) {
        queue.erase(std::find(queue.begin(), queue.end(), t.letter));
        grid.setLetter(t.gridR, t.gridC, t.letter);
      }
    }
    // Meeting the target exactly still earns the bonus: with a target of 3, three moves add 50 and
    // four add nothing.
    if (result.moves <= summary.moveTarget) result.score += kMoveTargetBonus;
    result.hash = grid.getHash();
    return result;
  }

  static inline test::TempFolder* documents_ = nullptr;
  static inline DebugLog* log_ = nullptr;
  static inline Files* files_ = nullptr;
  static inline Dictionary* dictionary_ = nullptr;
  static inline StaticLevelGameData* catalogue_ = nullptr;
};

// Matches in both directions. Each replayed list strikes out one example file with the same board
// hash and score, and whatever stays in the map is a file that no list reaches. With three files
// and two lists, at least one is reported. Two files with equal boards and scores need a list
// each.
TEST_F(ShippedCatalogue, EveryExampleIsAFinishedBoardItsMoveListReachesAtItsScore) {
  for (const GameRef& g : allGames()) {
    const nlohmann::json moves = movesOf(g);
    ASSERT_FALSE(moves.is_discarded()) << g.path();
    std::map<std::string, const ExampleData*> unmatched;
    for (const auto& name : catalogue_->getJourneyLevelGameExamples(g.journey, g.level, g.game)) {
      unmatched[name] =
          &catalogue_->getJourneyLevelGameExampleData(g.journey, g.level, g.game, name);
    }
    for (const auto& example : moves.at("examples")) {
      const Replay r = replay(g, example.at("moves"));
      EXPECT_EQ(r.score, example.at("score").get<int>()) << g.path();
      auto hit = std::find_if(unmatched.begin(), unmatched.end(), [&](const auto& e) {
        return e.second->hash == r.hash && e.second->score == r.score;
      });
      EXPECT_NE(hit, unmatched.end()) << g.path() << ": no example file with the board and score "
                                      << r.score << " of a move list";
      if (hit != unmatched.end()) unmatched.erase(hit);
    }
    for (const auto& [name, data] : unmatched) {
      ADD_FAILURE() << g.path() << "/" << name << " has no move list that reaches it";
    }
  }
}

// Ties together numbers kept in separate places: the game file's hiScore, the summary's targets
// and score range, the example scores and the quickest move list.
TEST_F(ShippedCatalogue, BestScoreCoversTheExamplesAndTheMoveTargetIsReachable) {
  for (const GameRef& g : allGames()) {
    const GameSummaryData& summary =
        catalogue_->getJourneyLevelGameData(g.journey, g.level, g.game);
    const nlohmann::json main = readGameFile(*files_, Base::resource, summary.gameFilePath);
    const int hiScore = main.at("hiScore").get<int>();
    for (const auto& name : catalogue_->getJourneyLevelGameExamples(g.journey, g.level, g.game)) {
      const ExampleData& e =
          catalogue_->getJourneyLevelGameExampleData(g.journey, g.level, g.game, name);
      EXPECT_LE(e.score, hiScore) << g.path() << "/" << name;
      // The flag must agree with the target both ways: with a target of 200, an example scoring
      // 200 has to be marked best and one scoring 199 must not be.
      EXPECT_EQ(e.best, e.score >= summary.goldstarTarget) << g.path() << "/" << name;
    }
    EXPECT_LE(summary.goldstarTarget, hiScore) << g.path();
    const nlohmann::json quickest = movesOf(g).at("quickestPlay").at("moves");
    EXPECT_EQ(static_cast<int>(quickest.size()), summary.moveTarget) << g.path();
    // The replay counts legal moves only, so this fails for a list of the right length that breaks
    // a rule on the way.
    EXPECT_EQ(replay(g, quickest).moves, summary.moveTarget) << g.path();
    // Every game is searched to the end, with enough finished boards for the gold star to mean
    // something.
    EXPECT_TRUE(summary.computed) << g.path() << " was not searched to the end";
    if (summary.computed) {
      EXPECT_EQ(summary.hiscore, hiScore) << g.path();
      // Stops the test before the optional values are dereferenced below.
      ASSERT_TRUE(summary.solutions && summary.loscore) << g.path();
      EXPECT_GE(*summary.solutions, 5) << g.path() << " has too few ways through";
      EXPECT_LE(*summary.loscore, hiScore) << g.path();
      // The gold star asks for a good play, not a perfect one, and not for any finish at all,
      // except on a game of two finished boards, where both earn it.
      if (summary.ex != "TUT") {
        // With the check that follows, this keeps the target strictly inside the score range when
        // there are more than two solutions: for scores from 100 to 300 it must lie between 101
        // and 299. Tutorial games are left out because their target is fixed at 1.
        EXPECT_LT(summary.goldstarTarget, hiScore) << g.path();
        if (*summary.solutions > 2) {
          EXPECT_GT(summary.goldstarTarget, *summary.loscore) << g.path();
        } else {
          EXPECT_EQ(summary.goldstarTarget, *summary.loscore) << g.path();
        }
      }
    }
  }
}

TEST_F(ShippedCatalogue, BoardsUseOneEmptySquareEncodingAndLetteredTiles) {
  for (const GameRef& g : allGames()) {
    const DataGrid& grid =
        catalogue_->getJourneyLevelGameData(g.journey, g.level, g.game).getGrid();
    bool start = false;
    bool end = false;
    for (int r = 1; r <= 7; ++r) {
      for (int c = 1; c <= 7; ++c) {
        const DataTile& t = grid.tile(r, c);
        start = start || t.ttype == constants::TT_RED;
        end = end || t.ttype == constants::TT_BLUE;
        if (t.ttype == TT_YELLOW || t.ttype == TT_GREEN) {
          // An assertion rather than an expectation, because the next line dereferences the
          // letter.
          ASSERT_TRUE(t.letter.has_value()) << g.path() << " square " << r << c;
          EXPECT_TRUE(*t.letter >= 'A' && *t.letter <= 'Z') << g.path() << " square " << r << c;
        } else {
          EXPECT_FALSE(t.letter.has_value()) << g.path() << " square " << r << c;
        }
      }
    }
    EXPECT_TRUE(end) << g.path() << " has no end square";
  }
}

TEST_F(ShippedCatalogue, SavedGameNamesAreUniqueAndJourneysHoldThreeToFourLevelsOfFiveToSeven) {
  std::map<std::string, std::string> names;
  for (const GameRef& g : allGames()) {
    // emplace leaves an existing entry alone, so on a clash the iterator points to the game that
    // took the name first, and the message can name both.
    const auto [it, fresh] = names.emplace(mkCurrentFilename(g.journey, g.level, g.game), g.path());
    EXPECT_TRUE(fresh) << g.path() << " and " << it->second << " share " << it->first;
  }
  EXPECT_GE(names.size(), 120u);
  const auto journeys = catalogue_->getJourneys();
  EXPECT_GE(journeys.size(), 7u) << "the tutorial and six journeys";
  for (std::size_t i = 1; i < journeys.size(); ++i) {  // the tutorial is one level of its own
    const std::string& j = journeys[i];
    const auto levels = catalogue_->getJourneyLevels(j);
    EXPECT_TRUE(levels.size() >= 3 && levels.size() <= 4) << j << " has " << levels.size();
    for (const auto& l : levels) {
      const auto n = catalogue_->getJourneyLevelGames(j, l).size();
      EXPECT_TRUE(n >= 5 && n <= 7) << j << "/" << l << " has " << n << " games";
    }
  }
}

TEST_F(ShippedCatalogue, DependencySeedsNameLevelsOfTheirJourneyAndBothStatuses) {
  std::set<std::string> statuses;
  for (const auto& j : catalogue_->getJourneys()) {
    const std::string seed = std::string(constants::GRID_DIR) + j + "/depn.txt";
    // A seed file is optional; a journey without one has no requirements to check.
    if (!files_->fileExists(seed)) continue;
    const auto& levels = catalogue_->getJourneyLevels(j);
    const auto known = [&](const std::string& l) {
      return std::find(levels.begin(), levels.end(), l) != levels.end();
    };
    const nlohmann::json depn = files_->jsonStructRead(seed, Base::resource);
    ASSERT_TRUE(depn.is_object()) << seed;
    std::map<std::string, std::vector<std::string>> waitsFor;
    for (const auto& [level, record] : depn.items()) {
      EXPECT_TRUE(known(level)) << seed << " names " << level;
      EXPECT_TRUE(record.at("any").get<bool>()) << seed << " " << level;
      for (const auto& [required, status] : record.at("depends").items()) {
        EXPECT_TRUE(known(required) && required != level) << seed << " waitsFor " << required;
        statuses.insert(status.get<std::string>());
        waitsFor[level].push_back(required);
      }
    }
    // Every level can be opened: taking levels in catalogue order, each one's requirements come
    // before it, so there is no circle and the first level is open from the start.
    std::set<std::string> before;
    // A level is added only after its own requirements are checked, so one that waits for itself
    // or for a later level fails. For levels A, B, C in that order, B may wait for A, but A
    // waiting for C fails because the set is still empty. A level without a record gets an empty
    // list from the map.
    for (const auto& l : levels) {
      for (const auto& r : waitsFor[l]) {
        EXPECT_TRUE(before.contains(r)) << j << "/" << l << " waits for the later level " << r;
      }
      before.insert(l);
    }
  }
  // The statuses are gathered over all journeys, so each of the two must occur somewhere and a
  // third one anywhere fails.
  EXPECT_EQ(statuses, (std::set<std::string>{"COMP", "GS"}));
}

TEST_F(ShippedCatalogue, TutorialJourneyComesFirstAndTeachesWithTexts) {
  const auto& journeys = catalogue_->getJourneys();
  ASSERT_GE(journeys.size(), 4u);
  EXPECT_EQ(journeys.front(), "01J_TUTORIAL_1");
  for (const auto& l : catalogue_->getJourneyLevels(journeys.front())) {
    for (const auto& g : catalogue_->getJourneyLevelGames(journeys.front(), l)) {
      const GameSummaryData& s = catalogue_->getJourneyLevelGameData(journeys.front(), l, g);
      EXPECT_EQ(s.difficulty, 50) << g;
      // This mark is what exempts a game from the gold star range check in the best score test.
      EXPECT_EQ(s.ex, "TUT") << g;
      EXPECT_EQ(s.goldstarTarget, 1) << g;
      EXPECT_TRUE(s.tutorial && s.hint) << g << " needs TUTORIAL and HINT texts";
    }
  }
  EXPECT_EQ(catalogue_->getJourneyData(journeys.front()).dLow, -1);
}

// The climb: difficulty never falls along a journey, and no game is easier than any game two
// levels before it, counting levels across the journeys in order.
TEST_F(ShippedCatalogue, DifficultyClimbsAlongJourneysAndAcrossThem) {
  // Runs on across journeys, whereas the last difficulty is reset for each one. A new journey may
  // thus start easier than the previous one ended, within the two-level rule.
  std::vector<std::pair<int, int>> levels;  // lowest and highest difficulty of each level
  for (const auto& j : catalogue_->getJourneys()) {
    int last = 0;
    for (const auto& l : catalogue_->getJourneyLevels(j)) {
      // Starts with a huge low and a zero high so that the first game sets both. The references
      // stay valid because nothing is appended until the next level.
      auto& [lo, hi] = levels.emplace_back(1 << 30, 0);
      for (const auto& g : catalogue_->getJourneyLevelGames(j, l)) {
        const auto d = catalogue_->getJourneyLevelGameData(j, l, g).difficulty;
        ASSERT_TRUE(d.has_value()) << j << "/" << l << "/" << g;
        EXPECT_GE(*d, last) << j << "/" << l << "/" << g;
        last = *d;
        lo = std::min(lo, *d);
        hi = std::max(hi, *d);
      }
      if (levels.size() > 2) {
        // The current level is already in the list, so size minus 3 is the one two places back:
        // the third level is held against the first. If that one's hardest game is 60, a 60 passes
        // here and a 59 fails.
        EXPECT_GE(lo, levels[levels.size() - 3].second) << j << "/" << l;
      }
    }
  }
}

TEST_F(ShippedCatalogue, EachJourneyHasAPictureOfItsOwnFromTheSpriteSheets) {
  std::set<std::string> frames;
  for (const auto& entry : fs::directory_iterator(fs::path(VT_SOURCE_RESOURCES) / "image_sheets")) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".json" || name.find('@') != std::string::npos) continue;
    std::ifstream in(entry.path());
    const nlohmann::json sheet = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(sheet.is_discarded()) << name;
    for (const auto& [frame, index] : sheet.at("frameIndex").items()) frames.insert(frame);
  }
  std::map<std::string, std::string> shownBy;
  for (const auto& j : catalogue_->getJourneys()) {
    const auto& image = catalogue_->getJourneyData(j).image;
    ASSERT_TRUE(image.has_value()) << j << " has no picture";
    std::string frame = *image;
    // Sheets are searched by frame name without the extension, so "a.png" and "a" count as the
    // same picture, here and in the uniqueness check below.
    if (frame.ends_with(".png")) frame.resize(frame.size() - 4);
    EXPECT_TRUE(frames.contains(frame)) << j << " shows " << *image << ", which no sheet holds";
    const auto [it, own] = shownBy.emplace(frame, j);
    EXPECT_TRUE(own) << j << " shows the picture of " << it->second;
  }
}

TEST_F(ShippedCatalogue, CelebrationChoicesUseAllNineKinds) {
  const std::set<std::string> kinds = {"BASIC",           "COUPON",           "FALLING_UP",
                                       "FALLING_DOWN",    "STROLL",           "FIREWORKS_FLY",
                                       "SPARKLES_BOUNCE", "SPARKLES_QUORVEL", "STARS"};
  std::set<std::string> used;
  // Journeys, levels and games may each name a celebration, and one that names none is skipped. An
  // unknown name is reported with its place and also spoils the final comparison.
  const auto note = [&](const std::optional<std::string>& cseq, const std::string& where) {
    if (!cseq) return;
    EXPECT_TRUE(kinds.contains(*cseq)) << where << " names the celebration " << *cseq;
    used.insert(*cseq);
  };
  for (const auto& j : catalogue_->getJourneys()) {
    note(catalogue_->getJourneyData(j).cseq, j);
    for (const auto& l : catalogue_->getJourneyLevels(j)) {
      note(catalogue_->getJourneyLevelData(j, l).cseq, j + "/" + l);
      for (const auto& g : catalogue_->getJourneyLevelGames(j, l)) {
        note(catalogue_->getJourneyLevelGameData(j, l, g).cseq, j + "/" + l + "/" + g);
      }
    }
  }
  EXPECT_EQ(used, kinds);
}

}  // namespace
}  // namespace vt
