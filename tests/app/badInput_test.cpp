// The program started on damaged content and damaged documents. Each case either goes on (a
// damaged document kept aside and rebuilt or dropped, with one line on stderr saying so) or
// stops with the content message and exit status 1; never a crash, a hang or a damaged document
// lost. Where the program reads the damaged file, the row also names what it must say.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "programRun.h"
#include "support/pictureBytes.h"

namespace {

namespace fs = std::filesystem;

// Integer division drops the odd byte. The cut leaves a JSON object without its closing brace,
// while a word list merely loses its later words.
void cutInHalf(const fs::path& file) {
  fs::resize_file(file, fs::file_size(file) / 2);
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, before the
// program under test starts.
void writeText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A file that cannot be opened reads as an empty string, with no error. The check for lost
// documents relies on this: a missing file never equals damaged content that is not empty.
std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Folders {
  fs::path resources;
  fs::path documents;
};

// Every scale of a picture, since the engine falls back from one to another.
void forEachScale(const fs::path& plain, const std::function<void(const fs::path&)>& fn) {
  for (const char* suffix : {"", "@1_5x", "@2_0x", "@3_0x", "@4_0x"}) {
    fn(plain.parent_path() / (plain.stem().string() + suffix + plain.extension().string()));
  }
}

// One row of the table. damage runs on fresh folders before the program starts; an empty says,
// document or link leaves out that check or argument.
struct Case {
  const char* name;
  std::function<void(const Folders&)> damage;
  std::optional<int> status;  // nothing: either, as the machine allows
  std::string says;           // a part of its output
  std::string document;       // a damaged documents file that must not be lost
  std::string link;           // an app link to start with: it opens the game's pre-game screen
};

// The length is given because the text holds zero bytes, at the first of which a string built from
// the bare literal would end. The 33 are 32 written characters and the literal's own closing zero.
const std::string kGarbage = std::string("\x89PNG\r\n\x1a\n\0\0 not what it should be", 33);

// The bonus game of the first level, marked in progress with a saved game of this text.
const std::string kBonusFolder = "data/GRIDS/01J_TUTORIAL_1/10GROUP_FIRST_STEPS/05Bonus";
const std::string kBonusSaved = "CG_01J_TU1G05Bonus.txt";
// The three middle fields repeat the level, group and game folders of kBonusFolder, so they must
// change together.
const std::string kBonusLink =
    "vontaro://share/000--01J_TUTORIAL_1--10GROUP_FIRST_STEPS--05Bonus--000";
// The progress file names the saved game as the current one, which is what leads the program to
// read it when the link opens this game. The name inside the JSON is spelled out and must stay
// equal to kBonusSaved.
void savedBonusGame(const Folders& f, const std::string& text) {
  writeText(f.documents / "01J_TUTORIAL_1_games.txt",
            R"({"10GROUP_FIRST_STEPS": {"05Bonus": {"gstatus": "NONE", "hiscore": 0, )"
            R"("currentGameFile": "CG_01J_TU1G05Bonus.txt", "isCurrentGame": true}}})");
  writeText(f.documents / kBonusSaved, text);
}
// The bonus game's own board as its saved game, with one count replaced.
void savedBonusGameCounting(const Folders& f, const std::string& count, const std::string& value) {
  // Starting from the real board keeps the rest of the saved game valid, so the changed count is
  // the sole cause of the complaint. For moves, "moves":0, becomes "moves":2147483647, at its
  // first occurrence. If the board has no such zero count, find gives npos and replace throws, so
  // the test fails instead of running on undamaged data.
  std::string game = readText(f.resources / kBonusFolder / "05Bonus_sol");
  const std::string zero = "\"" + count + "\":0,";
  game.replace(game.find(zero), zero.size(), "\"" + count + "\":" + value + ",");
  savedBonusGame(f, game);
}

// The notice of a saved game read on the pre-game screen and found damaged.
std::string savedGameDropped(const std::string& cause) {
  return "vontaro: " + kBonusSaved + " is damaged (" + cause +
         "): dropped, the game is offered afresh; the damaged file is kept as " + kBonusSaved +
         ".damaged-1";
}

class BadInput : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time apart. Clearing the folder
    // first removes what an earlier process with the same id may have left.
    folder_ = fs::temp_directory_path() / ("vt_bad_input_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    // A failed assertion can end the test while the documents folder is still read-only, and its
    // entries could not be deleted then. The error code overloads keep the clean-up from throwing
    // when the folder is missing.
    fs::permissions(folder_ / "documents", fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder_, ignored);
  }

  fs::path folder_;
};

TEST_F(BadInput, EachDamagedFileGoesOnOrStopsWithItsMessageAndNoDocumentIsLost) {
  const std::string fatal = "vontaro: fatal: ";
  // Rows that damage the resources mostly expect a fatal message and status 1, since shipped
  // content cannot be rebuilt. Rows that damage a document expect status 0 and, where the file is
  // read, a notice naming the copy kept aside.
  const Case cases[] = {
      {"a truncated word list",
       [](const Folders& f) { cutInHalf(f.resources / "dict" / "quorvel.txt"); }, 0, "", "", ""},
      {"a sheet descriptor cut in half",
       [](const Folders& f) { cutInHalf(f.resources / "fonts" / "yellow_tiles.json"); }, 1,
       fatal + "Bad image sheet descriptor (fonts/yellow_tiles.json): not a JSON object", "", ""},
      {"a missing picture",
       [](const Folders& f) {
         forEachScale(f.resources / "fonts" / "yellow_tiles.png",
                      [](const fs::path& p) { fs::remove(p); });
       },
       1, fatal + "Tile font picture not found: fonts/yellow_tiles.png", "", ""},
      {"a picture that cannot be decoded",
       [](const Folders& f) {
         forEachScale(f.resources / "fonts" / "yellow_tiles.png",
                      [](const fs::path& p) { writeText(p, kGarbage); });
       },
       1,
       fatal + "Tile font picture cannot be used: fonts/yellow_tiles.png: its header is not that "
               "of a PNG, JPEG or GIF picture",
       "", ""},
      {"a picture refused for the size it declares",
       [](const Folders& f) {
         // 9000 x 9000 breaks both limits in the message: 9000 is more than 8192 a side, and
         // 81,000,000 pixels are more than 16,777,216.
         forEachScale(f.resources / "images" / "loading.png",
                      [](const fs::path& p) { writeText(p, vt::test::pngHead(9000, 9000)); });
       },
       1,
       fatal + "Missing picture images/loading.png: it declares 9000 x 9000 pixels, more than a "
               "picture may have (8192 a side, 16777216 in all)",
       "", ""},
      {"a sheet picture that is missing",
       [](const Folders& f) {
         forEachScale(f.resources / "image_sheets" / "grid_squares.png",
                      [](const fs::path& p) { fs::remove(p); });
       },
       1,
       fatal +
           "Problem getting graphics data for (GRID_SQUARES): image_sheets/grid_squares.png: no "
           "such file",
       "", ""},
      {"a catalogue path that leaves the resource folder",
       [](const Folders& f) {
         const fs::path index = f.resources / kBonusFolder / "index.txt";
         std::string text = readText(index);
         // 17 is the length of FILE##05Bonus_sol, 6 for the prefix and 11 for the name. The new
         // path climbs out of 05Bonus and straight back to the same file, so the row shows the
         // step up being refused even though its target exists.
         text.replace(text.find("FILE##05Bonus_sol"), 17, "FILE##../05Bonus/05Bonus_sol");
         writeText(index, text);
       },
       1,
       fatal + "No file (" + kBonusFolder +
           "/../05Bonus/05Bonus_sol): the path leaves the resource folder",
       "", ""},
      {"a dependency seed of garbage",
       [](const Folders& f) {
         writeText(f.resources / "data/GRIDS/02J_MEADOW_WALKS/depn.txt", kGarbage);
       },
       1, fatal + "Bad dependency seed (data/GRIDS/02J_MEADOW_WALKS/depn.txt): not a JSON object",
       "", ""},
      {"a game file of garbage, not opened",
       [](const Folders& f) { writeText(f.documents / kBonusSaved, kGarbage); }, 0, "", kBonusSaved,
       ""},
      {"a saved game of garbage, opened by a link",
       [](const Folders& f) { savedBonusGame(f, kGarbage); }, 0,
       "): " + kBonusSaved +
           " is not JSON): dropped, the game is offered afresh; the damaged file is kept as " +
           kBonusSaved + ".damaged-1",
       kBonusSaved, kBonusLink},
      {"a saved game holding the largest int as its move count",
       [](const Folders& f) { savedBonusGameCounting(f, "moves", "2147483647"); }, 0,
       savedGameDropped("Bad moves in game file " + kBonusSaved +
                        ": 2147483647 is outside 0 to 49"),
       kBonusSaved, kBonusLink},
      {"a saved game holding the largest int as its score",
       [](const Folders& f) { savedBonusGameCounting(f, "score", "2147483647"); }, 0,
       savedGameDropped("Bad score in game file " + kBonusSaved +
                        ": 2147483647 is outside 0 to 162031456"),
       kBonusSaved, kBonusLink},
      {"a saved game with a negative move count",
       [](const Folders& f) { savedBonusGameCounting(f, "moves", "-1"); }, 0,
       savedGameDropped("Bad moves in game file " + kBonusSaved + ": -1 is outside 0 to 49"),
       kBonusSaved, kBonusLink},
      {"a progress file of garbage",
       [](const Folders& f) { writeText(f.documents / "01J_TUTORIAL_1_games.txt", kGarbage); }, 0,
       "vontaro: 01J_TUTORIAL_1_games.txt is damaged (not a JSON object): made afresh, nothing in "
       "it could be read; the damaged file is kept as 01J_TUTORIAL_1_games.txt.damaged-1",
       "01J_TUTORIAL_1_games.txt", ""},
      {"a dependency file with a record that cannot be read",
       [](const Folders& f) {
         // This is valid JSON whose one record is a number, so the file parses and the damage is
         // counted by record: 1 of 1.
         writeText(f.documents / "01J_TUTORIAL_1_depn.txt", R"({"10GROUP_FIRST_STEPS": 7})");
       },
       0,
       "vontaro: 01J_TUTORIAL_1_depn.txt is damaged (1 of 1 records cannot be read): rebuilt "
       "keeping the readable records, the rest from its seed and the releases the stored "
       "statuses earned; the damaged file is kept as 01J_TUTORIAL_1_depn.txt.damaged-1",
       "01J_TUTORIAL_1_depn.txt", ""},
      {"a settings file with a key of 10,000 characters",
       [](const Folders& f) {
         // The overlong key stands between two good lines, so the expected count of 2 readable
         // settings shows that reading goes on past the bad line.
         writeText(f.documents / "settings.txt",
                   "EYES_COUNT##5\n" + std::string(10000, 'K') + "##1\nVOLUME##3\n");
       },
       0,
       "vontaro: settings.txt is damaged (a line whose key is no key): rebuilt from its defaults "
       "and 2 readable settings; the damaged file is kept as settings.txt.damaged-1",
       "settings.txt", ""},
      {"a documents folder that is read-only",
       [](const Folders& f) {
         // Root can write here whatever the mode bits say, so the outcome depends on who runs the
         // tests and the row fixes no status.
         fs::permissions(f.documents, fs::perms::owner_read | fs::perms::owner_exec);
       },
       std::nullopt, "", "", ""},
      {"a documents folder that cannot be made",
       [](const Folders& f) {
         fs::remove_all(f.documents);
         writeText(f.documents, "a file where the folder should be");
       },
       1, fatal + "Cannot make the documents folder", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Folders folders{folder_ / "resources", folder_ / "documents"};
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    std::error_code ignored;
    // Undoes the read-only row before the folder is deleted. In the first round the folder does
    // not exist yet, hence the ignored error.
    fs::permissions(folders.documents, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folders.resources);
    fs::remove_all(folders.documents);
    // Each row gets its own copy, so damage does not carry over to the next row and the source
    // resources are left alone.
    fs::copy(VT_SOURCE_RESOURCES, folders.resources, fs::copy_options::recursive);
    fs::create_directories(folders.documents);
    c.damage(folders);
    // Read after the damage and before the run, as the reference for what must survive.
    const std::string damaged = c.document.empty() ? "" : readText(folders.documents / c.document);

    // At 30 frames a second, 60 frames last two seconds, which reaches past the splash scene's
    // 1000 ms wait into the loading. The single quotes hand each path and the link to the program
    // as one argument.
    const vt::test::ProcessResult run =
        vt::test::runProgram("--resources '" + folders.resources.string() + "' --documents '" +
                             folders.documents.string() + "' --quit-after-frames 60" +
                             (c.link.empty() ? "" : " '" + c.link + "'"));

    // Never a crash or a hang: the program ends by itself, going on or stopping.
    ASSERT_TRUE(run.status == 0 || run.status == 1) << run.status << "\n" << run.output;
    // Status 1 must come with the fatal prefix, so a program that ends with 1 for another reason
    // still fails. This matters most for the row that fixes no status.
    if (run.status == 1) {
      EXPECT_NE(run.output.find(fatal), std::string::npos) << run.output;
    }
    if (c.status) {
      EXPECT_EQ(run.status, *c.status) << run.output;
    }
    if (!c.says.empty()) {
      EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
    // The damaged document is still there, as it was or kept aside under a new name.
    if (!c.document.empty()) {
      // A rebuilt document differs from the damaged text under its old name, so then the copy
      // aside must match. A file the program did not open passes by being unchanged.
      const bool asItWas = readText(folders.documents / c.document) == damaged;
      const bool keptAside = readText(folders.documents / (c.document + ".damaged-1")) == damaged;
      EXPECT_TRUE(asItWas || keptAside) << c.document << "\n" << run.output;
    }
  }
}

}  // namespace
