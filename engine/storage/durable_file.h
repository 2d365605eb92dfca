// Replacing a file so that neither a crash nor a power loss can leave it half
// written or lose what was there before, and so that nothing planted in the
// folder (a symlink or a file under the temporary's name) is ever written
// through.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileWriteResult {
    bool ok = true;
    std::string error;    // what failed, with the system's reason
    std::string warning;  // written, but the previous copy could not be kept
};

// Writes `data` to a fresh temporary file created exclusively beside `target`
// (a unique name, never an existing file or link), flushes and syncs it,
// renames the current `target` (when there is one) to `backup`, renames the
// temporary file to `target` and syncs the folder. At every instant `target`,
// or while it is being swapped `backup`, is a complete file with the previous
// or the new contents; on success the new contents are on disk when this
// returns. A backup that cannot be made (say, a folder in its place) is a
// warning: `target` is replaced all the same. On failure the temporary file
// is removed, and `target` (or, when the swap stopped half way, `backup`)
// still holds complete contents. Without a backup path the previous contents
// are simply replaced.
FileWriteResult replaceFileDurably(const std::filesystem::path& target, std::string_view data,
                                   const std::optional<std::filesystem::path>& backup = std::nullopt);

}  // namespace engine
