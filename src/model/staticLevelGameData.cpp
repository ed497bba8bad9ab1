/*
 * Builds a catalogue of journeys, levels and games in one walk of the folder tree, run from the
 * constructor, and answers later lookups from memory. Each game passes through the same steps: its
 * folder is listed and checked, its examples and main record are read, and the star target is
 * worked out from both. Key vectors keep the order of the listings, while maps beside them hold
 * the data by key. Bad content ends in fatal, and the code after such a call relies on it not
 * returning. Lookups share one chain of find methods, which give null for an unknown key; the
 * callers turn that into a fatal stop or an empty result.
 */
#include "model/staticLevelGameData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "base/fatal.h"
#include "foundation/jsonNumbers.h"
#include "foundation/savedGameName.h"
#include "foundation/textUtils.h"

namespace vt {

using namespace constants;

namespace {

using nlohmann::json;

// Journey keys are appended to this with no separator, so the constant has to end in a slash.
const std::string kGridDir(constants::GRID_DIR);
// Six example files pass checkGameFolder; a seventh is fatal.
constexpr int kMaxExamples = 6;
// Only this exact difficulty marks a tutorial game; 49 and 51 count as ordinary ones.
constexpr int kTutorialDifficulty = 50;

// substr cuts its count to what is there, so a text shorter than the prefix compares unequal
// instead of throwing.
bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The size test has to come first: for a shorter text the unsigned subtraction would wrap and
// substr would throw.
bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Gives 0 when the text does not start with a digit. The cast is needed because isdigit is
// undefined for negative char values.
size_t leadingDigits(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && std::isdigit(static_cast<unsigned char>(text[n]))) ++n;
  return n;
}

// The key without its leading digits and the marker that follows them ("J_", "GROUP_").
std::string withoutPrefix(std::string_view key, std::string_view marker) {
  // "12J_Sea" becomes "J_Sea" here and "Sea" after the marker goes. A key without the marker loses
  // only its digits.
  std::string_view rest = key.substr(leadingDigits(key));
  if (startsWith(rest, marker)) rest.remove_prefix(marker.size());
  return std::string(rest);
}

// At least one digit must come before the marker: "3GROUP_A" is a level, while "GROUP_A" and
// "d.txt" are not.
bool isLevelEntry(std::string_view name) {
  const size_t digits = leadingDigits(name);
  return digits > 0 && startsWith(name.substr(digits), "GROUP");
}

// A whole number written as text, blanks around it allowed.
std::optional<int> integerText(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  // from_chars takes a minus sign but not a plus, so "+7" has to lose its sign to be read as 7.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test rejects text with a tail: "12a" stops at the "a" and gives nothing. A number too
  // large for int comes back as an error and gives nothing too.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// Accepts the value as text or as a JSON number, so "35" in quotes gives 35. A missing key gives
// nothing.
std::optional<int> numberField(const json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end()) return std::nullopt;
  if (found->is_string()) return integerText(found->get_ref<const std::string&>());
  return jsonInt(*found);
}

// The score in an example's name: the first run of digits right after an underscore.
std::optional<int> scoreInName(std::string_view name) {
  // Adding to i rather than subtracting from size keeps an empty name from wrapping, and keeps
  // name[i + 1] in range.
  for (size_t i = 0; i + 1 < name.size(); ++i) {
    if (name[i] != '_' || !std::isdigit(static_cast<unsigned char>(name[i + 1]))) continue;
    // "sol_120_best" gives 120. In "sol_a_45" the first underscore is passed over because a letter
    // follows it, and the result is 45.
    const std::string_view digits = name.substr(i + 1, leadingDigits(name.substr(i + 1)));
    // The search ends at the first run even when it is too long for an int; the result is then
    // nothing.
    return integerText(digits);
  }
  return std::nullopt;
}

// The text of a game record of the catalogue, read with one open of the file. It stops with the
// very messages of readGameFile; the reason for a failed read (missing, outside the folder or
// unreadable) is looked up only when the read fails, and a missing file gives missingText.
std::string readCatalogueText(const Files& files, const std::string& path,
                              const std::string& missingText) {
  ReadResult read = files.jsonFileRead(path, Base::resource);
  if (!read.text) {
    // Tested before existence, so a path that leaves the folder gets its own message and is not
    // reported as missing.
    if (!files.pathFor(path, Base::resource)) {
      fatal(missingText + ": the path leaves the resource folder");
    }
    if (!files.fileExists(path)) fatal(missingText);
    fatal("Error in jsonFile(" + path + "): " + read.error);
  }
  // Each way through the failure branch ends in fatal, so the text is present here. The move
  // avoids a copy, which returning a member of a local would otherwise make.
  return std::move(*read.text);
}

// A record's text decoded, with readGameFile's message when it is not JSON.
json decodeCatalogueGame(const std::string& text, const std::string& path) {
  json decoded = parseJsonText(text);
  // A parse failure shows up as a discarded value, which has to be caught before the caller looks
  // for fields.
  if (decoded.is_discarded()) {
    fatal("Error in json.decode(" + controlsAsBlanks(text) + "): " + path + " is not JSON");
  }
  return decoded;
}

// The parameters of an optional file (j.txt, d.txt, x.txt), read with one open: nothing when
// the file is not there. A file that is there but cannot be read goes through readParamFile,
// which reports it.
std::optional<std::map<std::string, std::string>> optionalParams(const Files& files,
                                                                 const std::string& path) {
  const ReadResult read = files.jsonFileRead(path, Base::resource);
  if (read.text) return Files::paramsFromText(*read.text);
  if (!files.fileExists(path)) return std::nullopt;
  return files.readParamFile(path);
}

// A key that is absent gives nothing, which stays distinct from a key that is present with an
// empty value.
std::optional<std::string> param(const std::map<std::string, std::string>& params,
                                 const char* key) {
  const auto found = params.find(key);
  if (found == params.end()) return std::nullopt;
  return found->second;
}

// The files of a game folder, by kind.
struct GameFolder {
  std::vector<std::string> computed, uncomputed, examples;  // _sol, _nocalc, sol_ files
  bool hasParams = false;                                   // x.txt
};

// Sorts names by the first test that fits, so the order matters: "sol_120_nocalc" would count as a
// main file, not as an example. Names that fit no test are ignored, and each list keeps the order
// of the listing.
GameFolder listGameFolder(const Files& files, const std::string& folder) {
  GameFolder found;
  for (const std::string& name : files.readDir(folder)) {
    if (endsWith(name, "_sol")) {
      found.computed.push_back(name);
    } else if (endsWith(name, "_nocalc")) {
      found.uncomputed.push_back(name);
    } else if (name == "x.txt") {
      found.hasParams = true;
    } else if (startsWith(name, "sol_")) {
      found.examples.push_back(name);
    }
  }
  return found;
}

// A game folder holds one to kMaxExamples examples and exactly one _sol or _nocalc file.
void checkGameFolder(const GameFolder& found, const std::string& gameText) {
  if (found.examples.empty()) fatal(gameText + " did not have any example file");
  if (found.examples.size() > kMaxExamples) {
    fatal(gameText + " has " + std::to_string(found.examples.size()) + " example files");
  }
  if (found.computed.empty() && found.uncomputed.empty()) {
    fatal(gameText + " must have a _sol or _nocalc file");
  }
  if (!found.computed.empty() && !found.uncomputed.empty()) {
    fatal(gameText + " cannot have both a _sol or _nocalc file");
  }
  // One of the two lists is empty by now, so a sum above one means two files of the same kind.
  // buildGame takes the front of the other list and relies on exactly one being left.
  if (found.computed.size() + found.uncomputed.size() > 1) {
    fatal(gameText + " has more than one _sol or _nocalc file");
  }
}

// The game's main record (its _sol or _nocalc file) with the fields every game must have.
struct MainNumbers {
  // Filled for a "_nocalc" game as well, although its summary shows no high score, because the
  // star target starts from it.
  int hiScore = 0;
  int moveTarget = 0;
};
// The main record into the summary: plainly written records straight from their text, any
// other through the JSON parser, with the same messages.
MainNumbers readMainRecord(const Files& files, const std::string& mainPath, bool computed,
                           GameSummaryData& summary) {
  const std::string inMain = " (" + mainPath + ")";
  const std::string mainText = readCatalogueText(files, mainPath, "No file" + inMain);
  summary.computed = computed;
  std::optional<int> hiScore;
  std::optional<int> moveTarget;
  DataGame::PlainNumbers numbers;
  // loadPlainText must run first, as it fills the numbers tested after it. When a required field
  // is missing or the score is out of range, the record is read again as JSON, where each missing
  // field has its own message.
  const bool plain = summary.game.loadPlainText(mainText, numbers) && numbers.named &&
                     numbers.level && numbers.quickest && numbers.hiScore &&
                     (!numbers.score || (*numbers.score >= 0 && *numbers.score <= MOST_SCORE));
  if (plain) {
    if (numbers.score) summary.game.setScore(*numbers.score);
    hiScore = numbers.hiScore;
    moveTarget = numbers.quickest;
    summary.difficulty = numbers.level;
    // A "_nocalc" game keeps these two empty even if its record carries them.
    if (computed) {
      summary.solutions = numbers.solutions;
      summary.loscore = numbers.loScore;
    }
  } else {
    // The plain load may have succeeded with only the field tests failing, so the JSON load starts
    // from a fresh board.
    summary.game = DataGame();
    const json main = decodeCatalogueGame(mainText, mainPath);
    if (!main.is_object() || !main.contains("name")) fatal("Fail, no game name" + inMain);
    if (!main.contains("level")) fatal("Fail, no difficulty level" + inMain);
    if (!main.contains("quickest")) fatal("Fail, no move target" + inMain);
    if (!main.contains("hiScore")) fatal("Fail, no GS target" + inMain);
    // Indexing a const JSON object with an absent key is undefined in the library, so the contains
    // tests above have to stay ahead of this.
    hiScore = jsonInt(main["hiScore"]);
    if (!hiScore) fatal("Fail, GS target is not a number" + inMain);
    moveTarget = jsonInt(main["quickest"]);
    if (!moveTarget) fatal("Fail, move target is not a number" + inMain);
    summary.game.loadFromJson(main, mainPath);
    // Unlike the two targets, a level that is no number does not stop the build: "hard" leaves the
    // difficulty empty.
    summary.difficulty = numberField(main, "level");
    if (computed) {
      summary.solutions = numberField(main, "solutions");
      summary.loscore = numberField(main, "loScore");
    }
  }
  // Read after both branches, since the JSON route replaces the game object.
  summary.displayName = summary.game.getName();
  if (computed) summary.hiscore = hiScore;
  // Both branches have set the two targets or stopped in fatal, so they can be dereferenced from
  // here on.
  summary.moveTarget = *moveTarget;
  summary.gameFilePath = mainPath;
  return {*hiScore, *moveTarget};
}

// Later sources override earlier ones: the high score, then a positive best example, then GS from
// x.txt. With 300, 320 and "250" the target is 250; without GS it is 320, and without a best
// example 300. GS may lower the target as well as raise it.
int goldstarTarget(int hiScore, const std::optional<int>& bestScore,
                   const std::map<std::string, std::string>& params, const std::string& path) {
  int target = hiScore;
  if (bestScore && *bestScore > 0) target = *bestScore;
  if (const auto gs = param(params, "GS")) {
    // The word TUT stands for a target of 1; other text has to be a whole number.
    const std::optional<int> fromParams = *gs == "TUT" ? std::optional<int>(1) : integerText(*gs);
    if (!fromParams) fatal("Fail, x.txt GS (" + *gs + ") is not a number for " + path);
    target = *fromParams;
  }
  return target;
}

}  // namespace

// Holds both arguments by reference. The walk is finished when the constructor returns, and the
// maps do not change after that.
StaticLevelGameData::StaticLevelGameData(const Files& files, const DebugLog& log)
    : files_(files), log_(log) {
  // Each name listed here is taken as a journey, with no filter like the one for levels, so the
  // listing must hold journey folders only.
  for (const std::string& journey : files_.readDir(kGridDir)) {
    journeyKeys_.push_back(journey);
    buildJourney(journey);
  }
}

void StaticLevelGameData::buildJourney(const std::string& journey) {
  // References into a std::map stay valid while other entries are added, so entry and data can be
  // held through the whole walk below.
  JourneyEntry& entry = journeys_[journey];
  JourneyData& data = entry.data;
  data.displayName = withoutPrefix(journey, "J_");
  const std::string folder = kGridDir + journey;
  if (const auto found = optionalParams(files_, folder + "/j.txt")) {
    const auto& params = *found;
    data.image = param(params, "IMAGE");
    data.text = param(params, "TEXT");
    data.imgcomp = param(params, "IMGCOMP");
    data.imggs = param(params, "IMGGS");
    data.cseq = param(params, "CSEQ");
    data.cseqdata = param(params, "CSEQDATA");
  }
  for (const std::string& level : files_.readDir(folder)) {
    // Passes over j.txt and other entries of the folder that are not levels.
    if (!isLevelEntry(level)) continue;
    // The map sorts by key, so this vector is what preserves the listed order of the levels.
    entry.levelKeys.push_back(level);
    LevelEntry& levelEntry = entry.levels[level];
    levelEntry.data.displayName = withoutPrefix(level, "GROUP_");
    const std::string levelFolder = folder + "/" + level;
    if (const auto found = optionalParams(files_, levelFolder + "/d.txt")) {
      const auto& params = *found;
      levelEntry.data.quote = param(params, "QUOTE");
      levelEntry.data.instruction = param(params, "INSTRUCTION");
      levelEntry.data.cseq = param(params, "CSEQ");
      levelEntry.data.cseqdata = param(params, "CSEQDATA");
    }
    // Types are asked for here because game names follow no pattern; plain files such as d.txt are
    // dropped by the type test.
    for (const DirEntry& game : files_.readDirWithType(levelFolder)) {
      if (game.fileType != "DIR") continue;
      // Counts over all levels of the journey, not per level.
      ++data.gameCount;
      levelEntry.gameKeys.push_back(game.fileName);
      // The journey's data goes along so that each game can widen the difficulty range.
      levelEntry.games[game.fileName] = buildGame(journey, level, game.fileName, data);
    }
  }
}

// Checks the folder before opening a game file, so the readers below can take the lists as well
// formed. The examples come before the main record, so when both are faulty the example's message
// is the one that stops the build.
StaticLevelGameData::GameEntry StaticLevelGameData::buildGame(const std::string& journey,
                                                              const std::string& level,
                                                              const std::string& game,
                                                              JourneyData& journeyData) {
  const std::string path = journey + "/" + level + "/" + game;
  const std::string folder = kGridDir + path;
  const std::string gameText = "Error Game " + path;
  const GameFolder files = listGameFolder(files_, folder);
  checkGameFolder(files, gameText);

  GameEntry entry;
  const std::optional<int> bestScore = readExamples(path, folder, files.examples, entry);
  const bool computed = !files.computed.empty();
  // The front exists because checkGameFolder has left exactly one main file across the two lists.
  const std::string mainPath =
      folder + "/" + (computed ? files.computed : files.uncomputed).front();
  GameSummaryData& summary = entry.summary;
  const MainNumbers main = readMainRecord(files_, mainPath, computed, summary);

  std::map<std::string, std::string> params;
  // Without x.txt the map stays empty: the texts below are then nothing and the target comes from
  // the scores alone.
  if (files.hasParams) params = files_.readParamFile(folder + "/x.txt");
  summary.goldstarTarget = goldstarTarget(main.hiScore, bestScore, params, path);
  // Has to follow readMainRecord, which sets the difficulty.
  widenDifficultyRange(journeyData, summary.difficulty);
  summary.ex = param(params, "EX");
  summary.tutorial = param(params, "TUTORIAL");
  summary.hint = param(params, "HINT");
  summary.message = param(params, "MESSAGE");
  summary.cseq = param(params, "CSEQ");
  summary.cseqdata = param(params, "CSEQDATA");

  claimSavedGameName(journey, level, game, path, gameText);
  return entry;
}

// Works in passes: read and check each file, sort the names by score, then fill the fingerprint
// map from the sorted names. A file named "sol_120_best" must hold the score 120 inside.
std::optional<int> StaticLevelGameData::readExamples(const std::string& path,
                                                     const std::string& folder,
                                                     const std::vector<std::string>& exampleFiles,
                                                     GameEntry& entry) const {
  std::optional<int> bestScore;
  for (const std::string& file : exampleFiles) {
    const std::string named = path + "/" + file;
    const std::optional<int> nameScore = scoreInName(file);
    if (!nameScore) fatal("Example file " + named + " does not contain the _DDD_ score in it");
    const std::string resourcePath = folder + "/" + file;
    // The file is loaded as a game record first; its score is then checked under its own
    // message, so the record's loader is not the one to judge it.
    const std::string text = readCatalogueText(files_, resourcePath, "No grid at: " + resourcePath);
    DataGame board;
    DataGame::PlainNumbers numbers;
    std::optional<int> fileScore;
    if (board.loadPlainText(text, numbers)) {
      fileScore = numbers.score;
    } else {
      json example = decodeCatalogueGame(text, resourcePath);
      json score;
      if (example.is_object() && example.contains("score")) {
        // Moving the value out leaves a null behind, so the field is erased as well; otherwise the
        // loader would meet a null score.
        score = std::move(example["score"]);
        example.erase("score");
      }
      board.loadFromJson(example, resourcePath);
      fileScore = jsonInt(score);
    }
    // Reached from both routes, so a record without a score gets the same message however it was
    // written.
    if (!fileScore) fatal("No internal score found in " + named);
    if (*nameScore != *fileScore) {
      fatal("Score missmatch: filename(" + std::to_string(*nameScore) + ") inside(" +
            std::to_string(*fileScore) + ") for " + named);
    }
    const bool best = file.find("_best") != std::string::npos;
    entry.examples[file] = ExampleData{*fileScore, best, resourcePath, board.getGrid().getHash()};
    // Only "_best" files count, and the highest wins whatever the listing order. With none of them
    // the result is nothing and the target falls back to the high score.
    if (best && (!bestScore || *fileScore > *bestScore)) bestScore = *fileScore;
  }
  entry.exampleNames = exampleFiles;
  // A stable sort keeps examples of equal score in listed order. The comparison finds existing
  // entries only, since each name was stored in the loop above.
  std::stable_sort(entry.exampleNames.begin(), entry.exampleNames.end(),
                   [&](const std::string& a, const std::string& b) {
                     return entry.examples[a].score < entry.examples[b].score;
                   });
  for (const std::string& file : entry.exampleNames) {
    const ExampleData& example = entry.examples[file];
    // Relies on the ascending sort: a later write replaces an earlier one, so boards with one
    // fingerprint and scores 90 and 120 end up at 120.
    entry.hashScores[example.hash] = example.score;
  }
  return bestScore;
}

// In the range 0 means not set yet and -1 means closed by a tutorial. Difficulties 30, 20 and 45
// give 30-30, 20-30 and 20-45; a 50 then sets both ends to -1, and a later 10 changes nothing.
void StaticLevelGameData::widenDifficultyRange(JourneyData& journeyData,
                                               const std::optional<int>& difficulty) const {
  if (!difficulty || *difficulty <= 0) {
    // Tested before the closed state, so the warning is logged in a tutorial journey too.
    log_.vtprint("WARNING - no difficulty for game", Channel::staticload);
  } else if (journeyData.dLow != -1) {
    const int d = *difficulty;
    if (d == kTutorialDifficulty) {
      journeyData.dLow = -1;
      journeyData.dHigh = -1;
    } else {
      // Without the zero test the low end would stay at 0, as no positive difficulty lies below
      // it.
      if (journeyData.dLow == 0 || d < journeyData.dLow) journeyData.dLow = d;
      if (journeyData.dHigh == 0 || d > journeyData.dHigh) journeyData.dHigh = d;
    }
  }
}

void StaticLevelGameData::claimSavedGameName(const std::string& journey, const std::string& level,
                                             const std::string& game, const std::string& path,
                                             const std::string& gameText) {
  // The saved game in progress is named from parts of the three keys: two games must not share
  // a name, or one would overwrite the other's saved game.
  const std::string savedName = mkCurrentFilename(journey, level, game);
  // emplace leaves an existing entry alone and returns it, so on a clash the message can give the
  // path of the game that took the name first.
  const auto [clash, added] = savedGameNames_.emplace(savedName, path);
  if (!added) {
    fatal(gameText + " has the saved-game name " + savedName + " of " + clash->second);
  }
}

// Uses find, so asking for an unknown key does not add an entry. The pointer refers into the
// catalogue and is valid as long as this object lives.
const StaticLevelGameData::JourneyEntry* StaticLevelGameData::findJourney(
    const std::string& journey) const {
  const auto found = journeys_.find(journey);
  return found == journeys_.end() ? nullptr : &found->second;
}

// An unknown journey and an unknown level both come back as null; a caller cannot tell them apart.
const StaticLevelGameData::LevelEntry* StaticLevelGameData::findLevel(
    const std::string& journey, const std::string& level) const {
  const JourneyEntry* entry = findJourney(journey);
  if (!entry) return nullptr;
  const auto found = entry->levels.find(level);
  return found == entry->levels.end() ? nullptr : &found->second;
}

// Last link of the chain: null when the journey, the level or the game is unknown.
const StaticLevelGameData::GameEntry* StaticLevelGameData::findGame(const std::string& journey,
                                                                    const std::string& level,
                                                                    const std::string& game) const {
  const LevelEntry* entry = findLevel(journey, level);
  if (!entry) return nullptr;
  const auto found = entry->games.find(game);
  return found == entry->games.end() ? nullptr : &found->second;
}

const JourneyData& StaticLevelGameData::getJourneyData(const std::string& journey) const {
  const JourneyEntry* entry = findJourney(journey);
  if (!entry) fatal("Journey not in catalogue: " + journey);
  return entry->data;
}

// The reference is to the catalogue's own vector, in listed order.
const std::vector<std::string>& StaticLevelGameData::getJourneyLevels(
    const std::string& journey) const {
  const JourneyEntry* entry = findJourney(journey);
  if (!entry) fatal("Journey not in catalogue: " + journey);
  return entry->levelKeys;
}

const LevelData& StaticLevelGameData::getJourneyLevelData(const std::string& journey,
                                                          const std::string& level) const {
  const LevelEntry* entry = findLevel(journey, level);
  if (!entry) fatal("Level not in catalogue: " + journey + "/" + level);
  return entry->data;
}

// getNextGame steps through this order, so the listing decides which game follows which.
const std::vector<std::string>& StaticLevelGameData::getJourneyLevelGames(
    const std::string& journey, const std::string& level) const {
  const LevelEntry* entry = findLevel(journey, level);
  if (!entry) fatal("Level not in catalogue: " + journey + "/" + level);
  return entry->gameKeys;
}

// Shared by the plain game lookups, which therefore stop with the same message on an unknown key.
const StaticLevelGameData::GameEntry& StaticLevelGameData::game(const std::string& journey,
                                                                const std::string& level,
                                                                const std::string& game) const {
  const GameEntry* entry = findGame(journey, level, game);
  if (!entry) fatal("Game not in catalogue: " + journey + "/" + level + "/" + game);
  return *entry;
}

const GameSummaryData& StaticLevelGameData::getJourneyLevelGameData(const std::string& journey,
                                                                    const std::string& level,
                                                                    const std::string& game) const {
  // The parameter hides the method of the same name, so the call needs this->.
  return this->game(journey, level, game).summary;
}

std::optional<std::string> StaticLevelGameData::getNextGame(const std::string& journey,
                                                            const std::string& level,
                                                            const std::string& game) const {
  if (journey.empty() || level.empty() || game.empty()) fatal("Missing Params");
  // An unknown journey or level is fatal here, while an unknown game falls through to an empty
  // result.
  const std::vector<std::string>& games = getJourneyLevelGames(journey, level);
  const auto found = std::find(games.begin(), games.end(), game);
  // The first test guards the second, because stepping past the end iterator is undefined. With
  // games A, B and C, B gives C, and C gives nothing.
  if (found == games.end() || std::next(found) == games.end()) return std::nullopt;
  return *std::next(found);
}

const std::vector<std::string>& StaticLevelGameData::getJourneyLevelGameExamples(
    const std::string& journey, const std::string& level, const std::string& game) const {
  return this->game(journey, level, game).exampleNames;
}

const ExampleData& StaticLevelGameData::getJourneyLevelGameExampleData(
    const std::string& journey, const std::string& level, const std::string& game,
    const std::string& file) const {
  const GameEntry& entry = this->game(journey, level, game);
  // The inner map is const here, so operator[] is not available and a missing file has to be
  // handled explicitly.
  const auto found = entry.examples.find(file);
  if (found == entry.examples.end()) {
    fatal("Example not in catalogue: " + journey + "/" + level + "/" + game + "/" + file);
  }
  return found->second;
}

const std::map<std::string, int>& StaticLevelGameData::getJourneyLevelGameExHashScores(
    const std::string& journey, const std::string& level, const std::string& game) const {
  return this->game(journey, level, game).hashScores;
}

// Returns a copy, so the result does not depend on the lifetime of the catalogue.
std::optional<JourneyData> StaticLevelGameData::getJourneyDataUrl(
    const std::string& journey) const {
  const JourneyEntry* entry = findJourney(journey);
  if (!entry) return std::nullopt;
  return entry->data;
}

std::optional<LevelData> StaticLevelGameData::getJourneyLevelDataUrl(
    const std::string& journey, const std::string& level) const {
  const LevelEntry* entry = findLevel(journey, level);
  if (!entry) return std::nullopt;
  return entry->data;
}

// The copy takes in the whole summary, including its board object.
std::optional<GameSummaryData> StaticLevelGameData::getJourneyLevelGameDataUrl(
    const std::string& journey, const std::string& level, const std::string& game) const {
  const GameEntry* entry = findGame(journey, level, game);
  if (!entry) return std::nullopt;
  return entry->summary;
}

std::string journeyGamesText(const JourneyData& journey) {
  std::string text = " (" + std::to_string(journey.gameCount) + " games";
  // Both special states fail this test, -1 for a tutorial journey and 0 for no difficulty, and
  // show the count alone. Twelve games from 20 to 45 give " (12 games, difficulty 20-45)".
  if (journey.dLow > 0 && journey.dHigh > 0) {
    text += ", difficulty " + std::to_string(journey.dLow) + "-" + std::to_string(journey.dHigh);
  }
  return text + ")";
}

}  // namespace vt
