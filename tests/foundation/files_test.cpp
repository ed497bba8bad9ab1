/*
 * Checks file access against two temporary folders, one for shipped resources and one for the
 * player's documents. Tests put files straight into a folder and read them through Files, or write
 * through Files and look in the folder. They also fix which failures are fatal and which go back
 * to the caller. The last part holds parseJsonText to the results of the full JSON parser.
 */
#include "foundation/files.h"

#include <gtest/gtest.h>

#include "support/expectFatal.h"
#include "support/tempFolder.h"

namespace vt {
namespace {

// Each test gets fresh, separate folders. They and the log are declared before files because its
// constructor takes them.
class FilesTest : public ::testing::Test {
 protected:
  test::TempFolder resources;
  test::TempFolder documents;
  DebugLog log{[] { return 0.0; }, false};
  Files files{resources.path(), documents.path(), log};
};

TEST_F(FilesTest, FolderIndexGivesNamesAndTypesInOrder) {
  // The type stands before ##; an empty line is skipped, and a line without a type, such as notes,
  // counts as FILE. The folder may be given with or without its closing slash.
  resources.write("data/GRIDS/index.txt", "DIR##01J_A\r\n\nFILE##j.txt\nnotes");
  EXPECT_EQ(files.readDir("data/GRIDS/"), (std::vector<std::string>{"01J_A", "j.txt", "notes"}));
  EXPECT_EQ(files.readDirWithType("data/GRIDS"),
            (std::vector<DirEntry>{{"01J_A", "DIR"}, {"j.txt", "FILE"}, {"notes", "FILE"}}));
  VT_EXPECT_FATAL(files.readDir(""), "No DIR passed");
}

TEST_F(FilesTest, ParamFileStopsAtTheFirstLineWithoutAColon) {
  // Only the first colon splits a line, so TEXT keeps "Go: now". A repeated key takes its last
  // value, blank included: GS ends as " 95". The line oops ends the reading, so MT is never seen.
  resources.write("d.txt", "GS:120\r\nTEXT:Go: now\nGS: 95\noops\nMT:3\n");
  const auto params = files.readParamFile("d.txt");
  EXPECT_EQ(params, (std::map<std::string, std::string>{{"GS", " 95"}, {"TEXT", "Go: now"}}));
  EXPECT_EQ(Files::paramsFromText("GS:120\r\nTEXT:Go: now\nGS: 95\noops\nMT:3\n"), params);
}

TEST_F(FilesTest, MissingResourceFileIsAContentError) {
  VT_EXPECT_FATAL(files.readTextFile("data/none.txt"),
                  "ERROR - resource file (data/none.txt) should exist, but does not.");
  VT_EXPECT_FATAL(
      files.readDir("data/INSTRUCTIONS"),
      "ERROR - resource file (data/INSTRUCTIONS/index.txt) should exist, but does not.");
}

TEST_F(FilesTest, NamesThatLeaveTheirFolderAreRefused) {
  documents.write("settings.txt", "x");
  EXPECT_TRUE(files.fileExists("settings.txt", Base::documents));
  // This path climbs out and comes back to the very file found above, and is still refused: the
  // form of the name decides, not where it ends up.
  EXPECT_FALSE(files.fileExists("../" + documents.path().filename().string() + "/settings.txt",
                                Base::documents));
  EXPECT_FALSE(files.fileExists(documents.path().string() + "/settings.txt", Base::documents));
  EXPECT_FALSE(files.jsonFileWrite("{}", "../escape.txt", Base::documents).ok);
  // Reading a resource by such a name is fatal, whereas the existence check and the write above
  // report it in their result.
  VT_EXPECT_FATAL(files.readTextFile("../etc/passwd"),
                  "ERROR - resource path leaves the resource folder: ../etc/passwd");
}

TEST_F(FilesTest, FileExistsNeedsANameAndIsFalseForMissingFiles) {
  EXPECT_FALSE(files.fileExists("CG_none.txt", Base::documents));
  documents.write("folder/inner.txt", "x");
  EXPECT_FALSE(files.fileExists("folder", Base::documents)) << "a folder is not a readable file";
  VT_EXPECT_FATAL(files.fileExists("", Base::documents), "fileName is missing");
}

TEST_F(FilesTest, DeleteFileRemovesOnlyThatFile) {
  // The two names differ in one digit, so a match on part of a name would remove both. Deleting a
  // missing file is silently accepted.
  documents.write("CG_01J_TU10NURSE2PTuto.txt", "{}");
  documents.write("CG_01J_TU10NURSE3PTuto.txt", "{}");
  files.deleteFile("CG_01J_TU10NURSE2PTuto.txt");
  files.deleteFile("CG_missing.txt");
  EXPECT_FALSE(documents.exists("CG_01J_TU10NURSE2PTuto.txt"));
  EXPECT_TRUE(documents.exists("CG_01J_TU10NURSE3PTuto.txt"));
}

TEST_F(FilesTest, JsonRoundTripThroughTheDocumentsFolder) {
  const nlohmann::json progress = {{"status", "COMP"}, {"score", 120}};
  EXPECT_TRUE(files.jsonStructWrite("01J_Ajourney.txt", Base::documents, progress));
  EXPECT_EQ(files.jsonStructRead("01J_Ajourney.txt", Base::documents), progress);
}

// A failed read or write comes back in the result with its reason, but an empty file name or empty
// JSON text is a caller's mistake and fatal.
TEST_F(FilesTest, JsonFileReadAndWriteReportFailuresToTheCaller) {
  const ReadResult missing = files.jsonFileRead("none.json", Base::documents);
  EXPECT_FALSE(missing.text);
  EXPECT_NE(missing.error, "");
  // The resource folder is read-only through Files: the write is refused and leaves no file
  // behind.
  const WriteResult intoResources = files.jsonFileWrite("{}", "x.json", Base::resource);
  EXPECT_FALSE(intoResources.ok);
  EXPECT_FALSE(resources.exists("x.json"));
  VT_EXPECT_FATAL(files.jsonFileRead("", Base::documents), "fileName is missing");
  VT_EXPECT_FATAL(files.jsonFileWrite("", "x.json", Base::documents), "json is missing");
}

// A missing file is fatal, but torn JSON returns a discarded value, so callers must test
// is_discarded() before using it.
TEST_F(FilesTest, JsonStructReadStopsOnAMissingFileAndFlagsBadJson) {
  VT_EXPECT_FATAL(files.jsonStructRead("none.json", Base::documents),
                  "Problems reading data on device");
  documents.write("torn.json", "{\"status\": ");
  EXPECT_TRUE(files.jsonStructRead("torn.json", Base::documents).is_discarded());
}

TEST_F(FilesTest, FailedJsonStructWriteIsFatalNotReportedAsDone) {
  // Caught by hand because only the start of the message is fixed; the reason after "because: "
  // may vary.
  try {
    files.jsonStructWrite("no/such/folder/x.json", Base::documents, nlohmann::json::object());
    ADD_FAILURE() << "expected a fatal error";
  } catch (const FatalError& error) {
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // "begins with".
    EXPECT_EQ(std::string(error.what())
                  .rfind("Cannot write document no/such/folder/x.json file because: ", 0),
              0u)
        << error.what();
  }
}

// Same value and same kind at every node: == alone takes 5 and 5u, or 1 and 1.0, as equal.
bool sameTree(const nlohmann::json& a, const nlohmann::json& b) {
  // The type tells signed, unsigned and decimal numbers apart, which the comparison at the end
  // would not.
  if (a.type() != b.type() || a.is_discarded() != b.is_discarded()) return false;
  if (a.is_object()) {
    if (a.size() != b.size()) return false;
    // Both iterators move in step and only the first is tested for its end, so the sizes must be
    // known equal before this loop.
    for (auto ai = a.begin(), bi = b.begin(); ai != a.end(); ++ai, ++bi) {
      if (ai.key() != bi.key() || !sameTree(ai.value(), bi.value())) return false;
    }
    return true;
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (!sameTree(a[i], b[i])) return false;
    }
    return true;
  }
  // Two discarded values count as the same here without asking ==, so texts that both parsers
  // reject agree.
  return a.is_discarded() || a == b;
}

TEST(ParseJsonText, GivesWhatTheFullParserGivesForEveryText) {
  // Good and broken texts together: repeated keys, escapes, a byte order mark, bytes that are not
  // UTF-8, trailing commas and text after the value. The long numbers lie around 18 and 19 digits
  // and at 2^64, one past the unsigned 64-bit range, where the kind of number changes.
  const char* const texts[] = {
      R"({"name":"Poppy","level":70,"sg":{"letters":["P","O"],"sgrid":[[{"type":1}]]}})",
      " \r\n\t{ \"a\" : [ 1 , -2 , 0 , -0 , true , false , null ] } \n",
      R"({"a":1,"a":"later"})",
      R"([999999999999999999,-999999999999999999,1000000000000000000,18446744073709551616])",
      R"([1.5,2e3,-1E-2,0.0])",
      R"({"t\u00e9":"\n\"","caf\u00c3":"\u00e9t\u00e9"})",
      "{\"caf\xc3\xa9\":\"\xc3\xa9\"}",
      "\xef\xbb\xbf{\"bom\":1}",
      "\"tab\there\"",
      "{}",
      "[]",
      "[[]]",
      "\"\"",
      "7",
      "-",
      "",
      "   ",
      "{",
      "[1,]",
      "{\"a\":1,}",
      "{\"a\"}",
      "[01]",
      "[+1]",
      "[1x]",
      "[.5]",
      "tru",
      "nul",
      "{\"a\":1} x",
      "{\"a\":1}{}",
      "[\"a\x7f\"]",
      "[\"\xff\"]",
      "{'a':1}",
      "[1 2]",
      "/* c */ 1",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // With exceptions switched off, the full parser returns a discarded value for bad text, so
    // rejected texts can be compared like the others.
    EXPECT_TRUE(sameTree(parseJsonText(text), nlohmann::json::parse(text, nullptr, false)));
  }
  // Two hundred nested arrays check that depth alone does not make the two parsers differ.
  std::string deep(200, '[');
  deep += std::string(200, ']');
  EXPECT_TRUE(sameTree(parseJsonText(deep), nlohmann::json::parse(deep, nullptr, false)));
}

}  // namespace
}  // namespace vt
