#pragma once
// The game's two base folders: the read-only resource folder (shipped content) and the writable
// documents folder (progress, settings, saved games). Names are relative to a base folder and may
// not leave it. Folders are never listed: each walked folder has an "index.txt".

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/dbug.h"

namespace vt {

enum class Base { resource, documents };

// One entry of a folder index: fileType is "DIR" or "FILE".
struct DirEntry {
  std::string fileName;
  std::string fileType;
  friend bool operator==(const DirEntry&, const DirEntry&) = default;
};

// A whole file's text, or the reason it could not be read.
struct ReadResult {
  std::optional<std::string> text;
  std::string error;
};

struct WriteResult {
  bool ok = false;
  std::string error;
};

// The decoded JSON of a text, exactly as nlohmann::json::parse(text, nullptr, false) gives it
// (a discarded value for text that is not JSON). Plain records (ASCII strings without escapes,
// whole numbers) are decoded by a quick reader of our own; anything else goes to nlohmann.
nlohmann::json parseJsonText(std::string_view text);

class Files {
 public:
  Files(std::filesystem::path resourceRoot, std::filesystem::path documentsRoot,
        const DebugLog& log);

  // The whole text of a resource file; every "//" in the path is read as "/". A missing or
  // unreadable file is a content error.
  std::string readTextFile(std::string_view path) const;

  // The entry names of folder/index.txt in order. A line holding "DIR##" is a folder, every
  // other line a file; the markers are removed from the name and nothing else is.
  std::vector<std::string> readDir(std::string_view folder) const;
  std::vector<DirEntry> readDirWithType(std::string_view folder) const;

  // KEY:VALUE lines split at the first ":", a later key replacing an earlier one; the first
  // line without ":" ends the file.
  std::map<std::string, std::string> readParamFile(std::string_view path) const;
  // The same reading of a parameter file's text already in hand.
  static std::map<std::string, std::string> paramsFromText(std::string_view text);

  // True when the file can be opened for reading; a name outside the folder gives false.
  bool fileExists(std::string_view fileName, Base base = Base::resource) const;

  // Removes a documents file; a failed removal is ignored.
  void deleteFile(std::string_view fileName) const;

  // The one way a damaged documents file is recovered, called before it is rebuilt or dropped:
  // the file is moved out of the way, so that a player or a support person can still recover
  // it, as "<name>.damaged-<n>" (the first n free), and one notice (stderr, every build) names
  // the file, why it is damaged, what was kept of it and where the damaged copy went. Gives the
  // kept name; nothing when the file could not be moved (the notice says so).
  std::optional<std::string> recoverDamaged(std::string_view fileName, std::string_view cause,
                                            std::string_view outcome) const;

  // Whole-file read and write. Writes go to the documents folder only, through the atomic
  // writer; they report failure rather than stop.
  ReadResult jsonFileRead(std::string_view fileName, Base base) const;
  WriteResult jsonFileWrite(std::string_view text, std::string_view fileName, Base base) const;

  // The decoded JSON of a file that must exist. Text that is not JSON gives a discarded value
  // (is_discarded()), for the caller to handle.
  nlohmann::json jsonStructRead(std::string_view fileName, Base base) const;
  // Writes the value as one JSON text, its keys in the value's own order (a plain json value
  // converts, keeping its sorted order); a failed write is fatal. Returns true.
  bool jsonStructWrite(std::string_view fileName, Base base,
                       const nlohmann::ordered_json& value) const;

  // Where a name lies on disk, for the engine's own loaders (pictures, sounds). Nothing for a
  // name that would leave its folder.
  std::optional<std::filesystem::path> pathFor(std::string_view fileName, Base base) const;

  const std::filesystem::path& root(Base base) const;

 private:
  std::filesystem::path resolveResource(std::string_view path) const;
  std::vector<std::string> indexLines(std::string_view folder) const;

  std::filesystem::path resourceRoot_;
  std::filesystem::path documentsRoot_;
  const DebugLog& log_;
};

}  // namespace vt
