// The progress store: first start, the status roll-up over a sequence of completions with the
// released requirements and the event-log records at their times, the requirement sentence, and
// the repair of damaged or partial progress files.

#include <gtest/gtest.h>

#include "foundation/engineScheduler.h"
#include "gameFiles.h"
#include "model/dynamicLevelGameData.h"
#include "support/expectFatal.h"
#include "support/recordingEventLog.h"

namespace vt {
namespace {

using Lines = std::vector<std::string>;

// The level keys begin with a number, so sorting them by name gives A, B, C. The tests on record
// order depend on that, because a sorted rewrite would then show.
const std::string kJ = "01J_TUTORIAL_1";
const std::string kOther = "02J_OTHER";
const std::string kA = "1GROUP_A";
const std::string kB = "2GROUP_B";
const std::string kC = "3GROUP_C";

test::GameFixture game(std::string key) {
  test::GameFixture fixture;
  fixture.key = std::move(key);
  return fixture;  // gold-star target 100, from its "_best" example
}

// B needs A completed; C needs A with a gold star and B completed.
const char* kSeed = R"({"2GROUP_B": {"any": true, "depends": {"1GROUP_A": "COMP"}},
  "3GROUP_C": {"any": true, "depends": {"1GROUP_A": "GS", "2GROUP_B": "COMP"}}})";

// Holds everything that outlives one start of the store: the two folders, the clock, the event log
// and the catalogue. A test acts out a restart by calling open again on the same folders, and
// damage by writing into the documents folder between two starts.
class Progress : public ::testing::Test {
 protected:
  void SetUp() override {
    // The catalogue files have to be written before the catalogue object is built from them.
    test::writeCatalogue(resources, tree());
    catalogue.emplace(files, log);
  }

  // Gives a new copy at each call, so a test can extend it and write it out as an updated
  // catalogue.
  std::vector<test::JourneyFixture> tree() const {
    return {{kJ,
             {{kA, {game("a1"), game("a2")}, ""}, {kB, {game("b1")}, ""}, {kC, {game("c1")}, ""}},
             "",
             kSeed},
            {kOther, {{"1GROUP_X", {game("x1")}, ""}}, "", ""}};
  }

  // Acts as a program start: the former store is destroyed first, then a new one is built from the
  // files on disk. The former reference must not be used after that, so tests that open again
  // without keeping the new reference go through store.
  DynamicLevelGameData& open() {
    store.reset();
    store.emplace(files, log, *catalogue, events, scheduler);
    return *store;
  }

  nlohmann::json document(const std::string& name) const {
    // Parsing throws on text that is not JSON, so reading a document this way also checks that it
    // was written whole.
    return nlohmann::json::parse(documents.read(name));
  }

  test::TempFolder resources;
  test::TempFolder documents;
  // Both lists are filled by the callbacks of log, so they are declared before it and outlive it.
  Lines logLines;
  Lines notices;
  DebugLog log{[] { return 0.0; }, true,
               [this](std::string_view line) { logLines.emplace_back(line); },
               [this](std::string_view line) { notices.emplace_back(line); }};
  Files files{resources.path(), documents.path(), log};
  ManualScheduler scheduler;
  test::RecordingEventLog events{scheduler};
  // Optional because its files are written only in SetUp, and because a test can build it anew
  // after an update.
  std::optional<StaticLevelGameData> catalogue;
  // Declared last and so destroyed first, while the catalogue, event log and scheduler it was
  // given still exist.
  std::optional<DynamicLevelGameData> store;
};

TEST_F(Progress, FirstStartWritesFreshFilesSeedsDependenciesAndSendsTheInstallRecord) {
  DynamicLevelGameData& progress = open();
  // A record is its send time and its text. take also empties the list, so the later check for no
  // events speaks of the second start alone.
  EXPECT_EQ(events.take(), Lines{"0 gaInstall"});
  for (const std::string& journey : {kJ, kOther}) {
    for (const char* suffix : {"_journey.txt", "_level.txt", "_games.txt", "_depn.txt"}) {
      EXPECT_TRUE(documents.exists(journey + suffix)) << journey + suffix;
    }
  }
  EXPECT_EQ(document(kJ + "_journey.txt"), nlohmann::json({{"gstatus", "NONE"}}));
  EXPECT_EQ(document(kJ + "_level.txt")[kB], nlohmann::json({{"gstatus", "NONE"}}));
  // The file name is CG_ with the first six characters of the journey, the first two of the level
  // and the game key: 01J_TU, 1G and a1.
  const nlohmann::json a1 = {{"gstatus", "NONE"},
                             {"hiscore", 0},
                             {"currentGameFile", "CG_01J_TU1Ga1.txt"},
                             {"isCurrentGame", false}};
  EXPECT_EQ(document(kJ + "_games.txt")[kA]["a1"], a1);
  EXPECT_EQ(document(kJ + "_depn.txt"), nlohmann::json::parse(kSeed));
  // This journey has no seed, yet its level gets a record that asks for nothing.
  EXPECT_EQ(document(kOther + "_depn.txt"),
            nlohmann::json::parse(R"({"1GROUP_X": {"any": false, "depends": {}}})"));

  EXPECT_EQ(progress.getGameDetails(kJ, kA, "a1"),
            (GameProgress{"NONE", 0, "CG_01J_TU1Ga1.txt", false}));
  EXPECT_EQ(progress.getLevelDetails(kJ, kA).gstatus, "NONE");
  EXPECT_EQ(progress.getJourneyDetails(kJ).gstatus, "NONE");
  EXPECT_EQ(progress.readLevelDepn(kJ, kB), (LevelDepn{true, {{kA, "COMP"}}}));
  EXPECT_EQ(progress.readLevelDepn(kJ, kA), LevelDepn{});

  // The next start reads what was written and is no first start.
  open();
  EXPECT_TRUE(events.take().empty());
  EXPECT_TRUE(logLines.empty());
}

TEST_F(Progress, CompletionsRollUpReleaseRequirementsAndSendTheirRecordsLater) {
  DynamicLevelGameData& progress = open();
  events.take();
  struct Step {
    std::string level, game;
    int score;
    std::string gameStatus, levelA, levelB, levelC, journey;
    bool bOpen, cOpen;
    Lines records;  // times relative to the completion
  };
  // The gold-star target is 100, and a level takes the lowest status among its games. a1 at 90
  // leaves A at NONE until a2 is done too, and then A is only COMP because of a1, which is enough
  // to open B. a1 at 100 lifts A to GS, and C opens because B is completed by then. C ends at GS,
  // but the journey takes the lowest level status and is COMP because of B.
  const Step steps[] = {
      {kA, "a1", 90, "COMP", "NONE", "NONE", "NONE", "NONE", false, false, {}},
      {kA, "a1", 90, "COMP", "NONE", "NONE", "NONE", "NONE", false, false, {}},
      {kA, "a1", 95, "COMP", "NONE", "NONE", "NONE", "NONE", false, false, {}},
      {kA,
       "a2",
       100,
       "GS",
       "COMP",
       "NONE",
       "NONE",
       "NONE",
       true,
       false,
       {"500 gaCompleteLevel 01J_TUTORIAL_1 1GROUP_A COMP",
        "1000 gaLevelUnlocked 01J_TUTORIAL_1 2GROUP_B"}},
      {kB,
       "b1",
       50,
       "COMP",
       "COMP",
       "COMP",
       "NONE",
       "NONE",
       true,
       false,
       {"500 gaCompleteLevel 01J_TUTORIAL_1 2GROUP_B COMP"}},
      {kA,
       "a1",
       100,
       "GS",
       "GS",
       "COMP",
       "NONE",
       "NONE",
       true,
       true,
       {"500 gaCompleteLevel 01J_TUTORIAL_1 1GROUP_A GS",
        "1000 gaLevelUnlocked 01J_TUTORIAL_1 3GROUP_C"}},
      {kC,
       "c1",
       120,
       "GS",
       "GS",
       "COMP",
       "GS",
       "COMP",
       true,
       true,
       {"500 gaCompleteLevel 01J_TUTORIAL_1 3GROUP_C GS",
        "1000 gaCompleteJourney 01J_TUTORIAL_1 COMP"}},
  };
  int number = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE("step " + std::to_string(++number) + ": " + step.game + " " +
                 std::to_string(step.score));
    // The clock runs on through all steps, so records are compared relative to this time. The
    // fourth step starts at 6000, and its record sent at 6500 counts as 500.
    const std::int64_t start = scheduler.nowMs();
    progress.gameComplete(kJ, step.level, step.game, step.score);
    EXPECT_EQ(progress.getGameDetails(kJ, step.level, step.game).gstatus, step.gameStatus);
    EXPECT_EQ(progress.getLevelDetails(kJ, kA).gstatus, step.levelA);
    EXPECT_EQ(progress.getLevelDetails(kJ, kB).gstatus, step.levelB);
    EXPECT_EQ(progress.getLevelDetails(kJ, kC).gstatus, step.levelC);
    EXPECT_EQ(progress.getJourneyDetails(kJ).gstatus, step.journey);
    // any says that requirements are still waiting, so a level is open when it is false.
    EXPECT_EQ(!progress.readLevelDepn(kJ, kB).any, step.bOpen);
    EXPECT_EQ(!progress.readLevelDepn(kJ, kC).any, step.cOpen);
    // The files are written at once; the records go out on their timers.
    EXPECT_TRUE(events.take().empty());
    // Longer than the latest record, at 1000, so none is left over for the next step.
    scheduler.advance(2000);
    Lines records;
    for (const std::string& line : events.take()) {
      // Cuts off the time at the first blank and keeps the blank, ready for the relative time to
      // be put in front.
      const size_t blank = line.find(' ');
      records.push_back(std::to_string(std::stoll(line.substr(0, blank)) - start) +
                        line.substr(blank));
    }
    EXPECT_EQ(records, step.records);
  }
  EXPECT_EQ(progress.getGameDetails(kJ, kA, "a1").hiscore, 100);

  // Everything survives a restart.
  open();
  EXPECT_EQ(store->getGameDetails(kJ, kA, "a1"),
            (GameProgress{"GS", 100, "CG_01J_TU1Ga1.txt", false}));
  EXPECT_EQ(store->getLevelDetails(kJ, kC).gstatus, "GS");
  EXPECT_EQ(store->getJourneyDetails(kJ).gstatus, "COMP");
  EXPECT_EQ(store->readLevelDepn(kJ, kC), LevelDepn{});
}

TEST_F(Progress, ALevelRequiringTwoLevelsSendsOneUnlockRecordAfterTheLastGoes) {
  DynamicLevelGameData& progress = open();
  events.take();
  // C still waits for A after this, so no unlock record is started for it.
  progress.removeDepn(kJ, kB, "COMP");
  EXPECT_EQ(progress.readLevelDepn(kJ, kC), (LevelDepn{true, {{kA, "GS"}}}));
  progress.removeDepn(kJ, kA, "COMP");  // opens B; a COMP does not meet C's GS requirement
  EXPECT_TRUE(progress.readLevelDepn(kJ, kC).any);
  scheduler.advance(1000);
  EXPECT_EQ(events.take(), Lines{"1000 gaLevelUnlocked 01J_TUTORIAL_1 2GROUP_B"});
  progress.removeDepn(kJ, kA, "GS");
  EXPECT_EQ(progress.readLevelDepn(kJ, kC), LevelDepn{});
  EXPECT_EQ(document(kJ + "_depn.txt")[kC], nlohmann::json::parse(R"({"any":false,"depends":{}})"));
  // The last requirement went at 1000, so the record is due at 2000. Stopping at 1999 and then
  // going one further fixes the delay at exactly 1000.
  scheduler.advance(999);
  EXPECT_TRUE(events.take().empty());
  scheduler.advance(1);
  EXPECT_EQ(events.take(), Lines{"2000 gaLevelUnlocked 01J_TUTORIAL_1 3GROUP_C"});
  VT_EXPECT_FATAL(progress.removeDepn(kJ, kA, "NONE"), "removeDepn needs COMP or GS, not NONE");
  VT_EXPECT_FATAL(progress.removeDepn(kJ, "", "GS"), "clearDepn missing params");
}

TEST_F(Progress, TheRequirementSentenceNamesEachLevelInRecordOrder) {
  DynamicLevelGameData& progress = open();
  EXPECT_EQ(progress.readLevelDepnEnglish(kJ, kC),
            "Requires 'A' be completed Gold Star, 'B' be completed.");
  EXPECT_EQ(progress.readLevelDepnEnglish(kJ, kB), "Requires 'A' be completed.");
  // A level that asks for nothing gives the bare opening with its trailing blank, so a caller has
  // to look at any before showing the sentence.
  EXPECT_EQ(progress.readLevelDepnEnglish(kJ, kA), "Requires ");
  EXPECT_EQ(progress.readLevelDepnEnglish(kOther, "1GROUP_X"), "Requires ");
}

TEST_F(Progress, RequirementsKeepTheirRecordOrderThroughEveryRewrite) {
  // Lists B before A, against the order of the key names. A JSON object that sorts its keys would
  // turn them round on the first rewrite.
  resources.write(
      "data/GRIDS/" + kJ + "/depn.txt",
      R"({"3GROUP_C": {"any": true, "depends": {"2GROUP_B": "COMP", "1GROUP_A": "GS"}}})");
  const std::string sentence = "Requires 'B' be completed, 'A' be completed Gold Star.";
  EXPECT_EQ(open().readLevelDepnEnglish(kJ, kC), sentence);  // from the seed; file written
  EXPECT_EQ(open().readLevelDepnEnglish(kJ, kC), sentence);  // from the file
  store->removeDepn(kJ, kA, "COMP");  // rewrites the file; C asks a gold star of A
  EXPECT_EQ(open().readLevelDepnEnglish(kJ, kC), sentence);
  // Looked at as raw text, because document parses into an object with sorted keys and would hide
  // the order in the file.
  const std::string text = documents.read(kJ + "_depn.txt");
  EXPECT_LT(text.find("2GROUP_B"), text.find("1GROUP_A")) << text;
}

TEST_F(Progress, UnknownKeysAreFatalInPlainLookupsAndNothingInUrlOnes) {
  DynamicLevelGameData& progress = open();
  // The Url lookups take keys from outside and answer an unknown one with no value. The plain
  // lookups expect keys the program already holds, so there an unknown one is fatal.
  EXPECT_TRUE(progress.getGameDetailsUrl(kJ, kA, "a1").has_value());
  EXPECT_FALSE(progress.getGameDetailsUrl(kJ, kA, "zz").has_value());
  EXPECT_FALSE(progress.getGameDetailsUrl("99J_X", kA, "a1").has_value());
  EXPECT_FALSE(progress.getLevelDetailsUrl(kJ, "9GROUP_Z").has_value());
  EXPECT_FALSE(progress.getJourneyDetailsUrl("99J_X").has_value());
  VT_EXPECT_FATAL(progress.getGameDetails(kJ, kA, "zz"),
                  "Journey/Level/Game not found: 01J_TUTORIAL_1/1GROUP_A/zz");
  VT_EXPECT_FATAL(progress.getLevelDetails(kJ, "9GROUP_Z"),
                  "Level not found: 01J_TUTORIAL_1/9GROUP_Z");
  VT_EXPECT_FATAL(progress.getJourneyDetails("99J_X"), "Journey not found: 99J_X");
  VT_EXPECT_FATAL(progress.gameComplete(kJ, kA, "", 10), "Missing params");
  VT_EXPECT_FATAL(progress.gameComplete(kJ, kA, "zz", 10),
                  "Journey/Level/Game not found: 01J_TUTORIAL_1/1GROUP_A/zz");
}

TEST_F(Progress, InGameAndSetsRewriteTheirFile) {
  DynamicLevelGameData& progress = open();
  progress.inGame(kJ, kB, "b1", true);
  EXPECT_EQ(document(kJ + "_games.txt")[kB]["b1"]["isCurrentGame"], true);
  progress.setGameDetails(kJ, kB, "b1", 77, "COMP");
  progress.setLevelDetails(kJ, kB, "COMP");
  progress.setJourneyDetails(kOther, "GS");
  open();
  // The in-progress mark was set before the status and score, and must still be there:
  // setGameDetails changes only its own two values.
  EXPECT_EQ(store->getGameDetails(kJ, kB, "b1"),
            (GameProgress{"COMP", 77, "CG_01J_TU2Gb1.txt", true}));
  EXPECT_EQ(store->getLevelDetails(kJ, kB).gstatus, "COMP");
  EXPECT_EQ(store->getJourneyDetails(kOther).gstatus, "GS");
}

// A saved move marks the game in progress; a completing one records its score as well, in the
// same write of the games file.
TEST_F(Progress, ARecordedMoveMarksTheGameInProgressAndRecordsItsCompletion) {
  // The rows share one set of files, so each uses a game of its own. In the last one a completion
  // with 30 marks the game in progress but leaves the best score of 40.
  const struct {
    const char* what;
    std::string level, game;
    int best;  // the best score before, 0 for none
    std::optional<int> completed;
    int bestAfter;
  } rows[] = {
      {"a move short of the end", kA, "a1", 0, std::nullopt, 0},
      {"a completion above the best", kA, "a2", 40, 50, 50},
      {"a completion not above the best", kB, "b1", 40, 30, 40},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    DynamicLevelGameData& progress = open();
    if (row.best > 0) progress.gameComplete(kJ, row.level, row.game, row.best);
    progress.recordMove(kJ, row.level, row.game, row.completed);
    // Opened again so that the checks read what reached the file and not what the store held in
    // memory.
    open();
    EXPECT_TRUE(store->getGameDetails(kJ, row.level, row.game).isCurrentGame);
    EXPECT_EQ(store->getGameDetails(kJ, row.level, row.game).hiscore, row.bestAfter);
  }
}

TEST_F(Progress, ClearDeletesEveryJourneysFourFilesAndNothingElse) {
  DynamicLevelGameData& progress = open();
  progress.setGameDetails(kJ, kA, "a1", 10, "COMP");
  documents.write("settings.txt", "VOLUME##5\n");
  documents.write("CG_01J_TU1Ga1.txt", "{}");
  progress.clear();
  for (const std::string& journey : {kJ, kOther}) {
    for (const char* suffix : {"_journey.txt", "_level.txt", "_games.txt", "_depn.txt"}) {
      EXPECT_FALSE(documents.exists(journey + suffix));
    }
  }
  EXPECT_TRUE(documents.exists("settings.txt"));
  EXPECT_TRUE(documents.exists("CG_01J_TU1Ga1.txt"));
  // clear works on the files only. The store keeps its records in memory until it is opened again,
  // and that start then counts as a first one.
  EXPECT_EQ(progress.getGameDetails(kJ, kA, "a1").hiscore, 10);
  events.take();
  open();
  EXPECT_EQ(events.take(), Lines{"0 gaInstall"});
}

TEST_F(Progress, RecordsStillWaitingAreDroppedWithTheStore) {
  open();
  // x1 is the only game of the only level, so its completion starts timers for later records. The
  // store is gone before any of them is due.
  store->gameComplete(kOther, "1GROUP_X", "x1", 100);
  store.reset();
  scheduler.advance(2000);
  EXPECT_EQ(events.take(), Lines{"0 gaInstall"});
}

// Damaged or partial documents: the start goes on, what can be read is kept, the rest is fresh.

TEST_F(Progress, ADamagedFileIsRebuiltAndTheRestKept) {
  open().gameComplete(kJ, kA, "a1", 90);
  store->gameComplete(kJ, kA, "a2", 100);
  store.reset();
  documents.write(kJ + "_games.txt", "{\"1GROUP_A\": {\"a1\": ");  // torn by an old writer
  notices.clear();
  DynamicLevelGameData& progress = open();
  // Each kind of record has its own file, so only the game results are lost. Level A stays COMP
  // and B stays open, although no stored game backs that up now.
  EXPECT_EQ(progress.getGameDetails(kJ, kA, "a1").gstatus, "NONE");
  EXPECT_EQ(progress.getLevelDetails(kJ, kA).gstatus, "COMP");
  EXPECT_FALSE(progress.readLevelDepn(kJ, kB).any);
  EXPECT_EQ(document(kJ + "_games.txt")[kA]["a2"]["gstatus"], "NONE");
  // The damaged file is kept beside the rebuilt one, and one notice names both.
  EXPECT_EQ(documents.read(kJ + "_games.txt.damaged-1"), "{\"1GROUP_A\": {\"a1\": ");
  EXPECT_EQ(notices, Lines{"01J_TUTORIAL_1_games.txt is damaged (not a JSON object): made "
                           "afresh, nothing in it could be read; the damaged file is kept as "
                           "01J_TUTORIAL_1_games.txt.damaged-1"});
}

TEST_F(Progress, AFileWithRecordsThatCannotBeReadIsKeptBeforeItIsRewritten) {
  open();
  store.reset();
  // The status 7 is a number and not a text, so one of the two records cannot be read. The file as
  // a whole is valid JSON, which is why A can be kept.
  const std::string levels = R"({"1GROUP_A": {"gstatus": "GS"}, "2GROUP_B": {"gstatus": 7}})";
  documents.write(kJ + "_level.txt", levels);
  documents.write(kJ + "_depn.txt", R"({"2GROUP_B": {"any": "maybe"}})");
  notices.clear();
  DynamicLevelGameData& progress = open();
  EXPECT_EQ(notices, (Lines{"01J_TUTORIAL_1_level.txt is damaged (1 of 2 records cannot be "
                            "read): rebuilt keeping the readable level records, the rest made "
                            "fresh; the damaged file is kept as 01J_TUTORIAL_1_level.txt.damaged-1",
                            "01J_TUTORIAL_1_depn.txt is damaged (1 of 1 records cannot be read): "
                            "rebuilt keeping the readable records, the rest from its seed and "
                            "the releases the stored statuses earned; the damaged file is kept as "
                            "01J_TUTORIAL_1_depn.txt.damaged-1"}));
  EXPECT_EQ(progress.getLevelDetails(kJ, kA).gstatus, "GS");
  EXPECT_EQ(documents.read(kJ + "_level.txt.damaged-1"), levels);
  EXPECT_EQ(documents.read(kJ + "_depn.txt.damaged-1"), R"({"2GROUP_B": {"any": "maybe"}})");
  EXPECT_EQ(document(kJ + "_level.txt")[kB]["gstatus"], "NONE");
  // A second damage of the same file is kept under the next free name.
  store.reset();
  documents.write(kJ + "_level.txt", "garbage");
  // The name damaged-1 is taken by the earlier file, so the new one goes to damaged-2 and the
  // first copy is not overwritten.
  open();
  EXPECT_EQ(documents.read(kJ + "_level.txt.damaged-1"), levels);
  EXPECT_EQ(documents.read(kJ + "_level.txt.damaged-2"), "garbage");
}

TEST_F(Progress, ABestScoreBeyondTheIntRangeIsABadRecordNotAWrappedOne) {
  open();
  store.reset();
  // Cut to 32 bits, these would become 100, 1 and 100. The last is written as a floating number,
  // which has to be refused in the same way.
  const struct {
    const char* hiscore;
  } cases[] = {{"4294967396"}, {"-4294967295"}, {"4294967396.0"}};
  for (const auto& c : cases) {
    documents.write(kJ + "_games.txt",
                    std::string(R"({"1GROUP_A": {"a1": {"gstatus": "COMP", "hiscore": )") +
                        c.hiscore +
                        R"(, "currentGameFile": "CG_01J_TU1Ga1.txt", "isCurrentGame": false}}})");
    EXPECT_EQ(open().getGameDetails(kJ, kA, "a1").hiscore, 0) << c.hiscore;
    // The file is checked as well as the store, so the bad number cannot return at the next start.
    EXPECT_EQ(document(kJ + "_games.txt")[kA]["a1"]["hiscore"], 0) << c.hiscore;
  }
}

TEST_F(Progress, AJourneyWithSomeFilesMissingIsCompletedFresh) {
  // Only the level file exists here. The store has to fill in B and C beside the stored A and make
  // the other three files.
  documents.write(kJ + "_level.txt",
                  R"({"1GROUP_A": {"gstatus": "GS"}, "9GROUP_OLD": {"gstatus": "COMP"}})");
  DynamicLevelGameData& progress = open();
  EXPECT_EQ(progress.getLevelDetails(kJ, kA).gstatus, "GS");
  EXPECT_EQ(progress.getLevelDetails(kJ, kB).gstatus, "NONE");
  EXPECT_EQ(progress.getJourneyDetails(kJ).gstatus, "NONE");
  EXPECT_EQ(progress.getGameDetails(kJ, kA, "a1").gstatus, "NONE");
  // A level the catalogue no longer holds keeps its record.
  EXPECT_EQ(document(kJ + "_level.txt")["9GROUP_OLD"]["gstatus"], "COMP");
  EXPECT_TRUE(documents.exists(kJ + "_games.txt"));
  EXPECT_TRUE(documents.exists(kJ + "_journey.txt"));
}

TEST_F(Progress, GamesAddedToTheCatalogueLaterGetFreshRecords) {
  open().gameComplete(kJ, kA, "a1", 100);
  store->gameComplete(kJ, kA, "a2", 100);
  store.reset();
  // Makes sure that GS was stored before the update, since the end of the test depends on it.
  ASSERT_EQ(document(kJ + "_level.txt")[kA]["gstatus"], "GS");

  // An update adds a3 to level A and a new level D.
  std::vector<test::JourneyFixture> updated = tree();
  updated[0].levels[0].games.push_back(game("a3"));
  updated[0].levels.push_back({"4GROUP_D", {game("d1")}, ""});
  test::writeCatalogue(resources, updated);
  // The catalogue is built anew after its files are rewritten. The store was reset above, so
  // nothing still refers to the old one.
  catalogue.emplace(files, log);
  DynamicLevelGameData& progress = open();
  EXPECT_EQ(progress.getGameDetails(kJ, kA, "a3"),
            (GameProgress{"NONE", 0, "CG_01J_TU1Ga3.txt", false}));
  EXPECT_EQ(progress.getLevelDetails(kJ, "4GROUP_D").gstatus, "NONE");
  EXPECT_EQ(progress.readLevelDepn(kJ, "4GROUP_D"), LevelDepn{});
  EXPECT_EQ(document(kJ + "_games.txt")[kA]["a3"]["gstatus"], "NONE");

  // The stored GS of level A is never lowered by a roll-up that now finds a COMP in it.
  events.take();
  // 60 is below the target of 100, so a3 is COMP and a roll-up alone would give the level COMP.
  // The level keeps its GS, and as nothing changed no level record is sent.
  progress.gameComplete(kJ, kA, "a3", 60);
  EXPECT_EQ(progress.getGameDetails(kJ, kA, "a3").gstatus, "COMP");
  EXPECT_EQ(progress.getLevelDetails(kJ, kA).gstatus, "GS");
  scheduler.advance(2000);
  EXPECT_TRUE(events.take().empty());
}

TEST_F(Progress, AGameKeptInTheProgressButGoneFromTheCatalogueCannotBeCompleted) {
  documents.write(kJ + "_games.txt",
                  R"({"1GROUP_A": {"a9": {"gstatus": "NONE", "hiscore": 0,
                      "currentGameFile": "CG_01J_TU1Ga9.txt", "isCurrentGame": false}}})");
  DynamicLevelGameData& progress = open();
  EXPECT_EQ(progress.getGameDetails(kJ, kA, "a9").gstatus, "NONE");
  // The wording differs from the lookup message for a key the progress does not hold. Here the
  // progress knows a9, and it is the catalogue that has no such game.
  VT_EXPECT_FATAL(progress.gameComplete(kJ, kA, "a9", 10),
                  "Not found Journey/Level/Game: 01J_TUTORIAL_1/1GROUP_A/a9");
}

TEST_F(Progress, AStoredGoldStarIsKeptWhenAHigherScoreFallsShortOfANewTarget) {
  // The stored star was earned with 80, while the target is now 100. A score of 90 beats the best
  // but would count only as COMP, so the score rises and the status stays.
  documents.write(kJ + "_games.txt",
                  R"({"1GROUP_A": {"a1": {"gstatus": "GS", "hiscore": 80,
                      "currentGameFile": "CG_01J_TU1Ga1.txt", "isCurrentGame": false}}})");
  DynamicLevelGameData& progress = open();
  progress.gameComplete(kJ, kA, "a1", 90);
  EXPECT_EQ(progress.getGameDetails(kJ, kA, "a1"),
            (GameProgress{"GS", 90, "CG_01J_TU1Ga1.txt", false}));
}

TEST_F(Progress, ADamagedDependencyFileIsReseededKeepingWhatStoredStatusesReleased) {
  open().gameComplete(kJ, kA, "a1", 100);
  store->gameComplete(kJ, kA, "a2", 100);  // A reaches GS: B opens, C still waits for B
  // Lets the records of the two completions go out and drops them, so the last check sees only
  // what the repair sends.
  scheduler.advance(2000);
  events.take();
  store.reset();
  documents.write(kJ + "_depn.txt", "not json");
  DynamicLevelGameData& progress = open();
  EXPECT_EQ(progress.readLevelDepn(kJ, kB), LevelDepn{});
  // The seed asks of C a gold star in A and B completed. A is stored as GS, so its requirement is
  // taken out again, while B is stored as NONE and its requirement stays.
  EXPECT_EQ(progress.readLevelDepn(kJ, kC), (LevelDepn{true, {{kB, "COMP"}}}));
  EXPECT_EQ(document(kJ + "_depn.txt")[kC]["depends"], nlohmann::json({{kB, "COMP"}}));
  scheduler.advance(2000);
  EXPECT_TRUE(events.take().empty());  // a repair sends no unlock records
}

TEST_F(Progress, ABadDependencySeedIsAContentError) {
  // A bad seed belongs to the content and not to the player's progress, so there is nothing to
  // rebuild from and the start is fatal. The documents folder is empty here, so this start has to
  // read the seed.
  resources.write("data/GRIDS/" + kJ + "/depn.txt", "{\"2GROUP_B\": {\"any\": \"yes\"}}");
  VT_EXPECT_FATAL(open(),
                  "Bad dependency seed for 2GROUP_B (data/GRIDS/01J_TUTORIAL_1/depn.txt): not "
                  "{\"any\": true or false, \"depends\": {level: \"COMP\" or \"GS\"}}");
}

}  // namespace
}  // namespace vt
