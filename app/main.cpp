// Vontaro: parses the command line, picks the folders and runs the game.

#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal.h"
#include "engine/curl/curl_http_client.h"
#include "engine/engine.h"
#include "engine/sdl/frame_pacer.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/sdl/sdl_system.h"
#include "foundation/atomicFile.h"
#include "foundation/constants.h"
#include "plugins/offlinePlugins.h"
#include "startup/gameApp.h"

namespace {

// Turns the command line into an Options value, settles the two folders from it and drives the
// frame loop until something asks to quit. main calls parseOptions first and checkFolders only for
// a real run; a UsageError from either ends with the usage text and status 2. run then builds the
// platform, the engine and the app in that order and repeats poll, frame and end of frame at the
// pacer's rhythm. Empty strings and empty optionals in Options mean "not given", and the folder
// functions choose the defaults for them.
constexpr const char* kUsage =
    "Usage: vontaro [options] [LINK]\n"
    "  LINK                     an app link to start with, as a phone passes it "
    "(vontaro://...)\n"
    "  --resources DIR          folder of the shipped content (default: beside the program)\n"
    "  --documents DIR          folder for progress and settings (default: "
    "$XDG_DATA_HOME/vontaro)\n"
    "  --platform NAME          simulator, android or ios (default: simulator)\n"
    "  --size WxH               window size in device pixels (default: the phone's shape, 80 % "
    "of the display's height)\n"
    "  --quit-after-frames N    quit by itself after N frames, as if the window were closed\n"
    "  --screenshot FILE        save the last frame as a PNG when quitting\n"
    "  --help                   show this text\n"
    "  --version                show the program's name and version\n"
    "  --                       ends the options: what follows is the link, even when it "
    "begins with -\n";

// Both limits are inclusive and apply to each side alone: 100x8192 passes, 99x500 does not.
constexpr int kMinWindowSide = 100;
constexpr int kMaxWindowSide = 8192;

// A repeated option overwrites the earlier value, while a second link is an error.
struct Options {
  std::string resources;
  std::string documents;
  std::string platform = "simulator";
  // Nothing: a window that fits the display.
  std::optional<int> width;
  // Set together with width or not at all, since parseSize assigns both after its checks.
  std::optional<int> height;
  std::optional<int> quitAfterFrames;
  std::string screenshot;
  std::optional<std::string> link;  // the launch record's address
};

// A bad command line: the message is printed with the usage and the program exits with 2.
struct UsageError {
  std::string message;
};

// Accepts the text only when all of it is one decimal int. Reading "12a" stops at the "a", so the
// end check fails; an empty text, a leading "+" or space, or a number too big for int gives
// nothing as well. A minus sign is accepted, so callers check the range themselves.
std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Splits at the first "x": "640x852" gives 640 and 852. With "640x852x2" the second part is
// "852x2", which parseInt turns down.
void parseSize(std::string_view text, Options& options) {
  const std::size_t x = text.find('x');
  const auto width = x == std::string_view::npos ? std::nullopt : parseInt(text.substr(0, x));
  const auto height = x == std::string_view::npos ? std::nullopt : parseInt(text.substr(x + 1));
  if (!width || !height || *width < kMinWindowSide || *height < kMinWindowSide ||
      *width > kMaxWindowSide || *height > kMaxWindowSide) {
    throw UsageError{"--size wants WxH with each side from " + std::to_string(kMinWindowSide) +
                     " to " + std::to_string(kMaxWindowSide) + ", got '" + std::string(text) + "'"};
  }
  options.width = *width;
  options.height = *height;
}

// Must agree with the chain of comparisons in parseOptions: a flag listed only here would have its
// value consumed and then ignored.
bool isValueFlag(std::string_view flag) {
  for (const char* known : {"--resources", "--documents", "--platform", "--size",
                            "--quit-after-frames", "--screenshot"}) {
    if (flag == known) return true;
  }
  return false;
}

// What the command line asks for: to run, or only to print the usage or the version.
enum class Ask { run, help, version };

// Options from the arguments; `ask` says when --help or --version was asked for instead.
Options parseOptions(const std::vector<std::string_view>& args, Ask& ask) {
  Options options;
  ask = Ask::run;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view flag = args[i];
    if (!optionsEnded && flag == "--") {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && flag == "--help") {
      ask = Ask::help;
      return options;
    }
    if (!optionsEnded && flag == "--version") {
      ask = Ask::version;
      return options;
    }
    // Before "--", anything starting with "-" counts as an option, even a lone "-".
    if (optionsEnded || !flag.starts_with("-")) {
      if (options.link) throw UsageError{"only one link may be given"};
      options.link = std::string(flag);
      continue;
    }
    if (!isValueFlag(flag)) throw UsageError{"unknown option: " + std::string(flag)};
    if (i + 1 >= args.size()) throw UsageError{std::string(flag) + " wants a value"};
    // Steps past the value so the loop does not read it as the next argument. The value is taken
    // whatever it looks like: "--screenshot --help" names a file "--help".
    const std::string_view value = args[++i];
    // An empty folder is refused because later code reads an empty string as "not given" and would
    // quietly use the default.
    if ((flag == "--resources" || flag == "--documents") && value.empty()) {
      throw UsageError{std::string(flag) + " wants a folder, got an empty value"};
    }
    if (flag == "--resources") {
      options.resources = value;
    } else if (flag == "--documents") {
      options.documents = value;
    } else if (flag == "--platform") {
      if (value != "simulator" && value != "android" && value != "ios") {
        throw UsageError{"--platform wants simulator, android or ios, got '" + std::string(value) +
                         "'"};
      }
      options.platform = value;
    } else if (flag == "--size") {
      parseSize(value, options);
    } else if (flag == "--quit-after-frames") {
      const auto frames = parseInt(value);
      if (!frames || *frames < 1) {
        throw UsageError{"--quit-after-frames wants a positive number, got '" + std::string(value) +
                         "'"};
      }
      options.quitAfterFrames = frames;
    } else if (flag == "--screenshot") {
      options.screenshot = value;
    }
  }
  return options;
}

// Checks only the resources folder, as documentsFolder creates its own when missing. Passing the
// error code makes is_directory answer false for a path it cannot examine, instead of throwing
// past main's UsageError handler.
void checkFolders(const Options& options) {
  std::error_code error;
  if (!options.resources.empty() && !std::filesystem::is_directory(options.resources, error)) {
    throw UsageError{"--resources: no folder " + options.resources};
  }
}

// The shipped content: the given folder, else "resources" beside the program, else the installed
// content (share/vontaro/resources of the prefix), else the source tree's (a build run from its
// build folder).
std::string resourceFolder(const Options& options) {
  if (!options.resources.empty()) return options.resources;
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path folder(base);
    // SDL hands over ownership of the string; the path above already holds its own copy.
    SDL_free(base);
    for (const std::filesystem::path& candidate :
         {folder / "resources", folder / VT_INSTALLED_RESOURCES}) {
      std::error_code error;
      if (std::filesystem::is_directory(candidate, error)) return candidate.lexically_normal();
    }
  }
  // Returned without a check that it exists, as the last resort.
  return VT_SOURCE_RESOURCES;
}

// The per-user data folder of the desktop: $XDG_DATA_HOME/vontaro when that is an absolute path,
// else ~/.local/share/vontaro; elsewhere the one the platform gives.
std::string defaultDocumentsFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/') {
    return (std::filesystem::path(dataHome) / "vontaro").string();
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') {
    return (std::filesystem::path(home) / ".local" / "share" / "vontaro").string();
  }
  // Reached when neither variable starts with "/", as with a drive-letter path. SDL creates this
  // folder itself, and its string must be freed after copying.
  char* path = SDL_GetPrefPath("", "vontaro");
  if (path == nullptr) vt::fatal(vt::sdl::sdlError("Cannot find a folder for the documents"));
  std::string folder = path;
  SDL_free(path);
  return folder;
}

// The player's folder, made when missing: the given one, else the per-user data folder. The
// temporary files of writes that a crash cut short are removed from it.
std::string documentsFolder(const Options& options) {
  const std::string folder =
      options.documents.empty() ? defaultDocumentsFolder() : options.documents;
  std::error_code error;
  // The return value is no test of success: it is also false when the folder already exists. The
  // error code and the folder check decide instead.
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder)) {
    vt::fatal("Cannot make the documents folder " + folder + ": " + error.message());
  }
  if (const std::size_t stale = vt::removeStaleTempFiles(folder)) {
    std::fprintf(stderr, "vontaro: removed %zu unfinished temporary files from %s\n", stale,
                 folder.c_str());
  }
  return folder;
}

// Signed on purpose for the caller: subtracting a later time from an earlier one gives a negative
// number rather than a huge unsigned one.
std::int64_t nowMs() {
  return static_cast<std::int64_t>(SDL_GetTicks64());
}

// SDL copies the event into its queue, so the local one may go out of scope at once.
void pushQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

// Returns the process's exit status. The locals are destroyed in reverse order, so the app goes
// before the plugins, the HTTP client and the engine it was built with, and the host goes last.
int run(const Options& options) {
  const std::string resources = resourceFolder(options);
  vt::sdl::SdlPlatformOptions hostOptions;
  if (options.width && options.height) {
    hostOptions.width = *options.width;
    hostOptions.height = *options.height;
  } else {
    hostOptions.fitDisplay = true;
  }
  hostOptions.platform = options.platform;
  // Kept in the host's options and reused for the app below, so both work in the same folder.
  hostOptions.documents = documentsFolder(options);
  vt::sdl::SdlPlatform host(hostOptions);
  std::fprintf(stderr, "vontaro: %s\n", host.describe().c_str());
  std::fprintf(stderr, "vontaro: resources from %s\n", resources.c_str());

  vt::Engine engine(host.platform());
  vt::CurlHttpClient http;
  vt::OfflinePlugins plugins(engine.timers(), engine.system().deviceId());
  vt::GameApp app(engine, http, plugins.plugins(),
                  {.resources = resources, .documents = hostOptions.documents});
  std::optional<vt::LaunchRecord> launch;
  if (options.link) {
    launch.emplace();
    // On Android a link arrives as the launch intent's address.
    if (options.platform == "android") {
      launch->androidIntentUrl = options.link;
    } else {
      launch->url = options.link;
    }
  }
  app.start(launch);

  vt::sdl::FramePacer pacer(static_cast<int>(engine.display().framesPerSecond), nowMs());
  int frames = 0;
  // Two ways out: a quit request seen by the engine, or an exit status set on the host's system.
  while (!engine.quitRequested() && !host.system().exitStatus()) {
    pacer.frameStarted(nowMs());
    http.poll();
    engine.frame();
    host.endFrame();
    // The test hook quits through the event queue, the way closing the window does.
    if (options.quitAfterFrames && ++frames == *options.quitAfterFrames) pushQuit();
    // Measured after the frame's work, so only the rest of the interval is slept. If the next
    // frame is due at 1016 and it is 1010, the wait is 6 ms; at 1020 it is -4 and the sleep is
    // skipped, since the cast would make that an enormous delay.
    const std::int64_t wait = pacer.nextFrameAt() - nowMs();
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait));
  }
  if (!options.screenshot.empty()) {
    engine.render();
    // A failed save returns 1 in place of any status the host's system holds.
    if (!vt::sdl::savePng(*host.capture(), options.screenshot)) return 1;
  }
  // No status means the loop ended by a quit request, which counts as success.
  return host.system().exitStatus().value_or(0);
}

}  // namespace

// Exit statuses: 2 for a bad command line, 1 for a fatal error, 0 after help or version, otherwise
// what run returns.
int main(int argc, char** argv) {
  Options options;
  Ask ask = Ask::run;
  try {
    // The views point into argv, and Options keeps copies as strings.
    options = parseOptions(std::vector<std::string_view>(argv + 1, argv + argc), ask);
    if (ask == Ask::run) checkFolders(options);
  } catch (const UsageError& error) {
    std::fprintf(stderr, "vontaro: %s\n%s", error.message.c_str(), kUsage);
    return 2;
  }
  if (ask == Ask::help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (ask == Ask::version) {
    std::puts("vontaro " VT_VERSION);
    return 0;
  }
  try {
    return run(options);
  } catch (const vt::FatalError& error) {
    std::fprintf(stderr, "vontaro: fatal: %s\n", error.what());
    vt::sdl::showFatalAlert(error.what());
    return 1;
  }
}
