/*
 * Turns names relative to the resource or documents folder into paths, and reads, writes and
 * decodes whole files there. pathFor() checks a name before it reaches the disk; slurp() then
 * reads the text and, for JSON, parseJsonText() decodes it, trying a small strict reader before
 * nlohmann's. Failures take two routes: the jsonFile calls hand back a reason when the file fails,
 * while the resource readers and the jsonStruct calls stop through fatal(). Objects hold no state
 * of their own beyond the two root paths and a reference to the log.
 */
#include "foundation/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

#include "base/fatal.h"
#include "foundation/atomicFile.h"
#include "foundation/textUtils.h"

namespace vt {

namespace {
// A relative name that stays inside its base folder: not absolute, no ".." step.
bool staysInside(const std::filesystem::path& name) {
  // An empty name is refused too, since joining it to the root would give the folder itself.
  if (name.empty() || name.is_absolute() || name.has_root_name()) return false;
  for (const auto& step : name) {
    // Whole steps are compared, so "a..b" passes, while "a/../b" is refused although it would end
    // inside the folder.
    if (step == "..") return false;
  }
  return true;
}

// The whole text of a regular file, opened once; nothing when it cannot be opened, is not a
// regular file or cannot be read. Non-blocking open, so a named pipe cannot hold the caller.
std::optional<std::string> slurp(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> text;
  struct stat info {};
  // The type is asked of the open descriptor, not of the path, so the check and the read concern
  // the same file.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    // The size the file had at the open is read straight into place; a file that has grown
    // since is read on through a small buffer, so the common case copies nothing.
    std::string bytes(static_cast<size_t>(info.st_size), '\0');
    size_t filled = 0;
    bool failed = false;
    char more[4096];
    for (;;) {
      // For a 10-byte file the first read can fill all 10 bytes; the next one goes to the small
      // buffer and gets 0, which ends the loop. An empty file starts with the small buffer at
      // once.
      const bool inPlace = filled < bytes.size();
      char* into = inPlace ? bytes.data() + filled : more;
      const size_t room = inPlace ? bytes.size() - filled : sizeof more;
      const ssize_t got = ::read(fd, into, room);
      if (got < 0) {
        // A read error drops what was read so far: callers get the whole text or nothing, never a
        // part.
        failed = true;
        break;
      }
      if (got == 0) break;
      if (!inPlace) bytes.append(more, static_cast<size_t>(got));
      filled += static_cast<size_t>(got);
    }
    if (!failed) {
      // Cuts off the unfilled zero bytes when the file has shrunk since its size was taken.
      bytes.resize(filled);
      text = std::move(bytes);
    }
  }
  ::close(fd);
  return text;
}

// Called after a read has failed, it looks at the path afresh to word the reason. The last answer
// covers what exists and is no folder, such as a named pipe or a file without read permission.
std::string openError(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return path.string() + ": No such file or directory";
  if (std::filesystem::is_directory(path, ec)) return path.string() + ": Is a directory";
  return path.string() + ": cannot be opened";
}
// A strict reader for the common subset of JSON: objects, arrays, strings of printable ASCII
// without escapes, whole numbers of up to 18 digits without fraction or exponent, true, false
// and null. It gives up (false) on anything outside that subset, valid or not, so the caller
// falls back to the full parser, which then decides.
class QuickJson {
 public:
  // Keeps pointers into the caller's text, which must outlive the reader.
  explicit QuickJson(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  // True when one value with nothing but blanks around it fills the text. On false, out may hold a
  // half-built value and must be dropped.
  bool document(nlohmann::json& out) {
    skipBlanks();
    if (!value(out, 0)) return false;
    skipBlanks();
    return at_ == end_;
  }

 private:
  // The outermost value has depth 0. A value at depth 65 makes the reader give up, which bounds
  // the recursion of value().
  static constexpr int kDeepest = 64;

  void skipBlanks() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  bool take(char c) {
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }

  bool word(std::string_view w) {
    // The length is compared first, so the view never reaches past the end of the text.
    if (static_cast<size_t>(end_ - at_) < w.size() || std::string_view(at_, w.size()) != w) {
      return false;
    }
    at_ += w.size();
    return true;
  }

  bool string(std::string& out) {
    if (!take('"')) return false;
    const char* start = at_;
    while (at_ != end_ && *at_ != '"') {
      const auto c = static_cast<unsigned char>(*at_);
      // Control characters, bytes from 0x7f up and backslashes go to the full parser, so no escape
      // or UTF-8 handling is needed here.
      if (c < 0x20 || c >= 0x7f || c == '\\') return false;
      ++at_;
    }
    if (at_ == end_) return false;
    out.assign(start, at_);
    ++at_;
    return true;
  }

  bool number(nlohmann::json& out) {
    const bool negative = take('-');
    const char* start = at_;
    std::uint64_t magnitude = 0;
    while (at_ != end_ && *at_ >= '0' && *at_ <= '9') {
      // A very long run of digits wraps round harmlessly, as unsigned arithmetic does; the digit
      // count below then rejects it.
      magnitude = magnitude * 10 + static_cast<std::uint64_t>(*at_ - '0');
      ++at_;
    }
    const auto digits = at_ - start;
    // Eighteen digits stay below the int64 limit of about 9.2e18, so the negation below cannot
    // overflow. "007" is turned away here, as JSON allows no leading zero; "0" passes.
    if (digits == 0 || digits > 18 || (*start == '0' && digits > 1)) return false;
    if (at_ != end_ && (*at_ == '.' || *at_ == 'e' || *at_ == 'E')) return false;
    if (negative) {
      out = -static_cast<std::int64_t>(magnitude);
    } else {
      // Stored as unsigned, the type nlohmann gives a number without a minus sign; "-5" and "-0"
      // are stored as signed.
      out = magnitude;
    }
    return true;
  }

  // Reads one value at the current position, calling itself for members and items. Callers skip
  // the blanks first. A false result at any depth passes straight up and ends the whole quick
  // reading.
  bool value(nlohmann::json& out, int depth) {
    if (at_ == end_ || depth > kDeepest) return false;
    switch (*at_) {
      case '{': {
        ++at_;
        out = nlohmann::json::object();
        auto& members = out.get_ref<nlohmann::json::object_t&>();
        skipBlanks();
        if (take('}')) return true;
        std::string key;
        for (;;) {
          skipBlanks();
          if (!string(key)) return false;
          skipBlanks();
          if (!take(':')) return false;
          skipBlanks();
          // A repeated key keeps its last value, as the full parser does.
          if (!value(members[key], depth + 1)) return false;
          skipBlanks();
          if (take('}')) return true;
          if (!take(',')) return false;
        }
      }
      case '[': {
        ++at_;
        out = nlohmann::json::array();
        auto& items = out.get_ref<nlohmann::json::array_t&>();
        skipBlanks();
        if (take(']')) return true;
        for (;;) {
          skipBlanks();
          // The reference to the new item is used just for this call; the next emplace_back may
          // move the items elsewhere.
          if (!value(items.emplace_back(), depth + 1)) return false;
          skipBlanks();
          if (take(']')) return true;
          if (!take(',')) return false;
        }
      }
      case '"': {
        std::string text;
        if (!string(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        out = true;
        // The value is set before the word is checked. That does no harm, because a false result
        // discards the whole document.
        return word("true");
      case 'f':
        out = false;
        return word("false");
      case 'n':
        out = nullptr;
        return word("null");
      default:
        // Other characters end up here too and fail for want of a digit: in "[1,]" the reader
        // meets "]" where a value should start and gives up.
        return number(out);
    }
  }

  const char* at_;
  const char* end_;
};

}  // namespace

nlohmann::json parseJsonText(std::string_view text) {
  nlohmann::json quick;
  // When the quick reader gives up, its partial result is left behind and the full parser starts
  // again from the first character.
  if (QuickJson(text).document(quick)) return quick;
  return nlohmann::json::parse(text, nullptr, false);
}

// The log is held by reference and must outlive this object.
Files::Files(std::filesystem::path resourceRoot, std::filesystem::path documentsRoot,
             const DebugLog& log)
    : resourceRoot_(std::move(resourceRoot)), documentsRoot_(std::move(documentsRoot)), log_(log) {}

const std::filesystem::path& Files::root(Base base) const {
  return base == Base::resource ? resourceRoot_ : documentsRoot_;
}

// Works on the name alone, so the file need not exist; that lets the writer use it for new files.
std::optional<std::filesystem::path> Files::pathFor(std::string_view fileName, Base base) const {
  const std::filesystem::path name(fileName);
  if (!staysInside(name)) return std::nullopt;
  return root(base) / name;
}

std::filesystem::path Files::resolveResource(std::string_view path) const {
  // One pass of replacement: "a//b" becomes "a/b". A leading slash remains, which makes the path
  // absolute and so fatal below.
  const std::string cleaned = replaceAll(path, "//", "/");
  const auto full = pathFor(cleaned, Base::resource);
  if (!full) fatal("ERROR - resource path leaves the resource folder: " + cleaned);
  return *full;
}

std::string Files::readTextFile(std::string_view path) const {
  const std::filesystem::path full = resolveResource(path);
  auto text = slurp(full);
  // The move is spelled out because text is an optional, not the returned string, and would
  // otherwise be copied.
  if (text) return std::move(*text);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(full, ec)) {
    fatal("ERROR - resource file (" + std::string(path) + ") should exist, but does not.");
  }
  // The function ends without a return value here, so it depends on fatal() not coming back.
  fatal("ERROR - resource file (" + std::string(path) + ") cannot be read.");
}

std::vector<std::string> Files::indexLines(std::string_view folder) const {
  if (folder.empty()) fatal("No DIR passed");
  return splitLines(readTextFile(std::string(folder) + "/index.txt"));
}

std::vector<std::string> Files::readDir(std::string_view folder) const {
  std::vector<std::string> names;
  for (const DirEntry& entry : readDirWithType(folder)) names.push_back(entry.fileName);
  return names;
}

std::vector<DirEntry> Files::readDirWithType(std::string_view folder) const {
  std::vector<DirEntry> entries;
  for (const std::string& line : indexLines(folder)) {
    // The marker counts anywhere in the line: "DIR##maps" gives the folder "maps", "FILE##a.txt"
    // and plain "a.txt" both give the file "a.txt".
    const bool isDir = line.find("DIR##") != std::string::npos;
    std::string name = replaceAll(replaceAll(line, "DIR##", ""), "FILE##", "");
    entries.push_back(DirEntry{std::move(name), isDir ? "DIR" : "FILE"});
  }
  return entries;
}

std::map<std::string, std::string> Files::readParamFile(std::string_view path) const {
  return paramsFromText(readTextFile(path));
}

std::map<std::string, std::string> Files::paramsFromText(std::string_view text) {
  std::map<std::string, std::string> params;
  for (const std::string& line : splitLines(text)) {
    auto pair = stringIntoTwo(line, ":");
    // Lines after the first one without a colon are not looked at: "A:1", "B:x:y", "end", "C:3"
    // gives A as "1" and B as "x:y", and no C.
    if (!pair) break;
    params[pair->first] = std::move(pair->second);
  }
  return params;
}

bool Files::fileExists(std::string_view fileName, Base base) const {
  if (fileName.empty()) fatal("fileName is missing");
  const auto full = pathFor(fileName, base);
  if (!full) return false;
  // Opening the file rather than asking for its existence also tests read permission. A folder can
  // be opened this way, hence the check for a regular file.
  const int fd = ::open(full->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  ::close(fd);
  return regular;
}

void Files::deleteFile(std::string_view fileName) const {
  const auto full = pathFor(fileName, Base::documents);
  if (!full) return;
  std::error_code ignored;
  std::filesystem::remove(*full, ignored);
}

std::optional<std::string> Files::recoverDamaged(std::string_view fileName, std::string_view cause,
                                                 std::string_view outcome) const {
  // A cause may quote the damaged text: the notice keeps its start only.
  constexpr std::size_t kLongestCause = 160;
  std::string said = std::string(fileName) + " is damaged (" +
                     std::string(cause.substr(0, kLongestCause)) +
                     (cause.size() > kLongestCause ? "...)" : ")") + ": " + std::string(outcome);
  std::optional<std::string> kept;
  // Stands as the reason if the loop runs out of numbers; a failed rename or a refused name
  // replaces it.
  std::string failure = "too many kept already";
  const auto full = pathFor(fileName, Base::documents);
  constexpr int kMostKept = 1000;
  for (int n = 1; full && n <= kMostKept; ++n) {
    const std::string name = std::string(fileName) + ".damaged-" + std::to_string(n);
    const std::filesystem::path target = documentsRoot_ / name;
    std::error_code ec;
    // A rename would replace an existing target, so a taken number is passed over, and so is one
    // whose state cannot be told.
    if (std::filesystem::exists(target, ec) || ec) continue;
    std::filesystem::rename(*full, target, ec);
    if (ec) {
      failure = ec.message();
    } else {
      kept = name;
    }
    // The first free number gets the one attempt; a failed rename is reported, not tried again
    // under the next number.
    break;
  }
  if (!full) failure = "outside the documents folder";
  log_.notice(said + (kept ? "; the damaged file is kept as " + *kept
                           : "; the damaged file could not be kept aside: " + failure));
  return kept;
}

ReadResult Files::jsonFileRead(std::string_view fileName, Base base) const {
  if (fileName.empty()) fatal("fileName is missing");
  const auto full = pathFor(fileName, base);
  if (!full) return ReadResult{std::nullopt, std::string(fileName) + ": outside its folder"};
  auto text = slurp(*full);
  if (!text) return ReadResult{std::nullopt, openError(*full)};
  // An empty file is a success with empty text, so callers must test text for presence, not for
  // length.
  return ReadResult{std::move(text), ""};
}

WriteResult Files::jsonFileWrite(std::string_view text, std::string_view fileName,
                                 Base base) const {
  if (fileName.empty()) fatal("fileName is missing");
  if (text.empty()) fatal("json is missing");
  // Checked before the path is made, so a resource write is refused whatever its name.
  if (base != Base::documents) return WriteResult{false, "the resource folder is read-only"};
  const auto full = pathFor(fileName, base);
  if (!full) return WriteResult{false, std::string(fileName) + ": outside its folder"};
  if (auto failure = writeFileAtomic(*full, text)) return WriteResult{false, std::move(*failure)};
  return WriteResult{true, ""};
}

nlohmann::json Files::jsonStructRead(std::string_view fileName, Base base) const {
  // Missing and unreadable files stop here. The read below can still fail, for example if the file
  // goes away in between, and has its own message.
  if (!fileExists(fileName, base)) {
    log_.vtprint("Missing data file " + std::string(fileName));
    fatal("Problems reading data on device");
  }
  ReadResult read = jsonFileRead(fileName, base);
  if (!read.text) {
    fatal("File (" + std::string(fileName) + ") exists but cannot read: " + read.error);
  }
  return parseJsonText(*read.text);
}

bool Files::jsonStructWrite(std::string_view fileName, Base base,
                            const nlohmann::ordered_json& value) const {
  // Bytes that are not valid UTF-8 are written as the replacement character; the default handler
  // would throw instead. Even a null value dumps as "null", so the empty-text stop in
  // jsonFileWrite() is not met.
  const WriteResult written = jsonFileWrite(
      value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace), fileName, base);
  if (!written.ok) {
    fatal("Cannot write document " + std::string(fileName) + " file because: " + written.error);
  }
  log_.vtprint("Wrote " + std::string(fileName), Channel::dyn);
  return true;
}

}  // namespace vt
