#pragma once
// Whole-file writes that a crash cannot tear: the text goes to a temporary file in the same
// folder, is flushed to the disk, and is renamed over the old file. At any instant the file is
// the old one or the new one.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

// Writes text as the whole content of path. Returns the reason on failure, nothing on success;
// a failed write leaves the old file as it was and no temporary file behind. beforeRename runs
// once the temporary file is complete, just before the rename (a crash point for tests).
// The temporary file is "<name>.tmp-" and six letters or digits, made with the mode the folder's
// new files get (the process's umask applies), so a rewritten file is as readable as a new one.
std::optional<std::string> writeFileAtomic(const std::filesystem::path& path, std::string_view text,
                                           const std::function<void()>& beforeRename = {});

// True for a name the writer gives its temporary files.
bool isAtomicTempName(std::string_view fileName);

// Removes the temporary files that a write cut short by a crash or a kill left in the folder
// (only regular files named as the writer names them; nothing below it). Returns how many.
std::size_t removeStaleTempFiles(const std::filesystem::path& folder);

}  // namespace vt
