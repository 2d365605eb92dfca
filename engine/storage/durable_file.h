// Replacing a file so that neither a crash nor a power loss can leave it half
// written or lose what was there before.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct FileWriteResult {
    bool ok = true;
    std::string error;  // what failed, with the system's reason
};

// Writes `data` to a temporary file beside `target`, flushes and syncs it,
// renames the current `target` (when there is one) to `backup`, renames the
// temporary file to `target` and syncs the folder. At every instant `target`,
// or while it is being swapped `backup`, is a complete file with the previous
// or the new contents; on success the new contents are on disk when this
// returns. On failure the temporary file is removed, and `target` (or, when
// the swap stopped half way, `backup`) still holds complete contents.
FileWriteResult replaceFileDurably(const std::filesystem::path& target, std::string_view data,
                                   const std::filesystem::path& backup);

}  // namespace engine
