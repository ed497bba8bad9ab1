/*
 * Keeps the player's progress through the catalogue's journeys in memory and in four JSON
 * documents per journey: journey status, level statuses, game records and level dependencies. The
 * constructor loads each journey through loadJourney, which keeps what can be read, fills the gaps
 * with fresh records and rewrites the files concerned. After that, a setter changes the record in
 * memory and writes its whole file at once. A finished game enters through recordCompletion, which
 * carries a better result up from game to level to journey, releases dependent levels and queues
 * delayed event records on the scheduler.
 */
#include "model/dynamicLevelGameData.h"

#include <cmath>

#include "base/fatal.h"
#include "foundation/displayForms.h"
#include "foundation/jsonNumbers.h"
#include "foundation/savedGameName.h"

namespace vt {

namespace {

using nlohmann::ordered_json;

const std::string kNone(constants::GSTATUS.NONE);
const std::string kComp(constants::GSTATUS.COMP);
const std::string kGs(constants::GSTATUS.GS);
// Its journey file missing means the app has never started here before.
const std::string kFirstJourney = "01J_TUTORIAL_1";

// NONE < COMP < GS; -1 for a word that is no status.
int rank(const std::string& status) {
  if (status == kNone) return 0;
  if (status == kComp) return 1;
  if (status == kGs) return 2;
  // Ranks below NONE, so statusIn refuses an unknown word with its test for less than 0, and
  // readDepnRecord refuses it together with NONE by its test for less than 1.
  return -1;
}

// The record's status when it is one of the three known words. A missing, non-string or unknown
// one gives nothing, so no unranked status gets from a file into the store.
std::optional<std::string> statusIn(const ordered_json& record) {
  if (!record.is_object()) return std::nullopt;
  const auto found = record.find("gstatus");
  if (found == record.end() || !found->is_string() || rank(found->get<std::string>()) < 0) {
    return std::nullopt;
  }
  return found->get<std::string>();
}

// A game record field by field: what cannot be read is made afresh. False when anything was.
bool readGame(const ordered_json& record, GameProgress& game) {
  // The caller's defaults in `game` stay as they are, its file name included.
  if (!record.is_object()) return false;
  // Each field is judged alone, so one bad field does not cost the others: a record with gstatus
  // COMP but no hiscore keeps COMP, leaves hiscore as the caller set it and returns false.
  bool whole = true;
  if (const auto status = statusIn(record)) {
    game.gstatus = *status;
  } else {
    whole = false;
  }
  const auto hiscore = record.find("hiscore");
  if (hiscore != record.end() && jsonInt(*hiscore)) {
    game.hiscore = *jsonInt(*hiscore);
  } else {
    whole = false;
  }
  const auto file = record.find("currentGameFile");
  if (file != record.end() && file->is_string()) {
    game.currentGameFile = file->get<std::string>();
  } else {
    whole = false;
  }
  const auto current = record.find("isCurrentGame");
  if (current != record.end() && current->is_boolean()) {
    game.isCurrentGame = current->get<bool>();
  } else {
    whole = false;
  }
  return whole;
}

// One bad requirement refuses the whole record. Dropping just that requirement would leave the
// level with fewer conditions than the file meant, and it could open early.
std::optional<LevelDepn> readDepnRecord(const ordered_json& record) {
  if (!record.is_object()) return std::nullopt;
  const auto any = record.find("any");
  const auto depends = record.find("depends");
  if (any == record.end() || !any->is_boolean()) return std::nullopt;
  LevelDepn depn;
  depn.any = any->get<bool>();
  if (depends == record.end()) return depn;
  // An empty "depends" may come back from a JSON encoder as an empty array.
  if (depends->is_array() && depends->empty()) return depn;
  if (!depends->is_object()) return std::nullopt;
  for (const auto& [level, status] : depends->items()) {
    if (!status.is_string() || rank(status.get<std::string>()) < 1) return std::nullopt;
    // Requirements keep the order of the document, which is also the order in which
    // readLevelDepnEnglish names them.
    depn.depends.emplace_back(level, status.get<std::string>());
  }
  return depn;
}

// The cause of a recovery that keeps some records: "2 of 5 records cannot be read".
std::string recordsUnread(int bad, std::size_t records) {
  return std::to_string(bad) + " of " + std::to_string(records) + " records cannot be read";
}

// "depends" is written as an object even when it is empty; readDepnRecord takes that back as a
// level without requirements.
ordered_json depnJson(const LevelDepn& depn) {
  ordered_json depends = ordered_json::object();
  for (const auto& [level, status] : depn.depends) depends[level] = status;
  return ordered_json{{"any", depn.any}, {"depends", std::move(depends)}};
}

}  // namespace

DynamicLevelGameData::DynamicLevelGameData(const Files& files, const DebugLog& log,
                                           const StaticLevelGameData& catalogue, EventLog& events,
                                           Scheduler& scheduler)
    : files_(files), log_(log), catalogue_(catalogue), events_(events), scheduler_(scheduler) {
  // The test for a first start has to come before the loop: loadJourney writes a journey file that
  // is missing, and after that a first start could not be told from a later one.
  const std::string firstJourneyFile =
      kFirstJourney + "_" + std::string(constants::JOURNEYS_DATA_FILE);
  if (!files_.fileExists(firstJourneyFile, Base::documents)) events_.gaInstall();
  for (const std::string& journey : catalogue_.getJourneys()) loadJourney(journey);
}

// The queued callbacks hold `this`, so a timer that outlived this object would call into freed
// memory.
DynamicLevelGameData::~DynamicLevelGameData() {
  for (const TimerId id : timers_) scheduler_.cancel(id);
}

// A progress document as JSON; nothing when it is missing, or when it is damaged, which is then
// recovered: outcome says what becomes of it.
std::optional<ordered_json> DynamicLevelGameData::readDocument(const std::string& fileName,
                                                               const std::string& outcome) const {
  // A missing document is the normal state of a first start, so it is not reported as damage.
  if (!files_.fileExists(fileName, Base::documents)) return std::nullopt;
  const ReadResult read = files_.jsonFileRead(fileName, Base::documents);
  if (!read.text) {
    files_.recoverDamaged(fileName, "cannot be read: " + read.error, outcome);
    return std::nullopt;
  }
  // The last argument turns exceptions off: text that is not JSON comes back as a discarded value,
  // which the next test catches.
  ordered_json decoded = ordered_json::parse(*read.text, nullptr, false);
  if (decoded.is_discarded() || !decoded.is_object()) {
    files_.recoverDamaged(fileName, "not a JSON object", outcome);
    return std::nullopt;
  }
  return decoded;
}

// The order matters: read the documents, keep their readable records, add what the catalogue has
// beyond them, write the files that need it, and load the dependencies last, because loadDepn
// works from the level statuses collected here.
void DynamicLevelGameData::loadJourney(const std::string& journey) {
  JourneyProgress& progress = journeys_[journey];
  const std::string prefix = journey + "_";
  progress.journeyFile = prefix + std::string(constants::JOURNEYS_DATA_FILE);
  progress.levelFile = prefix + std::string(constants::LEVELS_DATA_FILE);
  progress.gamesFile = prefix + std::string(constants::GAMES_DATA_FILE);
  progress.depnFile = prefix + std::string(constants::DEPN_DATA_FILE);

  // What can be read is kept, records of entries no longer in the catalogue included; what is
  // missing or damaged is made afresh and its file rewritten.
  const std::string nothingKept = "made afresh, nothing in it could be read";
  const auto journeyDoc = readDocument(progress.journeyFile, nothingKept);
  const auto levelDoc = readDocument(progress.levelFile, nothingKept);
  const auto gamesDoc = readDocument(progress.gamesFile, nothingKept);
  // A file read but holding records that cannot be read is recovered before its rewrite.
  bool journeyFresh = true;
  // Only a readable status clears journeyFresh, so a missing document and one without a known
  // status both end in a rewrite.
  if (journeyDoc) {
    if (const auto status = statusIn(*journeyDoc)) {
      progress.journey.gstatus = *status;
      journeyFresh = false;
    } else {
      files_.recoverDamaged(progress.journeyFile, "no status", "made afresh");
    }
  }

  bool levelsFresh = !levelDoc;
  if (levelDoc) {
    int bad = 0;
    for (const auto& [level, record] : levelDoc->items()) {
      if (const auto status = statusIn(record)) {
        progress.levels[level].gstatus = *status;
      } else {
        ++bad;
      }
    }
    if (bad > 0) {
      // Set here and not left to the catalogue loop below: the bad record may belong to a level
      // the catalogue no longer has, for which that loop adds nothing. The rewrite then leaves the
      // record out.
      levelsFresh = true;
      files_.recoverDamaged(progress.levelFile, recordsUnread(bad, levelDoc->size()),
                            "rebuilt keeping the readable level records, the rest made fresh");
    }
  }
  bool gamesFresh = !gamesDoc;
  if (gamesDoc) {
    int bad = 0;
    // The document's own size would count levels, so game records are counted one by one. A level
    // that is not an object counts as one bad record: one such level beside a level of 3 good
    // games gives "1 of 4".
    std::size_t records = 0;
    for (const auto& [level, games] : gamesDoc->items()) {
      if (!games.is_object()) {
        ++bad;
        ++records;
        continue;
      }
      for (const auto& [game, record] : games.items()) {
        GameProgress read;
        // The default name goes in first, and readGame replaces it only when the stored name is a
        // string.
        read.currentGameFile = mkCurrentFilename(journey, level, game);
        if (!readGame(record, read)) ++bad;
        ++records;
        // Stored even when readGame returned false, so the fields it could read survive.
        progress.games[level][game] = read;
      }
    }
    if (bad > 0) {
      gamesFresh = true;
      files_.recoverDamaged(progress.gamesFile, recordsUnread(bad, records),
                            "rebuilt keeping every field that could be read, the rest made fresh");
    }
  }

  for (const std::string& level : catalogue_.getJourneyLevels(journey)) {
    // emplace adds only where the key is absent, so a stored record wins over a fresh one. Its
    // `second` is true when a record was added, which is when the file lacks something and must be
    // written. A level new to the catalogue gets its record this way.
    if (progress.levels.emplace(level, StatusRecord{}).second) levelsFresh = true;
    for (const std::string& game : catalogue_.getJourneyLevelGames(journey, level)) {
      GameProgress fresh;
      fresh.currentGameFile = mkCurrentFilename(journey, level, game);
      if (progress.games[level].emplace(game, fresh).second) gamesFresh = true;
    }
  }
  // On a first start no document is read, so all files are written without this message.
  const bool anyRead = journeyDoc || levelDoc || gamesDoc;
  if (anyRead && (journeyFresh || levelsFresh || gamesFresh)) {
    log_.vtprint("Progress of " + journey + " completed with fresh records");
  }
  if (journeyFresh) writeJourney(progress);
  if (levelsFresh) writeLevels(progress);
  if (gamesFresh) writeGames(progress);

  if (loadDepn(journey, progress)) writeDepn(progress);
}

// The dependency file, or when it is missing its seed from the catalogue folder, or every level
// open when there is no seed. A damaged file is seeded afresh and then given the releases that
// the stored level statuses have already earned, so no level closes again. True when the file
// must be written.
bool DynamicLevelGameData::loadDepn(const std::string& journey, JourneyProgress& progress) {
  // The seed is read and checked on each load, before the stored dependencies, so a malformed seed
  // is fatal even when the documents file is whole.
  const std::string seedPath = std::string(constants::GRID_DIR) + journey + "/depn.txt";
  std::map<std::string, LevelDepn> seed;
  if (files_.fileExists(seedPath)) {
    const ordered_json seedJson =
        ordered_json::parse(files_.readTextFile(seedPath), nullptr, false);
    if (seedJson.is_discarded() || !seedJson.is_object()) {
      fatal("Bad dependency seed (" + seedPath + "): not a JSON object");
    }
    for (const auto& [level, record] : seedJson.items()) {
      const auto depn = readDepnRecord(record);
      if (!depn) {
        fatal("Bad dependency seed for " + level + " (" + seedPath +
              "): not {\"any\": true or false, \"depends\": {level: \"COMP\" or \"GS\"}}");
      }
      seed[level] = *depn;
    }
  } else {
    for (const std::string& level : catalogue_.getJourneyLevels(journey)) seed[level] = {};
  }

  // Noted before readDocument, which gives nothing for a missing and for a damaged file alike. A
  // missing file takes the seed as it stands; only a damaged one goes on to the releases at the
  // end.
  const bool present = files_.fileExists(progress.depnFile, Base::documents);
  const auto doc = readDocument(
      progress.depnFile,
      "rebuilt from its seed and the releases the stored statuses earned, nothing in it could "
      "be read");
  if (!doc) {
    progress.depn = seed;
    if (!present) return true;
  } else {
    int bad = 0;
    for (const auto& [level, record] : doc->items()) {
      if (const auto depn = readDepnRecord(record)) {
        progress.depn[level] = *depn;
      } else {
        ++bad;
      }
    }
    // A file whose records can all be read is used as stored: the seed adds nothing and no rewrite
    // is needed.
    if (bad == 0) return false;
    files_.recoverDamaged(progress.depnFile, recordsUnread(bad, doc->size()),
                          "rebuilt keeping the readable records, the rest from its seed and the "
                          "releases the stored statuses earned");
    // emplace leaves the readable records alone and fills in only the levels they lack. Those come
    // with the seed's full requirements, including ones the player has already met, which the loop
    // below takes off again.
    for (const auto& [level, depn] : seed) progress.depn.emplace(level, depn);
  }
  // Replays the stored level statuses. If the seed asks COMP of level A and A is stored as COMP,
  // that requirement goes, and the dependent level opens if it was the last one. The false keeps a
  // repair from sending unlocked records. releaseDepn finds its data through journeyOf, so
  // `progress` must be the entry held in journeys_; it changes only the dependencies, not the
  // levels being walked.
  for (const auto& [level, record] : progress.levels) {
    if (rank(record.gstatus) >= 1) releaseDepn(journey, level, record.gstatus, false);
  }
  return true;
}

// Like the three writers after it, this builds the whole document from memory, so a change must be
// in the record before the call.
void DynamicLevelGameData::writeJourney(const JourneyProgress& progress) const {
  files_.jsonStructWrite(progress.journeyFile, Base::documents,
                         ordered_json{{"gstatus", progress.journey.gstatus}});
}

void DynamicLevelGameData::writeLevels(const JourneyProgress& progress) const {
  ordered_json levels = ordered_json::object();
  for (const auto& [level, record] : progress.levels) levels[level] = {{"gstatus", record.gstatus}};
  files_.jsonStructWrite(progress.levelFile, Base::documents, levels);
}

// Grouped by level, then game, with the four fields readGame looks for; leaving one out would make
// each record count as damaged at the next load.
void DynamicLevelGameData::writeGames(const JourneyProgress& progress) const {
  ordered_json levels = ordered_json::object();
  for (const auto& [level, games] : progress.games) {
    ordered_json records = ordered_json::object();
    for (const auto& [game, record] : games) {
      records[game] = {{"gstatus", record.gstatus},
                       {"hiscore", record.hiscore},
                       {"currentGameFile", record.currentGameFile},
                       {"isCurrentGame", record.isCurrentGame}};
    }
    levels[level] = std::move(records);
  }
  files_.jsonStructWrite(progress.gamesFile, Base::documents, levels);
}

void DynamicLevelGameData::writeDepn(const JourneyProgress& progress) const {
  ordered_json levels = ordered_json::object();
  for (const auto& [level, depn] : progress.depn) levels[level] = depnJson(depn);
  files_.jsonStructWrite(progress.depnFile, Base::documents, levels);
}

const DynamicLevelGameData::JourneyProgress* DynamicLevelGameData::findJourney(
    const std::string& journey) const {
  const auto found = journeys_.find(journey);
  return found == journeys_.end() ? nullptr : &found->second;
}

// For callers about to change the journey. An unknown name is fatal, where operator[] would
// quietly add an empty journey for it.
DynamicLevelGameData::JourneyProgress& DynamicLevelGameData::journeyOf(const std::string& journey) {
  const auto found = journeys_.find(journey);
  if (found == journeys_.end()) fatal("Journey not found: " + journey);
  return found->second;
}

// Looks up with find at each step, so asking for an unknown journey, level or game adds nothing to
// the store; each of the three gives null.
const GameProgress* DynamicLevelGameData::findGame(const std::string& journey,
                                                   const std::string& level,
                                                   const std::string& game) const {
  const JourneyProgress* progress = findJourney(journey);
  if (!progress) return nullptr;
  const auto games = progress->games.find(level);
  if (games == progress->games.end()) return nullptr;
  const auto record = games->second.find(game);
  return record == games->second.end() ? nullptr : &record->second;
}

// Gives a copy, which later changes to the store do not reach, and treats unknown names as an
// ordinary answer. getGameDetails gives the stored record itself and stops on unknown names.
std::optional<GameProgress> DynamicLevelGameData::getGameDetailsUrl(const std::string& journey,
                                                                    const std::string& level,
                                                                    const std::string& game) const {
  const GameProgress* record = findGame(journey, level, game);
  if (!record) return std::nullopt;
  return *record;
}

const GameProgress& DynamicLevelGameData::getGameDetails(const std::string& journey,
                                                         const std::string& level,
                                                         const std::string& game) const {
  const GameProgress* record = findGame(journey, level, game);
  if (!record) fatal("Journey/Level/Game not found: " + journey + "/" + level + "/" + game);
  return *record;
}

GameProgress& DynamicLevelGameData::gameOf(const std::string& journey, const std::string& level,
                                           const std::string& game) {
  // The store itself is not const here, so handing out its own record for change is sound.
  return const_cast<GameProgress&>(getGameDetails(journey, level, game));
}

// Stores score and status as given, without comparing them to the old ones. The rule that neither
// goes down is kept by recordCompletion before it calls this.
void DynamicLevelGameData::setGameDetails(const std::string& journey, const std::string& level,
                                          const std::string& game, int hiscore,
                                          const std::string& status) {
  GameProgress& record = gameOf(journey, level, game);
  record.hiscore = hiscore;
  record.gstatus = status;
  writeGames(journeyOf(journey));
}

void DynamicLevelGameData::inGame(const std::string& journey, const std::string& level,
                                  const std::string& game, bool flag) {
  gameOf(journey, level, game).isCurrentGame = flag;
  writeGames(journeyOf(journey));
}

const StatusRecord& DynamicLevelGameData::getLevelDetails(const std::string& journey,
                                                          const std::string& level) const {
  if (const JourneyProgress* progress = findJourney(journey)) {
    const auto found = progress->levels.find(level);
    if (found != progress->levels.end()) return found->second;
  }
  fatal("Level not found: " + journey + "/" + level);
}

std::optional<StatusRecord> DynamicLevelGameData::getLevelDetailsUrl(
    const std::string& journey, const std::string& level) const {
  const JourneyProgress* progress = findJourney(journey);
  if (!progress) return std::nullopt;
  const auto found = progress->levels.find(level);
  if (found == progress->levels.end()) return std::nullopt;
  return found->second;
}

void DynamicLevelGameData::setLevelDetails(const std::string& journey, const std::string& level,
                                           const std::string& status) {
  // Called for its check alone: an unknown level stops here, before operator[] below could create
  // a record for it.
  getLevelDetails(journey, level);
  JourneyProgress& progress = journeyOf(journey);
  progress.levels[level].gstatus = status;
  writeLevels(progress);
}

const StatusRecord& DynamicLevelGameData::getJourneyDetails(const std::string& journey) const {
  const JourneyProgress* progress = findJourney(journey);
  if (!progress) fatal("Journey not found: " + journey);
  return progress->journey;
}

std::optional<StatusRecord> DynamicLevelGameData::getJourneyDetailsUrl(
    const std::string& journey) const {
  const JourneyProgress* progress = findJourney(journey);
  if (!progress) return std::nullopt;
  return progress->journey;
}

void DynamicLevelGameData::setJourneyDetails(const std::string& journey,
                                             const std::string& status) {
  JourneyProgress& progress = journeyOf(journey);
  progress.journey.gstatus = status;
  writeJourney(progress);
}

// An unknown journey or level gives a default LevelDepn, the same answer as for a level that has
// no dependency record.
LevelDepn DynamicLevelGameData::readLevelDepn(const std::string& journey,
                                              const std::string& level) const {
  const JourneyProgress* progress = findJourney(journey);
  if (!progress) return {};
  const auto found = progress->depn.find(level);
  return found == progress->depn.end() ? LevelDepn{} : found->second;
}

std::string DynamicLevelGameData::readLevelDepnEnglish(const std::string& journey,
                                                       const std::string& level) const {
  // Built by appending only: each requirement is followed by ", " or, the last one, ".".
  const LevelDepn depn = readLevelDepn(journey, level);
  std::string sentence = "Requires ";
  // Two requirements, COMP of one level and GS of another, read: Requires 'first' be completed,
  // 'second' be completed Gold Star.
  for (std::size_t i = 0; i < depn.depends.size(); ++i) {
    const auto& [required, status] = depn.depends[i];
    sentence.append("'").append(levelDisplay(required)).append("'");
    sentence.append(status == kGs ? " be completed Gold Star" : " be completed");
    sentence.append(i + 1 < depn.depends.size() ? ", " : ".");
  }
  return sentence;
}

// Each timer's id is kept so that the destructor can cancel it.
void DynamicLevelGameData::later(std::int64_t ms, std::function<void()> send) {
  timers_.push_back(scheduler_.after(ms, std::move(send)));
}

// Removes the requirements that ask this status of the level; a level left without any opens,
// and its unlocked record goes out a second later.
void DynamicLevelGameData::releaseDepn(const std::string& journey, const std::string& level,
                                       const std::string& status, bool sendRecords) {
  JourneyProgress& progress = journeyOf(journey);
  // Gold Star also meets a requirement for COMP, so GS makes two passes. COMP makes one and leaves
  // a requirement for GS standing.
  const std::vector<std::string> passes =
      status == kGs ? std::vector<std::string>{kComp, kGs} : std::vector<std::string>{kComp};
  for (const std::string& pass : passes) {
    for (auto& [dependent, depn] : progress.depn) {
      // A level with `any` false is already open; passing over it keeps it from being recorded as
      // unlocked again.
      if (!depn.any) continue;
      const auto before = depn.depends.size();
      std::erase_if(depn.depends, [&](const auto& requirement) {
        return requirement.first == level && requirement.second == pass;
      });
      // A level opens only when this pass took something from it and nothing is left. One that
      // needs COMP of A and GS of B stays closed after A is completed and opens when B reaches GS.
      // The size test passes over levels this status does not concern.
      if (depn.depends.size() == before || !depn.depends.empty()) continue;
      depn.any = false;
      if (sendRecords) {
        // Journey and level name are captured by copy, because the references used here need not
        // be valid any more when the timer fires.
        later(kUnlockRecordDelayMs, [this, journey, dependent = dependent] {
          events_.gaLevelUnlocked(journey, dependent);
        });
      }
    }
  }
}

// The way in for a level just completed: it releases with unlocked records and then writes the
// dependency file once, whether or not a level opened. loadDepn calls releaseDepn directly and
// leaves the writing to loadJourney.
void DynamicLevelGameData::removeDepn(const std::string& journey, const std::string& level,
                                      const std::string& status) {
  if (journey.empty() || level.empty() || status.empty()) fatal("clearDepn missing params");
  if (status != kComp && status != kGs) fatal("removeDepn needs COMP or GS, not " + status);
  releaseDepn(journey, level, status, true);
  writeDepn(journeyOf(journey));
}

void DynamicLevelGameData::gameComplete(const std::string& journey, const std::string& level,
                                        const std::string& game, int score) {
  // The result is not needed here: a score that does not beat the stored one changes nothing, so
  // there is nothing to write.
  recordCompletion(journey, level, game, score);
}

void DynamicLevelGameData::recordMove(const std::string& journey, const std::string& level,
                                      const std::string& game, std::optional<int> completedScore) {
  // The flag is set before recordCompletion runs, so that a better score and the flag go out in a
  // single write. The write at the end serves moves that finish no game or do not beat the best
  // score.
  gameOf(journey, level, game).isCurrentGame = true;
  // A completion that raises the best score writes the games file, the flag with it.
  if (completedScore && recordCompletion(journey, level, game, *completedScore)) return;
  writeGames(journeyOf(journey));
}

// True exactly when the games file was written, which recordMove relies on to skip its own write.
// Each stage goes on to the next only if it raised a status: game, then level, then journey.
bool DynamicLevelGameData::recordCompletion(const std::string& journey, const std::string& level,
                                            const std::string& game, int score) {
  if (journey.empty() || level.empty() || game.empty()) fatal("Missing params");
  // A copy, not a reference: setGameDetails overwrites the record, and the old status is still
  // needed afterwards to see whether it changed.
  const GameProgress before = gameOf(journey, level, game);
  // Equalling the best score is no improvement and leaves score, status and files alone.
  if (score <= before.hiscore) return false;
  const auto summary = catalogue_.getJourneyLevelGameDataUrl(journey, level, game);
  // Stored records may outlive their catalogue entry, so a game can be found in the store and
  // still be missing here. The stop comes before anything is changed.
  if (!summary) fatal("Not found Journey/Level/Game: " + journey + "/" + level + "/" + game);

  // A status already stored is never lowered, even by a catalogue whose targets have changed.
  std::string status = score >= summary->goldstarTarget ? kGs : kComp;
  // With a target of 100, a score of 120 earns GS and 90 earns COMP. If the game already holds GS
  // from a best of 80 under a lower target, 90 becomes the new best score and GS stays.
  if (rank(before.gstatus) > rank(status)) status = before.gstatus;
  setGameDetails(journey, level, game, score, status);
  // The better score is stored by now; with the game's status unchanged there is nothing new to
  // carry up to the level.
  if (before.gstatus == status) return true;

  // The lowest status in the list decides: COMP, GS, GS gives COMP, and a single NONE gives NONE.
  // GS needs the whole list at GS.
  const auto rollUp = [](const std::vector<std::string>& statuses) {
    if (std::find(statuses.begin(), statuses.end(), kNone) != statuses.end()) return kNone;
    if (std::find(statuses.begin(), statuses.end(), kComp) != statuses.end()) return kComp;
    return kGs;
  };
  std::vector<std::string> gameStatuses;
  // Walks the catalogue's games, not the stored ones, so a kept record of a game no longer in the
  // catalogue cannot hold the level back. It must follow setGameDetails to see the new status.
  for (const std::string& key : catalogue_.getJourneyLevelGames(journey, level)) {
    gameStatuses.push_back(getGameDetails(journey, level, key).gstatus);
  }
  const std::string levelStatus = rollUp(gameStatuses);
  // Goes on only when the level's status rises. A level with an unfinished game rolls up to NONE
  // and ends here.
  if (rank(levelStatus) <= rank(getLevelDetails(journey, level).gstatus)) return true;
  later(kLevelRecordDelayMs, [this, journey, level, levelStatus] {
    events_.gaCompleteLevel(journey, level, levelStatus);
  });
  setLevelDetails(journey, level, levelStatus);
  // Having outranked a stored status of at least NONE, levelStatus is COMP or GS, the two values
  // removeDepn accepts.
  removeDepn(journey, level, levelStatus);

  std::vector<std::string> levelStatuses;
  // The same rule one step up, read after setLevelDetails so that the level just raised counts
  // with its new status: levels at GS and COMP make the journey COMP.
  for (const std::string& key : catalogue_.getJourneyLevels(journey)) {
    levelStatuses.push_back(getLevelDetails(journey, key).gstatus);
  }
  const std::string journeyStatus = rollUp(levelStatuses);
  // The journey's status too can only rise; the level's own changes are already stored when this
  // returns.
  if (rank(journeyStatus) <= rank(getJourneyDetails(journey).gstatus)) return true;
  later(kJourneyRecordDelayMs,
        [this, journey, journeyStatus] { events_.gaCompleteJourney(journey, journeyStatus); });
  setJourneyDetails(journey, journeyStatus);
  return true;
}

// Deletes the four files of each loaded journey. The records in memory are not touched, so a
// setter called afterwards writes its file again from them.
void DynamicLevelGameData::clear() {
  for (const auto& [journey, progress] : journeys_) {
    for (const std::string* file :
         {&progress.journeyFile, &progress.levelFile, &progress.gamesFile, &progress.depnFile}) {
      files_.deleteFile(*file);
    }
  }
}

}  // namespace vt
