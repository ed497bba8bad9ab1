// The program started on damaged content and damaged documents. Each case either goes on (a
// damaged document rebuilt, with a log line) or stops with the content message and exit status
// 1; never a crash, a hang or a damaged document lost. Where the program reads the damaged file
// today, the row also names what it must say.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "programRun.h"

namespace {

namespace fs = std::filesystem;

void cutInHalf(const fs::path& file) {
  fs::resize_file(file, fs::file_size(file) / 2);
}

void writeText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Folders {
  fs::path resources;
  fs::path documents;
};

// The tile font's picture at every scale, since the engine falls back from one to another.
void forEachVariant(const Folders& f, const std::function<void(const fs::path&)>& fn) {
  for (const char* suffix : {"", "@1_5x", "@2_0x", "@3_0x", "@4_0x"}) {
    fn(f.resources / "fonts" / (std::string("yellow_tiles") + suffix + ".png"));
  }
}

struct Case {
  const char* name;
  std::function<void(const Folders&)> damage;
  std::optional<int> status;  // nothing: either, as the machine allows
  std::string says;           // a part of its output
  std::string document;       // a damaged documents file that must not be lost
};

const std::string kGarbage = std::string("\x89PNG\r\n\x1a\n\0\0 not what it should be", 33);

class BadInput : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("vt_bad_input_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(folder_ / "documents", fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder_, ignored);
  }

  fs::path folder_;
};

TEST_F(BadInput, EachDamagedFileGoesOnOrStopsWithItsMessageAndNoDocumentIsLost) {
  const std::string fatal = "vontaro: fatal: ";
  const Case cases[] = {
      {"a truncated word list",
       [](const Folders& f) { cutInHalf(f.resources / "dict" / "quorvel.txt"); }, 0, "", ""},
      {"a sheet descriptor cut in half",
       [](const Folders& f) { cutInHalf(f.resources / "fonts" / "yellow_tiles.json"); }, 1,
       fatal + "Bad image sheet descriptor (fonts/yellow_tiles.json): not a JSON object", ""},
      {"a missing picture",
       [](const Folders& f) { forEachVariant(f, [](const fs::path& p) { fs::remove(p); }); }, 1,
       fatal + "Tile font picture not found: fonts/yellow_tiles.png", ""},
      {"a picture that cannot be decoded",
       [](const Folders& f) {
         forEachVariant(f, [](const fs::path& p) { writeText(p, kGarbage); });
       },
       1, fatal + "Tile font picture cannot be decoded: fonts/yellow_tiles.png", ""},
      {"a game file of garbage",
       [](const Folders& f) { writeText(f.documents / "CG_01J_TU1G05Bonus.txt", kGarbage); }, 0, "",
       "CG_01J_TU1G05Bonus.txt"},
      {"a progress file of garbage",
       [](const Folders& f) { writeText(f.documents / "01J_TUTORIAL_1_games.txt", kGarbage); }, 0,
       "", "01J_TUTORIAL_1_games.txt"},
      {"a settings file with a key of 10,000 characters",
       [](const Folders& f) {
         writeText(f.documents / "settings.txt",
                   "EYES_COUNT##5\n" + std::string(10000, 'K') + "##1\nVOLUME##3\n");
       },
       0, "", "settings.txt"},
      {"a documents folder that is read-only",
       [](const Folders& f) {
         fs::permissions(f.documents, fs::perms::owner_read | fs::perms::owner_exec);
       },
       std::nullopt, "", ""},
      {"a documents folder that cannot be made",
       [](const Folders& f) {
         fs::remove_all(f.documents);
         writeText(f.documents, "a file where the folder should be");
       },
       1, fatal + "Cannot make the documents folder", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Folders folders{folder_ / "resources", folder_ / "documents"};
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    std::error_code ignored;
    fs::permissions(folders.documents, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folders.resources);
    fs::remove_all(folders.documents);
    fs::copy(VT_SOURCE_RESOURCES, folders.resources, fs::copy_options::recursive);
    fs::create_directories(folders.documents);
    c.damage(folders);
    const std::string damaged = c.document.empty() ? "" : readText(folders.documents / c.document);

    const vt::test::ProcessResult run =
        vt::test::runProgram("--resources '" + folders.resources.string() + "' --documents '" +
                             folders.documents.string() + "' --quit-after-frames 60");

    // Never a crash or a hang: the program ends by itself, going on or stopping.
    ASSERT_TRUE(run.status == 0 || run.status == 1) << run.status << "\n" << run.output;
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
      const bool asItWas = readText(folders.documents / c.document) == damaged;
      const bool keptAside = readText(folders.documents / (c.document + ".damaged-1")) == damaged;
      EXPECT_TRUE(asItWas || keptAside) << c.document << "\n" << run.output;
    }
  }
}

}  // namespace
