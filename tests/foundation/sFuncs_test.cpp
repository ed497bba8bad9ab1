/*
 * Drives settings stores through files in temporary folders and checks both what a store answers
 * and the exact text it leaves behind. The fixture owns the folders, the log and a clock that
 * tests can move; opening the same name a second time stands for a restart, as the new store can
 * know only what the file holds. The cases cover first start, reading back, clearing, refused
 * keys, damaged files and failed writes, and end with how a stored value becomes a peek count.
 */
#include "foundation/sFuncs.h"

#include <gtest/gtest.h>

#include "support/expectFatal.h"
#include "support/tempFolder.h"

namespace vt {
namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  // The clock lambda captures the fixture and not the current value, so raising now also affects
  // stores that are already open. The stores must not outlive the fixture, whose files and log
  // they are given.
  SettingsStore open(const std::string& name, SettingsMap defaults) {
    return SettingsStore(files, log, name, std::move(defaults), [this] { return now; });
  }
  SettingsStore openSettings() { return open("settings.txt", settingsDefaults()); }

  test::TempFolder resources;
  test::TempFolder documents;
  DebugLog log{[] { return 0.0; }, false};
  // Declared after both folders and the log because its initializer uses them, and members are
  // initialized in declaration order.
  Files files{resources.path(), documents.path(), log};
  std::int64_t now = 1767225600;
};

TEST_F(SettingsStoreTest, FirstStartWritesTheDefaultsAndCreated) {
  SettingsStore settings = openSettings();
  EXPECT_EQ(settings.sRead("EYES_COUNT"), SettingValue(8));
  EXPECT_EQ(settings.sRead("VOICE"), SettingValue("M"));
  EXPECT_EQ(settings.sRead("CREATED"), SettingValue(now));
  // The text is compared whole, so it also fixes the format: one KEY##value line per setting, in
  // key order, with CREATED added to the defaults from the clock.
  EXPECT_EQ(documents.read("settings.txt"),
            "CREATED##1767225600\nEYES_COUNT##8\nGS_COUNT##0\nPLAY_ADS##NO\nREV_ASKED##0\n"
            "REV_COUNT##0\nREV_DONE##0\nVOICE##M\nVOLUME##5\n");

  SettingsStore fbdata = open("fbdata.txt", fbdataDefaults());
  SettingsStore fbinvites = open("fbinvites.txt", fbinvitesDefaults());
  EXPECT_EQ(fbdata.sRead("LOGGED_IN"), SettingValue("N"));
  EXPECT_EQ(documents.read("fbinvites.txt"), "CREATED##1767225600\n");
}

TEST_F(SettingsStoreTest, MissingKeyReadsZeroAndIsStored) {
  SettingsStore settings = openSettings();
  // Reading is not free of side effects: an unknown key answers 0 and that 0 is written to the
  // file at once.
  EXPECT_EQ(settings.sRead("LAST_AD"), SettingValue(0));
  EXPECT_NE(documents.read("settings.txt").find("LAST_AD##0\n"), std::string::npos);
}

TEST_F(SettingsStoreTest, ExistingFileIsTakenWithoutAddingDefaults) {
  documents.write("settings.txt", "EYES_COUNT##3\r\nCREATED##5\n");
  SettingsStore settings = openSettings();
  // VOICE answers 0 and not its default "M", because defaults go in when the file is first made
  // and not when an existing one lacks a key. The line ending in CR LF still reads as the number
  // 3.
  EXPECT_EQ(settings.sRead("VOICE"), SettingValue(0));
  EXPECT_EQ(settings.sRead("EYES_COUNT"), SettingValue(3));
}

TEST_F(SettingsStoreTest, ValuesSurviveARestart) {
  struct Case {
    const char* key;
    SettingValue written;
    // Differs from written where the file cannot carry the difference. It stores no type, so "007"
    // comes back as the number 7, and line breaks are dropped, so "two\nlines\r" comes back as
    // "twolines". Text such as "0x10", " 5" or "1e999" is no plain decimal and stays text.
    SettingValue readBack;
  };
  const Case cases[] = {
      {"NAME", "Anne-Marie O. Smith", "Anne-Marie O. Smith"},
      {"EMAIL", "anne@example.com", "anne@example.com"},
      {"IOS_PLAYER_ID", "a1##b2 c3", "a1##b2 c3"},
      {"LAST_AD", std::int64_t{1798765432}, std::int64_t{1798765432}},
      {"PLAY_ADS", "YES", "YES"},
      {"CODE", "007", 7},
      {"NOTE", "two\nlines\r", "twolines"},
      {"RATIO", 2.5, 2.5},
      {"HEX", "0x10", "0x10"},
      {"SPACED", " 5", " 5"},
      {"BIG", "1e999", "1e999"},
  };
  {
    // The inner scope destroys the first store before the second opens, so the values below can
    // come only from the file.
    SettingsStore settings = openSettings();
    for (const auto& c : cases) settings.sWrite(c.key, c.written);
  }
  SettingsStore restarted = openSettings();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(restarted.sRead(c.key), c.readBack);
  }
}

TEST_F(SettingsStoreTest, LaterLineForTheSameKeyWins) {
  // The middle line has no ## and must not keep the line after it from being read.
  documents.write("fbdata.txt", "NAME##first\nnot a pair\nNAME##second\n");
  EXPECT_EQ(open("fbdata.txt", fbdataDefaults()).sRead("NAME"), SettingValue("second"));
}

TEST_F(SettingsStoreTest, ClearLeavesExactlyTheDefaultsAndANewCreated) {
  documents.write("settings.txt", "EYES_COUNT##1\nLAST_AD##99\nCREATED##5\n");
  SettingsStore settings = openSettings();
  settings.sWrite("VOICE", "F");
  // Moves the clock so that the new CREATED can be told from both the 5 in the file and the time
  // the fixture starts with.
  now += 60;
  settings.clear();
  SettingsMap expected = settingsDefaults();
  expected["CREATED"] = now;
  EXPECT_EQ(settings.memory(), expected);
  SettingsStore restarted = openSettings();
  // The old 99 must be gone from the file too: a cleared key is a missing key again and reads 0.
  EXPECT_EQ(restarted.sRead("LAST_AD"), SettingValue(0));
  EXPECT_EQ(restarted.sRead("VOICE"), SettingValue("M"));
  EXPECT_EQ(restarted.sRead("CREATED"), SettingValue(now));
}

TEST_F(SettingsStoreTest, WriteTSetsEveryKeyAtOnce) {
  SettingsStore fbdata = open("fbdata.txt", fbdataDefaults());
  fbdata.sWriteT({{"NAME", "Anne"}, {"EMAIL", "X"}, {"TIME", now}});
  SettingsStore restarted = open("fbdata.txt", fbdataDefaults());
  EXPECT_EQ(restarted.sRead("NAME"), SettingValue("Anne"));
  EXPECT_EQ(restarted.sRead("EMAIL"), SettingValue("X"));
  EXPECT_EQ(restarted.sRead("TIME"), SettingValue(now));
}

TEST_F(SettingsStoreTest, KeysThatWouldBreakTheLineFormatAreRefused) {
  SettingsStore fbinvites = open("fbinvites.txt", fbinvitesDefaults());
  // A line break would end the line inside the key, and a ## would move the split: A##B with the
  // value N would read back as the key A with the value B##N.
  for (const char* key : {"", "12\n34", "A##B", "a b"}) {
    SCOPED_TRACE(key);
    VT_EXPECT_FATAL(
        fbinvites.sWrite(key, "N"),
        std::string("ERROR - settings key must be letters, digits and underscores: ") + key);
  }
  // The refused writes must leave the file as it was, with no partial line.
  EXPECT_EQ(documents.read("fbinvites.txt"), "CREATED##1767225600\n");
}

TEST_F(SettingsStoreTest, ADamagedFileIsKeptAndTheStoreRebuiltFromDefaultsAndReadableLines) {
  const std::string longKey(10000, 'K');
  const struct {
    const char* name;
    // Bytes that include NUL need the explicit length, because a string built from the bare
    // literal would end at the first NUL.
    std::string text;
    SettingsMap kept;  // readable settings the rebuilt store holds besides the defaults
  } cases[] = {
      {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0garbage", 17), {}},
      {"a key of 10,000 characters",
       "EYES_COUNT##3\n" + longKey + "##1\nPEEK_A##Y\n",
       {{"EYES_COUNT", "3"}, {"PEEK_A", "Y"}}},
      {"a key that is no key", "VOLUME##2\nbad key##1\n", {{"VOLUME", "2"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case with an empty folder, so that the kept copy is numbered 1 every time.
    std::filesystem::remove_all(documents.path());
    std::filesystem::create_directories(documents.path());
    documents.write("settings.txt", c.text);
    // A release build: the notice comes without the debug switch.
    std::vector<std::string> lines;
    const DebugLog logged{
        [] { return 0.0; }, false, {}, [&](std::string_view line) { lines.emplace_back(line); }};
    const Files logFiles{resources.path(), documents.path(), logged};
    SettingsStore settings(logFiles, logged, "settings.txt", settingsDefaults(),
                           [this] { return now; });

    EXPECT_EQ(documents.read("settings.txt.damaged-1"), c.text);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("settings.txt is damaged (")) << lines[0];
    // The count is of readable lines taken from the damaged file, not of all settings: 0, 2 and 1
    // for the three cases. EYES_COUNT is counted although it also has a default.
    EXPECT_TRUE(lines[0].ends_with("): rebuilt from its defaults and " +
                                   std::to_string(c.kept.size()) +
                                   " readable settings; the damaged file is kept as "
                                   "settings.txt.damaged-1"))
        << lines[0];
    SettingsMap expected = settingsDefaults();
    expected["CREATED"] = SettingValue(now);
    // Readable lines win over defaults, so in the second case EYES_COUNT is 3 and not 8, while
    // PEEK_A is added as a key the defaults lack.
    for (const auto& [key, value] : c.kept) expected[key] = value;
    EXPECT_EQ(settings.memory(), expected);
    // The rebuilt file reads back as it was rebuilt, with no second damage.
    SettingsStore again(logFiles, logged, "settings.txt", settingsDefaults(),
                        [this] { return now; });
    EXPECT_FALSE(documents.exists("settings.txt.damaged-2"));
    EXPECT_EQ(again.sRead("VOICE"), SettingValue("M"));
  }
}

TEST_F(SettingsStoreTest, FailedWriteIsFatalNotReportedAsDone) {
  SettingsStore settings = openSettings();
  // Puts a directory where the file was, so the next write cannot succeed whatever rights the test
  // runs with.
  std::filesystem::remove(documents.path() / "settings.txt");
  std::filesystem::create_directory(documents.path() / "settings.txt");
  try {
    settings.sWrite("EYES_COUNT", 7);
    ADD_FAILURE() << "expected a fatal error";
  } catch (const FatalError& error) {
    // Finding the text at position 0 means the message starts with it; what follows is left open.
    EXPECT_EQ(std::string(error.what()).rfind("ERROR - settings file cannot be written: ", 0), 0u);
  }
}

TEST(PeeksHeld, OnlyAWholeNumberOfZeroOrMoreCounts) {
  struct Row {
    SettingValue stored;
    int peeks;
  };
  // Everything that is not a usable count gives 0: negative, fractional or text values, and 1e12,
  // which is whole but too large for a 32-bit int.
  const Row rows[] = {{8, 8}, {0, 0}, {-3, 0}, {2.5, 0}, {"seven", 0}, {1e12, 0}};
  for (const auto& row : rows) EXPECT_EQ(peeksHeld(row.stored), row.peeks) << row.stored.toText();
}

}  // namespace
}  // namespace vt
