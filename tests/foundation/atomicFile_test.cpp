/*
 * Checks that a file is replaced as a whole or not at all, and that temporary files left by
 * broken-off writes are cleaned up by name. writeFileAtomic() reports an error through its result,
 * so EXPECT_FALSE on it means success. Its optional callback runs between writing the temporary
 * file and renaming it, which lets the tests fail or look around at that point.
 */
#include "foundation/atomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <stdexcept>

#include "support/tempFolder.h"

namespace vt {
namespace {

// Counts files and folders directly inside, without descending into subfolders.
std::size_t entriesIn(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

TEST(AtomicFile, ReplacesTheWholeFile) {
  test::TempFolder folder;
  const auto path = folder.write("settings.txt", "OLD##a much longer old content\n");
  EXPECT_FALSE(writeFileAtomic(path, "NEW##1\n"));
  EXPECT_EQ(folder.read("settings.txt"), "NEW##1\n");
  EXPECT_EQ(entriesIn(folder.path()), 1u) << "no temporary file is left behind";
}

TEST(AtomicFile, WriteInterruptedBeforeTheRenameLeavesTheOldFileIntact) {
  test::TempFolder folder;
  const auto path = folder.write("settings.txt", "EYES_COUNT##8\n");
  EXPECT_THROW(
      writeFileAtomic(path, "EYES_COUNT##7\n", [] { throw std::runtime_error("power cut"); }),
      std::runtime_error);
  EXPECT_EQ(folder.read("settings.txt"), "EYES_COUNT##8\n");
}

TEST(AtomicFile, FailuresAreReportedAndChangeNothing) {
  test::TempFolder folder;
  // The parent folder does not exist, and it is not created either.
  EXPECT_TRUE(writeFileAtomic(folder.path() / "missing" / "x.txt", "x"));
  folder.write("busy/inner.txt", "x");
  EXPECT_TRUE(writeFileAtomic(folder.path() / "busy", "x")) << "a folder is not replaced";
  EXPECT_EQ(folder.read("busy/inner.txt"), "x");
  // Only busy is left, so the failed replacement has removed its temporary file.
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

// The umask of the test, restored at its end.
class Umask {
 public:
  // umask() returns the mask it replaces, which the destructor puts back. The mask belongs to the
  // whole process.
  explicit Umask(mode_t mask) : old_(::umask(mask)) {}
  ~Umask() { ::umask(old_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t old_;
};

mode_t modeOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  // Keeps the permission bits and drops the file type.
  return info.st_mode & 0777;
}

TEST(AtomicFile, ARewrittenFileHasTheModeOfTheFoldersNewFilesNotOwnerOnly) {
  test::TempFolder folder;
  for (const mode_t mask : {mode_t{022}, mode_t{002}, mode_t{077}}) {
    const Umask umask(mask);
    const auto path = folder.path() / "progress.txt";
    EXPECT_FALSE(writeFileAtomic(path, "first"));
    // For example, mask 022 gives 0644 and 077 gives 0600. It is checked for a new file and again
    // for a replaced one.
    EXPECT_EQ(modeOf(path), 0666 & ~mask) << std::oct << mask;
    EXPECT_FALSE(writeFileAtomic(path, "second"));
    EXPECT_EQ(modeOf(path), 0666 & ~mask) << std::oct << mask;
    // Lets the first write of the next mask create the file anew.
    std::filesystem::remove(path);
  }
}

TEST(AtomicFile, StaleTemporaryFilesOfTheWritersNamingAreRemovedAndNothingElse) {
  test::TempFolder folder;
  const char* stale[] = {"settings.txt.tmp-a1B2c3", "01J_games.txt.tmp-ZZZZZZ", "x.tmp-000000"};
  // Near misses: five or seven characters after the mark instead of six, an underscore among them,
  // nothing before the mark, a further extension, and a match inside a subfolder.
  const char* kept[] = {
      "settings.txt", "notes.tmp-abcde",  "notes.tmp-abcdefg",          "notes.tmp-ab_de",
      ".tmp-abcdef",  "a.tmp-abcdef.txt", "sub/settings.txt.tmp-a1B2c3"};
  for (const char* name : stale) folder.write(name, "torn");
  for (const char* name : kept) folder.write(name, "mine");
  // The name matches, but a folder must stay.
  std::filesystem::create_directories(folder.path() / "folder.tmp-abcdef");
  EXPECT_EQ(removeStaleTempFiles(folder.path()), std::size(stale));
  for (const char* name : stale) EXPECT_FALSE(folder.exists(name)) << name;
  for (const char* name : kept) EXPECT_TRUE(folder.exists(name)) << name;
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "folder.tmp-abcdef"));
  EXPECT_EQ(removeStaleTempFiles(folder.path() / "missing"), 0u);
}

TEST(AtomicFile, TheWritersOwnTemporaryNamesAreTheOnesItRecognises) {
  test::TempFolder folder;
  std::string seen;
  EXPECT_FALSE(writeFileAtomic(folder.path() / "a.txt", "x", [&] {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      // a.txt does not exist yet at this point, so the entry seen is the temporary file.
      if (entry.path().filename() != "a.txt") seen = entry.path().filename().string();
    }
  }));
  EXPECT_TRUE(isAtomicTempName(seen)) << seen;
  EXPECT_EQ(seen.rfind("a.txt.tmp-", 0), 0u) << seen;
}

}  // namespace
}  // namespace vt
