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

// Removes what replaceFileDurably leaves behind when its process is killed
// between creating its temporary and renaming it: files beside `target`
// under the names it makes ("<target>.tmp-" and six letters or digits),
// regular files (never a link) owned by this user and last written before
// `before`. Only safe once no other writer of `target` can be running (the
// caller holds the folder's lock, taken at `before`). Returns how many went.
int removeStaleTemporaries(const std::filesystem::path& target, std::filesystem::file_time_type before);

}  // namespace engine
