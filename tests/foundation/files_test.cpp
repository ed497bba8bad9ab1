#include "foundation/files.h"

#include <gtest/gtest.h>

#include "support/expectFatal.h"
#include "support/tempFolder.h"

namespace vt {
namespace {

class FilesTest : public ::testing::Test {
 protected:
  test::TempFolder resources;
  test::TempFolder documents;
  DebugLog log{[] { return 0.0; }, false};
  Files files{resources.path(), documents.path(), log};
};

TEST_F(FilesTest, FolderIndexGivesNamesAndTypesInOrder) {
  resources.write("data/GRIDS/index.txt", "DIR##01J_A\r\n\nFILE##j.txt\nnotes");
  EXPECT_EQ(files.readDir("data/GRIDS/"), (std::vector<std::string>{"01J_A", "j.txt", "notes"}));
  EXPECT_EQ(files.readDirWithType("data/GRIDS"),
            (std::vector<DirEntry>{{"01J_A", "DIR"}, {"j.txt", "FILE"}, {"notes", "FILE"}}));
  VT_EXPECT_FATAL(files.readDir(""), "No DIR passed");
}

TEST_F(FilesTest, ParamFileStopsAtTheFirstLineWithoutAColon) {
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
  EXPECT_FALSE(files.fileExists("../" + documents.path().filename().string() + "/settings.txt",
                                Base::documents));
  EXPECT_FALSE(files.fileExists(documents.path().string() + "/settings.txt", Base::documents));
  EXPECT_FALSE(files.jsonFileWrite("{}", "../escape.txt", Base::documents).ok);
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

TEST_F(FilesTest, JsonFileReadAndWriteReportFailuresToTheCaller) {
  const ReadResult missing = files.jsonFileRead("none.json", Base::documents);
  EXPECT_FALSE(missing.text);
  EXPECT_NE(missing.error, "");
  const WriteResult intoResources = files.jsonFileWrite("{}", "x.json", Base::resource);
  EXPECT_FALSE(intoResources.ok);
  EXPECT_FALSE(resources.exists("x.json"));
  VT_EXPECT_FATAL(files.jsonFileRead("", Base::documents), "fileName is missing");
  VT_EXPECT_FATAL(files.jsonFileWrite("", "x.json", Base::documents), "json is missing");
}

TEST_F(FilesTest, JsonStructReadStopsOnAMissingFileAndFlagsBadJson) {
  VT_EXPECT_FATAL(files.jsonStructRead("none.json", Base::documents),
                  "Problems reading data on device");
  documents.write("torn.json", "{\"status\": ");
  EXPECT_TRUE(files.jsonStructRead("torn.json", Base::documents).is_discarded());
}

TEST_F(FilesTest, FailedJsonStructWriteIsFatalNotReportedAsDone) {
  try {
    files.jsonStructWrite("no/such/folder/x.json", Base::documents, nlohmann::json::object());
    ADD_FAILURE() << "expected a fatal error";
  } catch (const FatalError& error) {
    EXPECT_EQ(std::string(error.what())
                  .rfind("Cannot write document no/such/folder/x.json file because: ", 0),
              0u)
        << error.what();
  }
}

}  // namespace
}  // namespace vt
