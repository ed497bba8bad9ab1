// Plays the built program as a player does: a real window on a virtual display (Xvfb), real
// mouse clicks, drags and key presses (xdotool), and a picture of the window after each step
// (ImageMagick's import). Each step waits until a few pixels show the screen it should lead to,
// and fails when they never do. The pictures are kept under /tmp/xvfb-review/<size>/ to look at.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/png_file.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::string runShell(const std::string& command, int* status = nullptr) {
  std::string output;
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int raw = pclose(pipe);
  if (status != nullptr) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return output;
}

bool haveTool(const char* name) {
  int status = -1;
  runShell(std::string("command -v ") + name, &status);
  return status == 0;
}

// A child process started with fork and exec, its output into a file; killed when dropped.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
        const fs::path& output) {
    pid_ = fork();
    if (pid_ == 0) {
      std::FILE* out = std::freopen(output.c_str(), "w", stdout);
      if (out != nullptr) dup2(fileno(stdout), fileno(stderr));
      for (const auto& [name, value] : env) {
        if (value.empty()) {
          unsetenv(name.c_str());
        } else {
          setenv(name.c_str(), value.c_str(), 1);
        }
      }
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    if (running()) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool running() {
    if (pid_ <= 0 || exited_) return false;
    int raw = 0;
    if (waitpid(pid_, &raw, WNOHANG) == pid_) {
      exited_ = true;
      status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    return !exited_;
  }
  // Asks the child to end (SIGTERM, which SDL turns into a quit event) and waits up to `limit`;
  // its exit status, or -1 when it had to be killed.
  int stop(std::chrono::milliseconds limit) {
    if (!running()) return status_;
    kill(pid_, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + limit;
    while (running() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(20ms);
    if (running()) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      exited_ = true;
      return -1;
    }
    return status_;
  }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int status_ = -1;
};

struct Point {
  int x = 0, y = 0;
};

// What a pixel shows, coarsely: enough to tell the screens apart and to shrug off the falling
// tiles that drift behind the menus.
enum class Look { Button, Dim, Black, Yellow, Red, EndBlue, Backdrop, Other };

const char* lookName(Look look) {
  switch (look) {
    case Look::Button:
      return "button blue";
    case Look::Dim:
      return "dimmed";
    case Look::Black:
      return "black";
    case Look::Yellow:
      return "tile yellow";
    case Look::Red:
      return "start red";
    case Look::EndBlue:
      return "end blue";
    case Look::Backdrop:
      return "backdrop blue";
    case Look::Other:
      return "other";
  }
  return "?";
}

bool near(int r, int g, int b, int R, int G, int B, int tolerance) {
  return std::abs(r - R) <= tolerance && std::abs(g - G) <= tolerance &&
         std::abs(b - B) <= tolerance;
}

Look classify(Uint32 argb) {
  const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  if (near(r, g, b, 0x3B, 0x59, 0x98, 4)) return Look::Backdrop;  // BACK_BLUE
  if (near(r, g, b, 0x35, 0x50, 0x89, 6)) return Look::Button;    // MENU_HEAD
  if (near(r, g, b, 29, 44, 76, 12)) return Look::Dim;            // BACK_BLUE under a dialog
  if (r < 24 && g < 24 && b < 24) return Look::Black;
  if (r > 200 && g > 150 && b < 150) return Look::Yellow;
  if (r > 200 && g < 90 && b < 90) return Look::Red;
  if (r < 150 && g < 150 && b > 200) return Look::EndBlue;
  return Look::Other;
}

class Picture {
 public:
  explicit Picture(const fs::path& file) {
    vt::sdl::SurfacePtr loaded = vt::sdl::loadPicture(file.string());
    if (loaded) frame_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  bool ok() const { return frame_ != nullptr; }
  int width() const { return frame_ ? frame_->w : 0; }
  int height() const { return frame_ ? frame_->h : 0; }
  Uint32 at(int x, int y) const {
    if (!frame_ || x < 0 || y < 0 || x >= frame_->w || y >= frame_->h) return 0;
    return static_cast<const Uint32*>(frame_->pixels)[y * frame_->pitch / 4 + x];
  }
  // The look most of an 11 x 11 box around p shows (text and strokes are thin).
  Look lookAround(Point p) const {
    std::map<Look, int> counts;
    for (int dy = -5; dy <= 5; ++dy) {
      for (int dx = -5; dx <= 5; ++dx) ++counts[classify(at(p.x + dx, p.y + dy))];
    }
    Look best = Look::Other;
    int most = -1;
    for (const auto& [look, n] : counts) {
      if (n > most) best = look, most = n;
    }
    return best;
  }
  // How many pixels differ from the other picture's inside the box.
  int differences(const Picture& other, Point from, Point to) const {
    int n = 0;
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) n += at(x, y) != other.at(x, y);
    }
    return n;
  }

 private:
  vt::sdl::SurfacePtr frame_;
};

struct Probe {
  Point at;
  Look look;
  bool shows = true;  // false: the point must not show that look
};

// Where things are in the window, in window pixels, for one window size.
struct Layout {
  int width = 0, height = 0;
  Point loadingBar;
  Point fbTile, fbMenu, menuJourneys, menuSettings;
  Point journeyFirst, journeyBox, levelFirst, levelBox, gameFirst, gameBox;
  Point play, starTarget, tutorialOk;
  std::vector<Point> rack;   // the first five rack places
  std::vector<Point> cells;  // the start row, from the start square to the end square
  Point playButton, refusalOk, recall, exit, savedGame, back;
  Point volume, volumePlus, volumeSave;
};

const Layout kClassic{
    .width = 480,
    .height = 639,
    .loadingBar = {226, 331},
    .fbTile = {215, 135},
    .fbMenu = {240, 507},
    .menuJourneys = {240, 204},
    .menuSettings = {240, 418},
    .journeyFirst = {240, 187},
    .journeyBox = {40, 187},
    .levelFirst = {232, 256},
    .levelBox = {110, 238},
    .gameFirst = {240, 240},
    .gameBox = {50, 260},
    .play = {240, 370},
    .starTarget = {62, 227},
    .tutorialOk = {240, 454},
    .rack = {{60, 494}, {112, 494}, {163, 494}, {214, 494}, {265, 494}},
    .cells = {{126, 246}, {182, 246}, {238, 246}, {294, 246}, {350, 246}},
    .playButton = {240, 602},
    .refusalOk = {240, 484},
    .recall = {441, 602},
    .exit = {38, 602},
    .savedGame = {240, 336},
    .back = {78, 599},
    .volume = {240, 153},
    .volumePlus = {316, 212},
    .volumeSave = {120, 298},
};

const Layout kTallPhone{
    .width = 540,
    .height = 960,
    .loadingBar = {255, 493},
    .fbTile = {238, 272},
    .fbMenu = {270, 692},
    .menuJourneys = {270, 350},
    .menuSettings = {270, 590},
    .journeyFirst = {270, 208},
    .journeyBox = {40, 208},
    .levelFirst = {270, 300},
    .levelBox = {110, 266},
    .gameFirst = {270, 250},
    .gameBox = {60, 300},
    .play = {270, 537},
    .starTarget = {68, 376},
    .tutorialOk = {270, 631},
    .rack = {{68, 677}, {126, 677}, {183, 677}, {240, 677}, {297, 677}},
    .cells = {{142, 397}, {205, 397}, {268, 397}, {331, 397}, {394, 397}},
    .playButton = {270, 797},
    .refusalOk = {270, 665},
    .recall = {496, 797},
    .exit = {42, 797},
    .savedGame = {270, 497},
    .back = {88, 795},
    .volume = {270, 291},
    .volumePlus = {355, 359},
    .volumeSave = {135, 455},
};

class WalkthroughTest : public ::testing::TestWithParam<Layout> {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
      if (!haveTool(tool)) {
        GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh installs it)";
      }
    }
    const Layout& l = GetParam();
    const std::string size = std::to_string(l.width) + "x" + std::to_string(l.height);
    work_ = fs::temp_directory_path() / ("vt_walk_" + std::to_string(getpid()) + "_" + size);
    documents_ = work_ / "documents";
    review_ = fs::path("/tmp/xvfb-review") / size;
    fs::remove_all(work_);
    fs::create_directories(work_);
    fs::remove_all(review_);
    fs::create_directories(review_);
  }
  void TearDown() override {
    program_.reset();
    xserver_.reset();
    if (!HasFailure()) fs::remove_all(work_);
  }

  // A virtual display of its own; false when none could be started.
  bool startDisplay() {
    for (int attempt = 0; attempt < 20; ++attempt) {
      const int number = 100 + (getpid() * 7 + attempt * 13 + GetParam().width) % 800;
      if (fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) continue;
      display_ = ":" + std::to_string(number);
      xserver_ = std::make_unique<Child>(
          std::vector<std::string>{"Xvfb", display_, "-screen", "0", "1200x1100x24", "-nolisten",
                                   "tcp", "-noreset"},
          std::map<std::string, std::string>{}, work_ / "xvfb.log");
      for (int i = 0; i < 100; ++i) {
        if (!xserver_->running()) break;
        int status = -1;
        runShell("DISPLAY=" + display_ + " xdotool getmouselocation", &status);
        if (status == 0) return true;
        std::this_thread::sleep_for(50ms);
      }
      xserver_.reset();
    }
    return false;
  }

  void startProgram() {
    const Layout& l = GetParam();
    // The software renderer: the same pixels on every machine, and no OpenGL driver memory for
    // the sanitizer build's leak check to trip over.
    program_ = std::make_unique<Child>(
        std::vector<std::string>{VT_PROGRAM, "--documents", documents_.string(), "--size",
                                 std::to_string(l.width) + "x" + std::to_string(l.height)},
        std::map<std::string, std::string>{{"DISPLAY", display_},
                                           {"SDL_VIDEODRIVER", ""},
                                           {"SDL_RENDER_DRIVER", "software"},
                                           {"SDL_FRAMEBUFFER_ACCELERATION", "0"},
                                           {"SDL_AUDIODRIVER", "dummy"}},
        work_ / "program.log");
  }

  std::string x(const std::string& arguments) {
    return runShell("DISPLAY=" + display_ + " xdotool " + arguments);
  }

  bool findWindow() {
    for (int i = 0; i < 200 && program_->running(); ++i) {
      std::istringstream ids(x("search --name '^Vontaro$'"));
      if (ids >> window_) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

  std::string at(Point p) {
    return "mousemove --window " + window_ + " " + std::to_string(p.x) + " " + std::to_string(p.y);
  }
  void tap(Point p) { x(at(p) + " click 1"); }
  void key(const char* name) { x("key --window " + window_ + " " + name); }
  // A drag in small steps, as a finger moves, and a moment's rest before the release.
  void drag(Point from, Point to) {
    x(at(from) + " mousedown 1");
    for (int i = 1; i <= 8; ++i) {
      x(at({from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8}));
    }
    std::this_thread::sleep_for(50ms);
    x("mouseup 1");
    std::this_thread::sleep_for(150ms);
  }

  fs::path capture(const std::string& name) {
    const fs::path file = work_ / (name + ".png");
    runShell("DISPLAY=" + display_ + " import -window " + window_ + " '" + file.string() + "'");
    return file;
  }

  // Looks at the window until every probe holds (or `limit` passes), lets the screen settle,
  // looks once more and keeps that picture for review. False, with the reason, when a probe
  // never held.
  // A new screen (`changed`) must also differ from the last kept picture in a tenth of its
  // pixels at least, so that the screen before it, still shown for a moment, does not pass.
  ::testing::AssertionResult expectScreen(const std::string& name, const std::vector<Probe>& probes,
                                          bool changed = true,
                                          std::chrono::milliseconds limit = 10000ms,
                                          std::chrono::milliseconds settle = 250ms) {
    const auto until = std::chrono::steady_clock::now() + limit;
    std::string why;
    for (bool settled = false;;) {
      if (!program_->running()) {
        return ::testing::AssertionFailure() << name << ": the program ended\n" << log();
      }
      const fs::path file = capture(name);
      const Picture picture(file);
      why.clear();
      if (!picture.ok()) {
        why = "no picture of the window";
      } else {
        if (changed && last_) {
          const int differing =
              picture.differences(*last_, {0, 0}, {picture.width(), picture.height()});
          if (differing < picture.width() * picture.height() / 10)
            why = " the screen did not change;";
        }
        for (const Probe& p : probes) {
          const Look seen = picture.lookAround(p.at);
          if ((seen == p.look) != p.shows) {
            why += " (" + std::to_string(p.at.x) + "," + std::to_string(p.at.y) + ") shows " +
                   lookName(seen) + (p.shows ? ", not " : ", wanted anything but ") +
                   lookName(p.look) + ";";
          }
        }
      }
      if (why.empty() && settled) {
        last_ = std::make_unique<Picture>(file);
        fs::copy_file(file, review_ / (shotName() + "_" + name + ".png"),
                      fs::copy_options::overwrite_existing);
        return ::testing::AssertionSuccess();
      }
      if (why.empty()) {
        std::this_thread::sleep_for(settle);
        settled = true;
        continue;
      }
      settled = false;
      if (std::chrono::steady_clock::now() > until) {
        fs::copy_file(file, review_ / (shotName() + "_" + name + "_FAILED.png"),
                      fs::copy_options::overwrite_existing);
        return ::testing::AssertionFailure() << name << ":" << why;
      }
      std::this_thread::sleep_for(60ms);
    }
  }

  std::string log() const {
    std::ifstream in(work_ / "program.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path work_, documents_, review_;
  std::string display_, window_;
  std::unique_ptr<Child> xserver_, program_;
  std::unique_ptr<Picture> last_;  // the last picture kept
  int shots_ = 0;
  // The next picture's number, two digits, so the pictures list in their order.
  std::string shotName() {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", ++shots_);
    return number;
  }
};

TEST_P(WalkthroughTest, APlayerClicksThroughEveryScreenAndPlaysAMove) {
  const Layout& l = GetParam();
  ASSERT_TRUE(startDisplay()) << "no virtual display";
  startProgram();
  ASSERT_TRUE(findWindow()) << "no window\n" << log();
  const Point corner{4, 4};
  const std::vector<Point>& rack = l.rack;
  const std::vector<Point>& cells = l.cells;

  // The loading scene: the backdrop and the bar of letter tiles.
  ASSERT_TRUE(expectScreen("loading", {{corner, Look::Backdrop}, {l.loadingBar, Look::Yellow}},
                           false, 3000ms, 0ms));
  // A fresh documents folder starts on FACEBOOK, its question-mark tile over its buttons.
  ASSERT_TRUE(expectScreen("facebook", {{l.fbTile, Look::Yellow}, {l.fbMenu, Look::Button}}, true,
                           15000ms));
  tap(l.fbMenu);
  ASSERT_TRUE(expectScreen("menu", {{l.menuJourneys, Look::Button},
                                    {l.menuSettings, Look::Button},
                                    {l.fbTile, Look::Yellow, false}}));
  tap(l.menuJourneys);
  ASSERT_TRUE(expectScreen("journeys", {{l.journeyBox, Look::Button}}));
  tap(l.journeyFirst);
  ASSERT_TRUE(
      expectScreen("levels", {{l.levelBox, Look::Button}, {l.journeyBox, Look::Button, false}}));
  tap(l.levelFirst);
  ASSERT_TRUE(expectScreen("games", {{l.gameBox, Look::Button}}));
  tap(l.gameFirst);
  ASSERT_TRUE(expectScreen("singlegame", {{l.play, Look::Button}, {l.starTarget, Look::Yellow}}));
  // PLAY of a tutorial game shows its text first, over the dimmed menu.
  tap(l.play);
  ASSERT_TRUE(expectScreen("tutorial_text", {{corner, Look::Dim}}));
  tap(l.tutorialOk);
  // The board: black squares, the red start and the blue end in one row; a full rack.
  const Point leftOfStart{cells[0].x - (cells[1].x - cells[0].x), cells[0].y};
  auto tileFace = [](Point p) { return Point{p.x - 15, p.y - 15}; };  // off the letter
  // The start square's picture has a light band across its top, red only while the square's
  // opening flash covers it: it is looked at below the band, beside the arrow.
  const Point startFace{cells[0].x - 15, cells[0].y + 15};
  ASSERT_TRUE(expectScreen("board",
                           {{leftOfStart, Look::Black},
                            {startFace, Look::Red},
                            {tileFace(cells[4]), Look::EndBlue},
                            {tileFace(rack[0]), Look::Yellow}},
                           true, 6000ms, 400ms));

  // P dragged next to the start square: it lies there and its rack place is empty.
  drag(rack[0], cells[1]);
  ASSERT_TRUE(expectScreen(
      "tile_dragged",
      {{tileFace(cells[1]), Look::Yellow}, {tileFace(rack[0]), Look::Yellow, false}}, false));
  // A word that misses the start square is refused in a dialog; OK closes it and the recall
  // box brings the tile home.
  tap(l.playButton);
  ASSERT_TRUE(expectScreen("play_refused", {{corner, Look::Dim}}));
  tap(l.refusalOk);
  ASSERT_TRUE(expectScreen("refusal_closed",
                           {{corner, Look::Dim, false}, {tileFace(cells[1]), Look::Yellow}}));
  tap(l.recall);
  ASSERT_TRUE(expectScreen(
      "tile_recalled",
      {{tileFace(rack[0]), Look::Yellow}, {tileFace(cells[1]), Look::Yellow, false}}, false));

  // PLAN from the start square: a legal move; its tiles turn one after another.
  for (int i = 0; i < 4; ++i) drag(rack[i], cells[i]);
  ASSERT_TRUE(expectScreen(
      "word_laid", {{tileFace(cells[3]), Look::Yellow}, {tileFace(cells[4]), Look::EndBlue}},
      false));
  tap(l.playButton);
  // Pictures one after another until two in a row differ on the board: the tiles turn. Looked
  // for over a few seconds, as a loaded machine may be slow to start the move.
  const Point boardFrom{cells[0].x - 40, cells[0].y - 40};
  const Point boardTo{cells[4].x + 40, cells[4].y + 40};
  bool animating = false;
  Picture previous(capture("move_0"));
  for (int i = 1; i <= 30 && !animating; ++i) {
    std::this_thread::sleep_for(100ms);
    const fs::path file = capture("move_" + std::to_string(i));
    Picture next(file);
    if (next.differences(previous, boardFrom, boardTo) > 100) {
      animating = true;
      fs::copy_file(file, review_ / (shotName() + "_move_animating.png"),
                    fs::copy_options::overwrite_existing);
    }
    previous = std::move(next);
  }
  EXPECT_TRUE(animating) << "the move's tiles should be turning";
  // The rack refilled from the queue: no empty place at the front.
  ASSERT_TRUE(expectScreen("move_played",
                           {{tileFace(rack[0]), Look::Yellow}, {tileFace(cells[4]), Look::EndBlue}},
                           false, 6000ms, 1500ms));

  // EXIT goes back to the pre-game screen, which now offers the saved game.
  tap(l.exit);
  ASSERT_TRUE(expectScreen("exit_to_singlegame",
                           {{l.savedGame, Look::Button}, {cells[4], Look::EndBlue, false}}));
  tap(l.back);
  ASSERT_TRUE(expectScreen("back_to_games",
                           {{l.gameBox, Look::Button}, {l.starTarget, Look::Yellow, false}}));
  // The back key walks up the lists to the main menu.
  key("Escape");
  ASSERT_TRUE(expectScreen("escape_to_levels",
                           {{l.levelBox, Look::Button}, {l.gameBox, Look::Button, false}}));
  key("Escape");
  ASSERT_TRUE(expectScreen("escape_to_journeys", {{l.journeyBox, Look::Button}}));
  key("Escape");
  ASSERT_TRUE(expectScreen("escape_to_menu",
                           {{l.menuSettings, Look::Button}, {l.journeyBox, Look::Button, false}}));

  // SETTINGS, VOLUME, one step up and SAVE: the new volume is in the settings file.
  tap(l.menuSettings);
  ASSERT_TRUE(expectScreen("settings", {{l.volume, Look::Button}}));
  tap(l.volume);
  ASSERT_TRUE(expectScreen("volume_dialog", {{corner, Look::Dim}}));
  tap(l.volumePlus);
  std::this_thread::sleep_for(400ms);
  capture("volume_up");
  fs::copy_file(work_ / "volume_up.png", review_ / (shotName() + "_volume_up.png"),
                fs::copy_options::overwrite_existing);
  tap(l.volumeSave);
  ASSERT_TRUE(expectScreen("volume_saved", {{corner, Look::Dim, false}, {l.volume, Look::Button}}));
  std::ifstream settings(documents_ / "settings.txt");
  std::stringstream text;
  text << settings.rdbuf();
  EXPECT_NE(text.str().find("VOLUME##6"), std::string::npos) << text.str();

  // The back key on SETTINGS goes to the main menu; closing the window ends the program well.
  key("Escape");
  ASSERT_TRUE(expectScreen("escape_settings_to_menu",
                           {{l.menuJourneys, Look::Button}, {l.menuSettings, Look::Button}}));
  EXPECT_EQ(program_->stop(5000ms), 0) << log();
  EXPECT_EQ(log().find("fatal"), std::string::npos) << log();
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, WalkthroughTest, ::testing::Values(kClassic, kTallPhone),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
