/*
 * Replaces a file by writing a synced temporary beside it and renaming that over the target, and
 * clears away temporaries that an interrupted run left. replaceFileDurably runs
 * writeSyncedTemporary and then swapIntoPlace, holding the temporary's name so that it can unlink
 * the file after a failure. The order carries the guarantee: the data is synced before a rename
 * makes it visible, and the folder is synced after the renames so that the new names last too.
 */
#include "engine/storage/durable_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Closes the descriptor it holds unless it was closed explicitly.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // close() itself can report a failed write-back, so its result counts.
    bool close() {
        const int fd = fd_;
        // Cleared before the call, so the destructor cannot close the same number again when close
        // fails; by then it may belong to another open file.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The reason comes from errno, so this has to run before another system call changes it. In a
// return statement it does: the result is built before a FileDescriptor's destructor closes
// anything.
FileWriteResult failure(std::string_view what, const std::filesystem::path& path) {
    return {false, std::string(what) + " " + path.string() + ": " + std::strerror(errno), {}};
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // write may take fewer bytes than it was given: if 4 of 10 go out, the last 6 are left for
        // the next round. EINTR means that nothing was taken, so the same bytes are tried again.
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;  // mkostemp's XXXXXX

// Creates "<target>.tmp-XXXXXX" with O_EXCL (mkostemp): a name nobody else
// chose, and never a link followed. Its name is left in `temporary`, empty
// when nothing was created.
FileWriteResult writeSyncedTemporary(const std::filesystem::path& target, std::string_view data,
                                     std::filesystem::path& temporary) {
    // mkostemp overwrites the six X's in place, so the name has to be a modifiable string.
    std::string name = target.string() + std::string(kTemporaryMark) + std::string(kTemporaryLetters, 'X');
    FileDescriptor file(::mkostemp(name.data(), O_CLOEXEC));
    if (!file.valid()) return failure("cannot create a temporary file for", target);
    // Set only once the file exists, so the caller never unlinks a name that was not created here.
    temporary = name;
    if (!writeAll(file.get(), data)) return failure("cannot write", temporary);
    if (::fsync(file.get()) != 0) return failure("cannot sync", temporary);
    if (!file.close()) return failure("cannot close", temporary);
    return {};
}

FileWriteResult syncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid()) return failure("cannot open folder", folder);
    if (::fsync(dir.get()) != 0) return failure("cannot sync folder", folder);
    return {};
}

bool pathExists(const std::filesystem::path& path) {
    // lstat looks at the entry itself, so a link whose target is gone still counts as existing.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// When the backup cannot be made, `target` is still whole: the temporary's
// rename replaces it in one step.
FileWriteResult swapIntoPlace(const std::filesystem::path& temporary, const std::filesystem::path& target,
                              const std::optional<std::filesystem::path>& backup) {
    std::string warning;
    if (backup && pathExists(target) && ::rename(target.c_str(), backup->c_str()) != 0)
        warning = failure("cannot keep backup", *backup).error;
    if (::rename(temporary.c_str(), target.c_str()) != 0) return failure("cannot replace", target);
    // A bare file name has an empty parent path, which open would reject; its folder is the
    // current one.
    const std::filesystem::path folder = target.parent_path();
    FileWriteResult result = syncFolder(folder.empty() ? std::filesystem::path(".") : folder);
    // Added after syncFolder because its result replaces the whole structure; the backup warning
    // thus survives a failed sync as well.
    result.warning = std::move(warning);
    return result;
}

bool isTemporaryName(std::string_view name, std::string_view targetName) {
    // Checked first because substr throws when its start lies past the end. For the target "a.xml"
    // the only fitting length is 5 + 5 + 6 = 16.
    if (name.size() != targetName.size() + kTemporaryMark.size() + kTemporaryLetters) return false;
    if (name.substr(0, targetName.size()) != targetName) return false;
    if (name.substr(targetName.size(), kTemporaryMark.size()) != kTemporaryMark) return false;
    const std::string_view letters = name.substr(name.size() - kTemporaryLetters);
    return std::all_of(letters.begin(), letters.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

bool isOwnRegularFile(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

}  // namespace

int removeStaleTemporaries(const std::filesystem::path& target, std::filesystem::file_time_type before) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string targetName = target.filename().string();
    std::error_code ec;
    // Collected first and unlinked after the walk, since it is unspecified whether a directory
    // iterator notices files removed under it.
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        if (!isTemporaryName(path.filename().string(), targetName) || !isOwnRegularFile(path)) continue;
        std::error_code timeError;
        const auto written = std::filesystem::last_write_time(path, timeError);
        // A file whose time cannot be read stays, and so does one written exactly at `before`.
        if (!timeError && written < before) stale.push_back(path);
    }
    int removed = 0;
    for (const std::filesystem::path& path : stale) removed += ::unlink(path.c_str()) == 0 ? 1 : 0;
    return removed;
}

FileWriteResult replaceFileDurably(const std::filesystem::path& target, std::string_view data,
                                   const std::optional<std::filesystem::path>& backup) {
    std::filesystem::path temporary;
    FileWriteResult result = writeSyncedTemporary(target, data, temporary);
    if (result.ok) result = swapIntoPlace(temporary, target, backup);
    // When only the folder sync failed, the temporary has already become the target; its old name
    // is gone and this unlink does nothing.
    if (!result.ok && !temporary.empty()) ::unlink(temporary.c_str());
    return result;
}

}  // namespace engine
