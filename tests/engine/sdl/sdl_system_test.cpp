/*
 * Runs SdlSystem without a display, each test against a scratch folder of its own. The device
 * identifier lives in a file there, so a second object on the same folder stands for a later run.
 * Opening addresses is checked only for refusals.
 */
#include "engine/sdl/sdl_system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vt::sdl {
namespace {

class SdlSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("vt_system_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  SdlSystem headless(const std::string& platform = "simulator") {
    // The false says there is no display; the objects a test makes share folder_.
    return SdlSystem(platform, folder_, false);
  }

  std::filesystem::path folder_;
};

TEST_F(SdlSystemTest, PlatformSimulatorFlagExitStatusAndStatusBar) {
  EXPECT_TRUE(headless().isSimulator());
  SdlSystem android = headless("android");
  EXPECT_EQ(android.platform(), "android");
  EXPECT_FALSE(android.isSimulator());
  // No status is held until exit is called, and the test process itself goes on afterwards.
  EXPECT_FALSE(android.exitStatus());
  android.exit(3);
  EXPECT_EQ(android.exitStatus(), 3);
  android.hideStatusBar();  // nothing to hide on desktop, and nothing breaks
}

TEST_F(SdlSystemTest, TheDeviceIdentifierIsMadeOnceAndKeptInTheDocumentsFolder) {
  const std::string first = headless().deviceId();
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(headless().deviceId(), first) << "a later run reads the same identifier";

  // Text that is not 32 hex digits stands for a damaged file.
  std::ofstream(folder_ / "device_id.txt") << "../../etc/passwd";
  const std::string replaced = headless().deviceId();
  EXPECT_NE(replaced, first);
  EXPECT_EQ(replaced.size(), 32u) << "a damaged file is replaced by a new identifier";
  EXPECT_FALSE(std::filesystem::exists(folder_ / "device_id.txt.tmp"));
}

TEST_F(SdlSystemTest, OnlyWebAddressesAreOpenedAndNothingWithoutADisplay) {
  SdlSystem system = headless();
  EXPECT_FALSE(system.openUrl("file:///etc/passwd"));
  EXPECT_FALSE(system.openUrl("javascript:alert(1)"));
  // A web address is of the allowed kind, so this refusal comes from the missing display.
  EXPECT_FALSE(system.openUrl("https://vontaro.example/rate"));
}

}  // namespace
}  // namespace vt::sdl
