#include "foundation/atomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vt {

namespace {
std::string reason(const char* step) {
  return std::string(step) + ": " + std::strerror(errno);
}

// Removes the temporary file unless the rename has consumed it.
class TempFile {
 public:
  explicit TempFile(std::string path) : path_(std::move(path)) {}
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(path_.c_str());
  }
  int& fd() { return fd_; }
  const std::string& path() const { return path_; }
  void markRenamed() { renamed_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool renamed_ = false;
};

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename itself is already atomic
  ::close(fd);
}
}  // namespace

std::optional<std::string> writeFileAtomic(const std::filesystem::path& path, std::string_view text,
                                           const std::function<void()>& beforeRename) {
  std::string pattern = path.string() + ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return reason("cannot create a temporary file");
  TempFile temp(name.data());
  temp.fd() = fd;

  if (!writeAll(fd, text)) return reason("cannot write");
  if (::fsync(fd) != 0) return reason("cannot flush");
  const int closed = ::close(fd);
  temp.fd() = -1;
  if (closed != 0) return reason("cannot close");

  if (beforeRename) beforeRename();
  if (::rename(temp.path().c_str(), path.c_str()) != 0) return reason("cannot replace the file");
  temp.markRenamed();
  syncFolder(path.parent_path());
  return std::nullopt;
}

}  // namespace vt
