#pragma once
// The progress store: each game's status and best score and whether a saved game is in
// progress, each level's and journey's status rolled up from their games, and the level
// dependencies that keep a level closed. Four JSON files per journey in the documents folder,
// loaded once and rewritten whole, atomically, on every change.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/dbug.h"
#include "foundation/eventLog.h"
#include "foundation/files.h"
#include "foundation/scheduler.h"
#include "model/staticLevelGameData.h"

namespace vt {

struct GameProgress {
  std::string gstatus = "NONE";
  int hiscore = 0;
  std::string currentGameFile;
  bool isCurrentGame = false;

  bool operator==(const GameProgress&) const = default;
};

// The status of a level or a journey.
struct StatusRecord {
  std::string gstatus = "NONE";

  bool operator==(const StatusRecord&) const = default;
};

// A level's unmet requirements: required level key to the status it must reach, in the
// record's order. A level whose "any" is true is shown closed.
struct LevelDepn {
  bool any = false;
  std::vector<std::pair<std::string, std::string>> depends;

  bool operator==(const LevelDepn&) const = default;
};

class DynamicLevelGameData {
 public:
  static constexpr std::int64_t kLevelRecordDelayMs = 500;
  static constexpr std::int64_t kJourneyRecordDelayMs = 1000;
  static constexpr std::int64_t kUnlockRecordDelayMs = 1000;

  // Loads every journey's progress, making what is missing or damaged afresh.
  DynamicLevelGameData(const Files& files, const DebugLog& log,
                       const StaticLevelGameData& catalogue, EventLog& events,
                       Scheduler& scheduler);
  // Drops the event-log records still waiting on their timers.
  ~DynamicLevelGameData();
  DynamicLevelGameData(const DynamicLevelGameData&) = delete;
  DynamicLevelGameData& operator=(const DynamicLevelGameData&) = delete;

  // Plain lookups are fatal for a key without a record; the Url variants give nothing.
  const GameProgress& getGameDetails(const std::string& journey, const std::string& level,
                                     const std::string& game) const;
  std::optional<GameProgress> getGameDetailsUrl(const std::string& journey,
                                                const std::string& level,
                                                const std::string& game) const;
  void setGameDetails(const std::string& journey, const std::string& level, const std::string& game,
                      int hiscore, const std::string& status);
  void inGame(const std::string& journey, const std::string& level, const std::string& game,
              bool flag);

  const StatusRecord& getLevelDetails(const std::string& journey, const std::string& level) const;
  std::optional<StatusRecord> getLevelDetailsUrl(const std::string& journey,
                                                 const std::string& level) const;
  void setLevelDetails(const std::string& journey, const std::string& level,
                       const std::string& status);

  const StatusRecord& getJourneyDetails(const std::string& journey) const;
  std::optional<StatusRecord> getJourneyDetailsUrl(const std::string& journey) const;
  void setJourneyDetails(const std::string& journey, const std::string& status);

  // A level without a record reads as open: {any false, no requirements}.
  LevelDepn readLevelDepn(const std::string& journey, const std::string& level) const;
  // "Requires 'A' be completed Gold Star, 'B' be completed." ("Requires " with none).
  std::string readLevelDepnEnglish(const std::string& journey, const std::string& level) const;
  // Releases the requirements on the level that the status ("COMP" or "GS") meets.
  void removeDepn(const std::string& journey, const std::string& level, const std::string& status);

  // Records a finished game and rolls its status up to the level and the journey.
  void gameComplete(const std::string& journey, const std::string& level, const std::string& game,
                    int score);
  // Records a legal move whose game has just been saved: the game is in progress and, when the
  // move completed it, the game is recorded finished with its final score, as gameComplete does.
  // The games file is written once, with both.
  void recordMove(const std::string& journey, const std::string& level, const std::string& game,
                  std::optional<int> completedScore);

  // Deletes every journey's four files; the records in memory stay.
  void clear();

 private:
  struct JourneyProgress {
    StatusRecord journey;
    std::map<std::string, StatusRecord> levels;
    std::map<std::string, std::map<std::string, GameProgress>> games;
    std::map<std::string, LevelDepn> depn;
    std::string journeyFile, levelFile, gamesFile, depnFile;
  };

  void loadJourney(const std::string& journey);
  bool loadDepn(const std::string& journey, JourneyProgress& progress);
  std::optional<nlohmann::ordered_json> readDocument(const std::string& fileName,
                                                     const std::string& outcome) const;
  void releaseDepn(const std::string& journey, const std::string& level, const std::string& status,
                   bool sendRecords);
  void later(std::int64_t ms, std::function<void()> send);
  // gameComplete's work; true when it wrote the games file (a score above the best).
  bool recordCompletion(const std::string& journey, const std::string& level,
                        const std::string& game, int score);

  void writeJourney(const JourneyProgress& progress) const;
  void writeLevels(const JourneyProgress& progress) const;
  void writeGames(const JourneyProgress& progress) const;
  void writeDepn(const JourneyProgress& progress) const;

  JourneyProgress& journeyOf(const std::string& journey);
  const JourneyProgress* findJourney(const std::string& journey) const;
  const GameProgress* findGame(const std::string& journey, const std::string& level,
                               const std::string& game) const;
  GameProgress& gameOf(const std::string& journey, const std::string& level,
                       const std::string& game);

  const Files& files_;
  const DebugLog& log_;
  const StaticLevelGameData& catalogue_;
  EventLog& events_;
  Scheduler& scheduler_;
  std::map<std::string, JourneyProgress> journeys_;
  std::vector<TimerId> timers_;
};

}  // namespace vt
