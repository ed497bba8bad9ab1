// Runs the built program as a player would: its command line, and a real window on a virtual
// display.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/sdl/png_file.h"
#include "programRun.h"

namespace {

using vt::test::ProcessResult;
using vt::test::runProgram;
using vt::test::runShell;

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name separates tests that share a process, and the process id separates processes
    // running side by side.
    folder_ = std::filesystem::temp_directory_path() /
              ("vt_program_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_F(ProgramTest, HelpPrintsTheUsageAndSucceeds) {
  const ProcessResult run = runProgram("--help");
  EXPECT_EQ(run.status, 0);
  for (const char* flag : {"--resources", "--documents", "--platform", "--size", "--help"}) {
    EXPECT_NE(run.output.find(flag), std::string::npos) << flag;
  }
}

TEST_F(ProgramTest, VersionPrintsTheNameAndVersionAndSucceeds) {
  const ProcessResult run = runProgram("--version");
  EXPECT_EQ(run.status, 0) << run.output;
  // The whole output is compared, and runShell merges stderr into it, so one extra warning line
  // fails the test.
  EXPECT_EQ(run.output, "vontaro " VT_VERSION "\n");
}

TEST_F(ProgramTest, ABadCommandLinePrintsWhyAndTheUsageAndExitsWithTwo) {
  // The rows with '' pass through the shell, which turns the quotes into a real empty argument;
  // without them the option would have no value at all, which is the complaint of the bare --size
  // row. 640x0 and 640x852x2 cover a zero side and text left over after a valid size.
  const struct {
    const char* arguments;
    const char* complaint;
  } cases[] = {
      {"--fullscreen", "unknown option: --fullscreen"},
      {"--size", "--size wants a value"},
      {"--size 640", "--size wants WxH"},
      {"--size 640x0", "--size wants WxH"},
      {"--size 640x852x2", "--size wants WxH"},
      {"--platform windows", "--platform wants simulator, android or ios"},
      {"--quit-after-frames -3", "--quit-after-frames wants a positive number"},
      {"--resources /nonexistent/vontaro", "--resources: no folder /nonexistent/vontaro"},
      {"--resources ''", "--resources wants a folder, got an empty value"},
      {"--documents ''", "--documents wants a folder, got an empty value"},
  };
  for (const auto& c : cases) {
    const ProcessResult run = runProgram(c.arguments);
    // Status 2 is kept for the command line, apart from the 1 of a content error and the 124 of a
    // time-out.
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_NE(run.output.find(c.complaint), std::string::npos) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find("Usage: vontaro"), std::string::npos) << c.arguments;
  }
}

TEST_F(ProgramTest, WithoutADisplayItDrawsThroughTheEngineOffscreenAt30FramesASecond) {
  const std::filesystem::path shot = folder_ / "frame.png";
  // The clock also covers the program's start, so the time can only serve as a lower bound. 15
  // frames at 30 a second are 500 ms, and the 450 checked leaves 50 ms of slack.
  const auto start = std::chrono::steady_clock::now();
  const ProcessResult run =
      runProgram("--documents '" + folder_.string() +
                 "' --size 320x426 --quit-after-frames 15 --screenshot '" + shot.string() + "'");
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("offscreen"), std::string::npos) << run.output;
  // A paced loop, not a spinning one: 15 frames at 30 a second take half a second at least.
  EXPECT_GE(elapsed, std::chrono::milliseconds(450));

  vt::sdl::SurfacePtr loaded = vt::sdl::loadPicture(shot.string());
  ASSERT_TRUE(loaded) << run.output;
  // Conversion makes each pixel one 32-bit value, 0xAARRGGBB, whatever layout the PNG was loaded
  // in.
  vt::sdl::SurfacePtr frame(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  ASSERT_EQ(frame->w, 320);
  const auto* pixels = static_cast<const Uint32*>(frame->pixels);
  // pitch is the length of a row in bytes, so a quarter of it is the row's length in pixels. With
  // a pitch of 1280, point (5, 5) is at index 5 * 320 + 5 = 1605.
  EXPECT_EQ(pixels[5 * frame->pitch / 4 + 5], 0xFF3B5998u) << "the backdrop's blue";
}

TEST_F(ProgramTest, AContentErrorIsLoggedAndEndsTheProgramWithAFailure) {
  // The folder exists but is empty, so it passes the command-line check, which would end with 2,
  // and the program fails at the first picture the splash scene asks for.
  std::filesystem::create_directories(folder_ / "empty_resources");
  const ProcessResult run =
      runProgram("--documents '" + folder_.string() + "' --resources '" +
                 (folder_ / "empty_resources").string() + "' --quit-after-frames 5");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("vontaro: fatal: Missing picture images/loading.png"),
            std::string::npos)
      << run.output;
}

TEST_F(ProgramTest, TemporaryFilesOfWritesCutShortAreRemovedFromTheDocumentsAtStart) {
  const std::filesystem::path documents = folder_ / "documents";
  std::filesystem::create_directories(documents);
  // One leftover of an interrupted write, the document it belongs to, and a file that merely has
  // .tmp- in its name. The first must go and the other two must stay, which also fixes the count
  // of 1 in the output.
  for (const char* name : {"settings.txt.tmp-Ab12Cd", "settings.txt", "mine.tmp-x"}) {
    std::FILE* file = std::fopen((documents / name).c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
  }
  const ProcessResult run =
      runProgram("--documents '" + documents.string() + "' --quit-after-frames 1");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(std::filesystem::exists(documents / "settings.txt.tmp-Ab12Cd"));
  EXPECT_TRUE(std::filesystem::exists(documents / "settings.txt"));
  EXPECT_TRUE(std::filesystem::exists(documents / "mine.tmp-x"));
  EXPECT_NE(run.output.find("removed 1 unfinished temporary files"), std::string::npos)
      << run.output;
}

TEST_F(ProgramTest, TheDefaultDocumentsFolderFollowsXdgDataHomeOnlyWhenItIsAnAbsolutePath) {
  const std::string home = folder_.string();
  // An empty value and a relative one must both fall back to .local/share under HOME.
  const struct {
    std::string dataHome;
    std::filesystem::path expected;
  } cases[] = {
      {home + "/xdg", folder_ / "xdg" / "vontaro"},
      {"", folder_ / ".local" / "share" / "vontaro"},
      {"relative/data", folder_ / ".local" / "share" / "vontaro"},
  };
  for (const auto& c : cases) {
    // The second and third rows expect the same folder, so what the second made is removed before
    // it could satisfy the third.
    std::filesystem::remove_all(folder_ / ".local");
    // No --documents here, since the default is under test. The shell first moves into the test's
    // folder, so a relative value wrongly followed would create its folder there, where the last
    // check looks for it.
    const ProcessResult run =
        runShell("cd '" + home + "' && HOME='" + home + "' XDG_DATA_HOME='" + c.dataHome +
                 "' timeout 60 '" + VT_PROGRAM + "' --quit-after-frames 1");
    EXPECT_EQ(run.status, 0) << c.dataHome << "\n" << run.output;
    EXPECT_TRUE(std::filesystem::is_directory(c.expected))
        << "XDG_DATA_HOME='" << c.dataHome << "'";
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "relative"));
}

TEST_F(ProgramTest, OpensARealWindowOnAVirtualDisplayAndClosesOnTheQuitEvent) {
  // command -v exits with a status other than 0 when the tool is not found, and the test is then
  // skipped rather than failed.
  if (runShell("command -v xvfb-run").status != 0) {
    GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps.sh installs xvfb and xauth)";
  }
  // The suite runs with SDL's dummy video driver; the program must find the X display instead.
  // The OpenGL driver of the virtual display keeps a little memory that it never frees, so that
  // run skips the sanitizer's leak check; the software run, with no OpenGL even behind the
  // window surface, checks the same code of ours for leaks.
  const struct {
    // renderer is a label for failure messages, environment goes into the env command, and shows
    // must appear in the output. The second row asks just for the word renderer, because SDL's
    // choice depends on the machine.
    const char* renderer;
    const char* environment;
    const char* shows;
  } cases[] = {
      {"software", "SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0",
       "software renderer"},
      {"the best SDL has", "ASAN_OPTIONS=detect_leaks=0", "renderer"},
  };
  for (const auto& c : cases) {
    const std::filesystem::path shot = folder_ / "window.png";
    // Both rows write to the same path, so the first row's picture must not pass for the second's.
    std::filesystem::remove(shot);
    // env -u removes the dummy driver setting for this command alone, and -a lets xvfb-run look
    // for a free display number, so runs side by side do not collide. The timeout wraps the
    // virtual display as well as the program.
    const ProcessResult run =
        runShell(std::string("timeout 60 env -u SDL_VIDEODRIVER ") + c.environment +
                 " xvfb-run -a -s '-screen 0 800x900x24' '" + VT_PROGRAM + "' --documents '" +
                 folder_.string() + "' --size 400x600 --quit-after-frames 10 --screenshot '" +
                 shot.string() + "'");
    EXPECT_EQ(run.status, 0) << c.renderer << "\n" << run.output;
    EXPECT_NE(run.output.find("in a window"), std::string::npos) << c.renderer << "\n"
                                                                 << run.output;
    EXPECT_NE(run.output.find(c.shows), std::string::npos) << c.renderer << "\n" << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot)) << c.renderer;
  }
}

// The pixel at content point (x, y) of a 320 x 426 screenshot, as 0xAARRGGBB.
Uint32 pixelAt(const std::filesystem::path& shot, int x, int y) {
  vt::sdl::SurfacePtr loaded = vt::sdl::loadPicture(shot.string());
  // 0 differs from the opaque backdrop colour, so a comparison for equality with it fails when the
  // picture cannot be loaded.
  if (!loaded) return 0;
  vt::sdl::SurfacePtr frame(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  // x and y must lie inside the picture, as nothing checks them here. With a pitch of 1280, point
  // (160, 222) is at index 222 * 320 + 160 = 71200.
  return static_cast<const Uint32*>(frame->pixels)[y * frame->pitch / 4 + x];
}

TEST_F(ProgramTest, InAWindowItShowsTheLoadingSceneThenHandsOverAndExitsCleanly) {
  if (runShell("command -v xvfb-run").status != 0) {
    GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps.sh installs xvfb and xauth)";
  }
  // extra is appended as it is, so a caller must quote a link for the shell. Both runs use the
  // same documents folder, so the second starts with what the first left there.
  auto run = [&](int frames, const std::filesystem::path& shot, const std::string& extra) {
    return runShell(std::string("timeout 60 env -u SDL_VIDEODRIVER SDL_RENDER_DRIVER=software "
                                "SDL_FRAMEBUFFER_ACCELERATION=0 xvfb-run -a -s '-screen 0 "
                                "800x900x24' '") +
                    VT_PROGRAM + "' --documents '" + folder_.string() +
                    "' --size 320x426 --quit-after-frames " + std::to_string(frames) +
                    " --screenshot '" + shot.string() + "' " + extra);
  };
  constexpr Uint32 kBackdrop = 0xFF3B5998u;
  // A third of a second in: the loading scene, its bar across the middle.
  const std::filesystem::path loading = folder_ / "loading.png";
  // 10 frames at 30 a second end after about 333 ms, well inside the 1000 ms the splash scene
  // waits before loading, so the bar is still on screen.
  const ProcessResult first = run(10, loading, "");
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_NE(first.output.find("in a window"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("Global space"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("App - Cold Start, regular"), std::string::npos) << first.output;
  EXPECT_EQ(pixelAt(loading, 5, 5), kBackdrop);
  // Half of 426 is 213, the top of the bar, so this point is 9 pixels below it and in the middle
  // of the width. The figure stands above 213 and cannot be what is seen here.
  EXPECT_NE(pixelAt(loading, 160, 222), kBackdrop) << "the loading bar";
  // Kept for review beside the other rendered pictures.
  const auto review = std::filesystem::temp_directory_path() / "vt_review";
  // This folder lies outside the test's own, so TearDown leaves it. Overwriting is needed because
  // copy_file would otherwise throw on the picture of an earlier run.
  std::filesystem::create_directories(review);
  std::filesystem::copy_file(loading, review / "startup_loading.png",
                             std::filesystem::copy_options::overwrite_existing);

  // Two seconds in, with an app link on the command line: loaded, handed over to the menu, and
  // routed to the game the link names.
  const std::filesystem::path menu = folder_ / "menu.png";
  const ProcessResult second =
      run(60, menu, "'vontaro://share/000--01J_TUTORIAL_1--10GROUP_FIRST_STEPS--01Start--000'");
  EXPECT_EQ(second.status, 0) << second.output;
  EXPECT_NE(second.output.find("App (IOS) - Cold start, app links url: vontaro://share/000--"),
            std::string::npos)
      << second.output;
  // The pre-game screen of the linked game covers the whole screen in its panel's colour.
  EXPECT_NE(pixelAt(menu, 5, 5), kBackdrop) << "the pre-game screen the link names";
  EXPECT_TRUE(std::filesystem::exists(folder_ / "settings.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "fbdata.txt"));
}

TEST_F(ProgramTest, OnlyOneLinkMayBeGiven) {
  // Neither argument begins with a dash, so both are taken as links and the second one is refused.
  // No documents folder is given, as the program stops at its command line.
  const ProcessResult run = runProgram("vontaro://a--b--c--d vontaro://e--f--g--h");
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find("only one link may be given"), std::string::npos) << run.output;
}

TEST_F(ProgramTest, AfterTwoDashesALinkMayBeginWithADash) {
  const ProcessResult run =
      runProgram("--documents '" + folder_.string() + "' --quit-after-frames 40 -- '-not-a-flag'");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("app links url: -not-a-flag"), std::string::npos) << run.output;
  // Both arguments after the dashes count as links, so the complaint is about their number, not
  // about unknown options.
  const ProcessResult twice = runProgram("-- -a -b");
  EXPECT_EQ(twice.status, 2) << twice.output;
  EXPECT_NE(twice.output.find("only one link may be given"), std::string::npos) << twice.output;
}

TEST_F(ProgramTest, WithoutASizeTheWindowFitsTheDisplayInThePhonesShape) {
  if (runShell("command -v xvfb-run").status != 0) {
    GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps.sh installs xvfb and xauth)";
  }
  // The height decides here: 80 % of 1000 is 800, and 800 * 320 / 426 is 600.9, rounded to 601,
  // which fits easily in a display 1280 wide.
  const ProcessResult run =
      runShell(std::string("timeout 60 env -u SDL_VIDEODRIVER SDL_RENDER_DRIVER=software "
                           "SDL_FRAMEBUFFER_ACCELERATION=0 xvfb-run -a -s '-screen 0 "
                           "1280x1000x24' '") +
               VT_PROGRAM + "' --documents '" + folder_.string() + "' --quit-after-frames 2");
  EXPECT_EQ(run.status, 0) << run.output;
  // 80 % of the 1000 pixels' height, 320 : 426 wide.
  EXPECT_NE(run.output.find("in a window of 601x800"), std::string::npos) << run.output;
}

}  // namespace
