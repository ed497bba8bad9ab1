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
std::optional<std::string> writeFileAtomic(const std::filesystem::path& path, std::string_view text,
                                           const std::function<void()>& beforeRename = {});

}  // namespace vt
