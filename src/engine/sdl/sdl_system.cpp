/*
 * Opens web addresses in the system's browser, keeps one identifier per documents folder, and
 * shows a native box for fatal errors. The identifier is looked for in memory, then in the file;
 * when neither has a usable one, a new one is made and goes to both.
 */
#include "engine/sdl/sdl_system.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

#include "engine/http_client.h"
#include "engine/sdl/sdl_handles.h"

namespace vt::sdl {
namespace {

constexpr const char* kDeviceIdFile = "device_id.txt";
constexpr std::size_t kDeviceIdLength = 32;

// Takes hex digits of either case. The character is read as unsigned because isxdigit is undefined
// for negative values, which bytes of a damaged file could give.
bool isDeviceId(const std::string& text) {
  return text.size() == kDeviceIdLength &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

std::string newDeviceId() {
  std::random_device random;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string id;
  // Each digit carries 4 bits, so 32 of them give 2^128 possible identifiers.
  for (std::size_t i = 0; i < kDeviceIdLength; ++i) id += "0123456789abcdef"[digit(random)];
  return id;
}

// Written whole to a temporary file and renamed over the old one.
bool writeWhole(const std::filesystem::path& path, const std::string& text) {
  // Next to the target, so that the rename stays within one file system.
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Buffered text may fail only when it reaches the file, so it is flushed before the state is
    // tested.
    out.flush();
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

}  // namespace

SdlSystem::SdlSystem(std::string platform, std::filesystem::path documents, bool interactive)
    : platform_(std::move(platform)), documents_(std::move(documents)), interactive_(interactive) {}

bool SdlSystem::openUrl(const std::string& url) {
  if (!isHttpUrl(url)) {
    std::fprintf(stderr, "Not opening %s: only http and https addresses are opened\n", url.c_str());
    return false;
  }
  if (!interactive_) {
    std::fprintf(stderr, "Not opening %s: no display\n", url.c_str());
    return false;
  }
  return SDL_OpenURL(url.c_str()) == 0;
}

std::string SdlSystem::deviceId() const {
  if (!deviceId_.empty()) return deviceId_;
  const std::filesystem::path file = documents_ / kDeviceIdFile;
  std::ifstream in(file);
  std::string stored;
  std::getline(in, stored);
  // A missing, empty or cut-off file fails this test and is replaced below. getline has already
  // dropped the newline written after the identifier.
  if (isDeviceId(stored)) {
    deviceId_ = stored;
    return deviceId_;
  }
  // Set before the write, so this run keeps one identifier even when the file cannot be written.
  deviceId_ = newDeviceId();
  if (!writeWhole(file, deviceId_ + "\n")) {
    std::fprintf(stderr, "Cannot keep the device identifier in %s\n", file.string().c_str());
  }
  return deviceId_;
}

void showFatalAlert(const std::string& message) {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver != nullptr && std::strcmp(driver, "dummy") == 0) return;
  // SDL counts starts per subsystem, so the matching quit leaves video running if it was already
  // in use.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vontaro", message.c_str(), nullptr);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace vt::sdl
