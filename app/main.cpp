// Vontaro: parses the command line, picks the folders and runs the game.

#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fatal.h"
#include "engine/sdl/frame_pacer.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/render_target.h"
#include "engine/sdl/video_session.h"

namespace {

constexpr const char* kUsage =
    "Usage: vontaro [options]\n"
    "  --resources DIR          folder of the shipped content (default: beside the program)\n"
    "  --documents DIR          folder for progress and settings (default: "
    "$XDG_DATA_HOME/vontaro)\n"
    "  --platform NAME          simulator, android or ios (default: simulator)\n"
    "  --size WxH               window size in device pixels (default: 480x639)\n"
    "  --quit-after-frames N    quit by itself after N frames, as if the window were closed\n"
    "  --screenshot FILE        save the last frame as a PNG when quitting\n"
    "  --help                   show this text\n";

constexpr int kFramesPerSecond = 30;
constexpr int kMinWindowSide = 100;
constexpr int kMaxWindowSide = 8192;

struct Options {
  std::string resources;
  std::string documents;
  std::string platform = "simulator";
  int width = 480;
  int height = 639;
  std::optional<int> quitAfterFrames;
  std::string screenshot;
};

// A bad command line: the message is printed with the usage and the program exits with 2.
struct UsageError {
  std::string message;
};

std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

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

bool isValueFlag(std::string_view flag) {
  for (const char* known : {"--resources", "--documents", "--platform", "--size",
                            "--quit-after-frames", "--screenshot"}) {
    if (flag == known) return true;
  }
  return false;
}

// Options from the arguments; nothing when --help was asked for.
std::optional<Options> parseOptions(const std::vector<std::string_view>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view flag = args[i];
    if (flag == "--help") return std::nullopt;
    if (!isValueFlag(flag)) throw UsageError{"unknown option: " + std::string(flag)};
    if (i + 1 >= args.size()) throw UsageError{std::string(flag) + " wants a value"};
    const std::string_view value = args[++i];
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

void checkFolders(const Options& options) {
  std::error_code error;
  if (!options.resources.empty() && !std::filesystem::is_directory(options.resources, error)) {
    throw UsageError{"--resources: no folder " + options.resources};
  }
}

// The shipped content: the given folder, else "resources" beside the program, else the source
// tree's (a build run from its build folder).
std::string resourceFolder(const Options& options) {
  if (!options.resources.empty()) return options.resources;
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path beside = std::filesystem::path(base) / "resources";
    SDL_free(base);
    std::error_code error;
    if (std::filesystem::is_directory(beside, error)) return beside.string();
  }
  return VT_SOURCE_RESOURCES;
}

// The player's folder, made when missing: the given one, else the platform's per-user data
// folder ($XDG_DATA_HOME/vontaro or ~/.local/share/vontaro on Linux).
std::string documentsFolder(const Options& options) {
  if (options.documents.empty()) {
    char* path = SDL_GetPrefPath("", "vontaro");
    if (path == nullptr) vt::fatal(vt::sdl::sdlError("Cannot find a folder for the documents"));
    std::string folder = path;
    SDL_free(path);
    return folder;
  }
  std::error_code error;
  std::filesystem::create_directories(options.documents, error);
  if (error || !std::filesystem::is_directory(options.documents)) {
    vt::fatal("Cannot make the documents folder " + options.documents + ": " + error.message());
  }
  return options.documents;
}

vt::sdl::RenderTarget openTarget(const vt::sdl::VideoSession& video, const Options& options) {
  if (!video.hasDisplay()) {
    std::fprintf(stderr, "vontaro: no display, drawing offscreen\n");
    return vt::sdl::RenderTarget::offscreen(options.width, options.height);
  }
  vt::sdl::RenderTarget target =
      vt::sdl::RenderTarget::window("Vontaro", options.width, options.height);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(target.renderer(), &info);
  std::fprintf(stderr, "vontaro: drawing in a window (%s video, %s renderer)\n",
               SDL_GetCurrentVideoDriver(), info.name);
  return target;
}

int run(const Options& options) {
  const std::string resources = resourceFolder(options);
  const std::string documents = documentsFolder(options);
  const vt::sdl::VideoSession video;
  vt::sdl::RenderTarget target = openTarget(video, options);
  vt::sdl::FramePacer pacer(kFramesPerSecond, static_cast<std::int64_t>(SDL_GetTicks64()));
  int frames = 0;
  bool running = true;
  while (running) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) running = false;
    }
    pacer.frameStarted(static_cast<std::int64_t>(SDL_GetTicks64()));
    SDL_SetRenderDrawColor(target.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(target.renderer());
    target.present();
    if (options.quitAfterFrames && ++frames == *options.quitAfterFrames) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
    const std::int64_t wait = pacer.nextFrameAt() - static_cast<std::int64_t>(SDL_GetTicks64());
    if (running && wait > 0) SDL_Delay(static_cast<Uint32>(wait));
  }
  if (!options.screenshot.empty()) {
    vt::sdl::SurfacePtr shot = target.capture();
    if (!vt::sdl::savePng(*shot, options.screenshot)) return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options;
  try {
    options = parseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
    if (options) checkFolders(*options);
  } catch (const UsageError& error) {
    std::fprintf(stderr, "vontaro: %s\n%s", error.message.c_str(), kUsage);
    return 2;
  }
  if (!options) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  try {
    return run(*options);
  } catch (const vt::FatalError& error) {
    std::fprintf(stderr, "vontaro: fatal: %s\n", error.what());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vontaro", error.what(), nullptr);
    return 1;
  }
}
