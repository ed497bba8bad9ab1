#pragma once
// Shared pieces of the fuzz targets: a scratch folder for the readers that take files, a log that
// writes nothing, and the input as text. A FatalError is the intended answer to bad content; the
// targets catch it and nothing else, so any other exception, a sanitizer report, a hang or
// unbounded memory is a finding.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "foundation/dbug.h"

namespace vt::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process, in memory when /dev/shm is there (the readers' writes are flushed to
// the disk, which would slow every run down). Removed at exit.
class Scratch {
 public:
  explicit Scratch(const std::string& name) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    root_ = base / ("vt_fuzz_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_, error);
    std::filesystem::create_directories(root_);
  }
  ~Scratch() {
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& root() const { return root_; }

  // An empty folder of that name, made afresh.
  std::filesystem::path emptyFolder(const std::string& name) const {
    const std::filesystem::path folder = root_ / name;
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder);
    return folder;
  }

 private:
  std::filesystem::path root_;
};

inline void writeFile(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline const DebugLog& quietLog() {
  static const DebugLog log([] { return 0.0; }, false, {}, [](std::string_view) {});
  return log;
}

// A broken promise of the code under test: reported as a crash, with the reason.
[[noreturn]] inline void finding(const char* what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what);
  std::abort();
}

}  // namespace vt::fuzz
