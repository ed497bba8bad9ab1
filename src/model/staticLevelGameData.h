#pragma once
// The level catalogue: the read-only tree of journeys, levels and games under "data/GRIDS/",
// built once by walking its index listings. Every content error is fatal during the build, so a
// bad catalogue stops the app at start-up rather than during play.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/dbug.h"
#include "foundation/files.h"
#include "model/dataGame.h"

namespace vt {

struct JourneyData {
  std::string displayName;  // the key without its leading digits and "J_"
  std::optional<std::string> image, text, imgcomp, imggs, cseq, cseqdata;
  int gameCount = 0;
  // Difficulty range of the journey's games; both -1 when it holds a tutorial game, both 0
  // when no game has a difficulty.
  int dLow = 0;
  int dHigh = 0;
};

struct LevelData {
  std::string displayName;  // the key without its leading digits and "GROUP_"
  std::optional<std::string> quote, instruction, cseq, cseqdata;
};

// The static facts of one game (dataGameSummaryData).
struct GameSummaryData {
  std::string displayName;
  std::optional<int> difficulty;  // nothing when "level" is not a number
  bool computed = true;           // false for a "_nocalc" game
  // Nothing is shown as "?": always for a "_nocalc" game.
  std::optional<int> solutions, hiscore, loscore;
  int moveTarget = 0;
  int goldstarTarget = 0;
  std::string gameFilePath;  // "data/GRIDS/<journey>/<level>/<game>/<main file>"
  DataGame game;             // the main file's board and letter queue
  std::optional<std::string> ex, tutorial, hint, message, cseq, cseqdata;

  const DataGrid& getGrid() const { return game.getGrid(); }
  const std::vector<char>& getLetters() const { return game.getLetters(); }
};

struct ExampleData {
  int score = 0;
  bool best = false;  // the file name holds "_best"
  std::string path;   // resource path of the example's game file
  std::string hash;   // fingerprint of its board

  bool operator==(const ExampleData&) const = default;
};

class StaticLevelGameData {
 public:
  StaticLevelGameData(const Files& files, const DebugLog& log);

  // Plain lookups take keys from the catalogue itself; an unknown key is fatal.
  const std::vector<std::string>& getJourneys() const { return journeyKeys_; }
  const JourneyData& getJourneyData(const std::string& journey) const;
  const std::vector<std::string>& getJourneyLevels(const std::string& journey) const;
  const LevelData& getJourneyLevelData(const std::string& journey, const std::string& level) const;
  const std::vector<std::string>& getJourneyLevelGames(const std::string& journey,
                                                       const std::string& level) const;
  const GameSummaryData& getJourneyLevelGameData(const std::string& journey,
                                                 const std::string& level,
                                                 const std::string& game) const;
  // The game after this one in its level; nothing for the last or an unknown game. An empty key
  // is the fatal "Missing Params".
  std::optional<std::string> getNextGame(const std::string& journey, const std::string& level,
                                         const std::string& game) const;
  // Example file names, ascending by score.
  const std::vector<std::string>& getJourneyLevelGameExamples(const std::string& journey,
                                                              const std::string& level,
                                                              const std::string& game) const;
  const ExampleData& getJourneyLevelGameExampleData(const std::string& journey,
                                                    const std::string& level,
                                                    const std::string& game,
                                                    const std::string& file) const;
  // Example fingerprint to score; of two examples with one fingerprint the higher score wins.
  const std::map<std::string, int>& getJourneyLevelGameExHashScores(const std::string& journey,
                                                                    const std::string& level,
                                                                    const std::string& game) const;

  // Lookups for keys from outside (app links): nothing for any unknown key, never fatal.
  std::optional<JourneyData> getJourneyDataUrl(const std::string& journey) const;
  std::optional<LevelData> getJourneyLevelDataUrl(const std::string& journey,
                                                  const std::string& level) const;
  std::optional<GameSummaryData> getJourneyLevelGameDataUrl(const std::string& journey,
                                                            const std::string& level,
                                                            const std::string& game) const;

 private:
  struct GameEntry {
    GameSummaryData summary;
    std::vector<std::string> exampleNames;
    std::map<std::string, ExampleData> examples;
    std::map<std::string, int> hashScores;
  };
  struct LevelEntry {
    LevelData data;
    std::vector<std::string> gameKeys;
    std::map<std::string, GameEntry> games;
  };
  struct JourneyEntry {
    JourneyData data;
    std::vector<std::string> levelKeys;
    std::map<std::string, LevelEntry> levels;
  };

  void buildJourney(const std::string& journey);
  GameEntry buildGame(const std::string& journey, const std::string& level, const std::string& game,
                      JourneyData& journeyData);
  // The game's examples, checked and read into `entry` in ascending order of score; gives the
  // best score of the "_best" ones.
  std::optional<int> readExamples(const std::string& path, const std::string& folder,
                                  const std::vector<std::string>& exampleFiles,
                                  GameEntry& entry) const;
  // Widens the journey's difficulty range by the game's; a tutorial game sets both ends to -1
  // for the rest of the journey, and a game without a positive difficulty leaves it alone.
  void widenDifficultyRange(JourneyData& journeyData, const std::optional<int>& difficulty) const;
  // Keeps the game's saved-game file name; one another game has already taken is fatal.
  void claimSavedGameName(const std::string& journey, const std::string& level,
                          const std::string& game, const std::string& path,
                          const std::string& gameText);

  const JourneyEntry* findJourney(const std::string& journey) const;
  const LevelEntry* findLevel(const std::string& journey, const std::string& level) const;
  const GameEntry* findGame(const std::string& journey, const std::string& level,
                            const std::string& game) const;
  const GameEntry& game(const std::string& journey, const std::string& level,
                        const std::string& game) const;

  const Files& files_;
  const DebugLog& log_;
  std::vector<std::string> journeyKeys_;
  std::map<std::string, JourneyEntry> journeys_;
  std::map<std::string, std::string> savedGameNames_;  // saved-game file name -> game path
};

// The journey's count and range as the journeys list shows them after its description:
// " (<n> games, difficulty <low>-<high>)" when both ends are above 0, else " (<n> games)".
std::string journeyGamesText(const JourneyData& journey);

}  // namespace vt
