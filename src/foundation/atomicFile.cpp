/*
 * Replaces a file in one step: the text goes to a temporary file in the same folder, is flushed to
 * disk and then renamed over the target, so readers find the old content or the new, not a
 * mixture. writeFileAtomic() returns nothing on success and a message on failure, with TempFile
 * cleaning up on the early returns. Files left behind by an interrupted run are known by their
 * name and deleted by removeStaleTempFiles().
 */
#include "foundation/atomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <system_error>

namespace vt {

namespace {
// Reads errno, so call it straight after the step that failed. In a return statement it runs
// before TempFile's destructor, whose own calls could change errno.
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
    // A write may take fewer bytes than asked; the loop goes on with the rest.
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempLetters = 6;
constexpr std::string_view kTempAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isTempLetter(char c) {
  return kTempAlphabet.find(c) != std::string_view::npos;
}

// A new, empty temporary file beside path, opened for writing; -1 with errno set on failure.
// Mode 0666 lets the umask decide, as for any new file of the folder.
int createTemp(const std::filesystem::path& path, std::string& name) {
  thread_local std::mt19937_64 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = path.string();
    name += kTempMark;
    for (std::size_t i = 0; i < kTempLetters; ++i) {
      name += kTempAlphabet[random() % kTempAlphabet.size()];
    }
    // O_EXCL refuses a name that exists, so two writers cannot share a temporary file. Only that
    // refusal leads to another name; other errors are returned at once.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Flushes the folder entry, so that the rename itself outlasts a power cut. A bare file name has
// an empty parent, which stands for the current folder.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename itself is already atomic
  ::close(fd);
}
}  // namespace

std::optional<std::string> writeFileAtomic(const std::filesystem::path& path, std::string_view text,
                                           const std::function<void()>& beforeRename) {
  std::string name;
  const int fd = createTemp(path, name);
  if (fd < 0) return reason("cannot create a temporary file");
  TempFile temp(std::move(name));
  temp.fd() = fd;

  if (!writeAll(fd, text)) return reason("cannot write");
  // Must precede the rename, or a crash could leave the target's name on content that never
  // reached the disk.
  if (::fsync(fd) != 0) return reason("cannot flush");
  const int closed = ::close(fd);
  // Reset even if the close failed, so the destructor does not close a number that may by now
  // belong to another file.
  temp.fd() = -1;
  if (closed != 0) return reason("cannot close");

  if (beforeRename) beforeRename();
  if (::rename(temp.path().c_str(), path.c_str()) != 0) return reason("cannot replace the file");
  temp.markRenamed();
  syncFolder(path.parent_path());
  return std::nullopt;
}

bool isAtomicTempName(std::string_view fileName) {
  // At least one character must stand before the mark. "save.tmp-Ab12Cd" has 15 characters, which
  // puts the mark at 15 - 6 - 5 = 4.
  if (fileName.size() <= kTempMark.size() + kTempLetters) return false;
  const std::size_t mark = fileName.size() - kTempLetters - kTempMark.size();
  if (fileName.substr(mark, kTempMark.size()) != kTempMark) return false;
  for (const char c : fileName.substr(mark + kTempMark.size())) {
    if (!isTempLetter(c)) return false;
  }
  return true;
}

// A temporary file still being written matches too, so call this while no write is under way in
// the folder. A folder that cannot be read ends the loop without an exception, and a file that
// cannot be removed is just not counted.
std::size_t removeStaleTempFiles(const std::filesystem::path& folder) {
  std::size_t removed = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    // is_regular_file() follows links, so links need their own test to be passed over.
    if (!entry->is_regular_file(ignored) || entry->is_symlink(ignored)) continue;
    if (!isAtomicTempName(entry->path().filename().string())) continue;
    if (std::filesystem::remove(entry->path(), ignored)) ++removed;
  }
  return removed;
}

}  // namespace vt
