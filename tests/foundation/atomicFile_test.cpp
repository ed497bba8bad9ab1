#include "foundation/atomicFile.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/tempFolder.h"

namespace vt {
namespace {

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
  EXPECT_TRUE(writeFileAtomic(folder.path() / "missing" / "x.txt", "x"));
  folder.write("busy/inner.txt", "x");
  EXPECT_TRUE(writeFileAtomic(folder.path() / "busy", "x")) << "a folder is not replaced";
  EXPECT_EQ(folder.read("busy/inner.txt"), "x");
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

}  // namespace
}  // namespace vt
