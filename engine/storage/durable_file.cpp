#include "engine/storage/durable_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

FileWriteResult failure(std::string_view what, const std::filesystem::path& path) {
    return {false, std::string(what) + " " + path.string() + ": " + std::strerror(errno), {}};
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Creates "<target>.tmp-XXXXXX" with O_EXCL (mkostemp): a name nobody else
// chose, and never a link followed. Its name is left in `temporary`, empty
// when nothing was created.
FileWriteResult writeSyncedTemporary(const std::filesystem::path& target, std::string_view data,
                                     std::filesystem::path& temporary) {
    std::string name = target.string() + ".tmp-XXXXXX";
    FileDescriptor file(::mkostemp(name.data(), O_CLOEXEC));
    if (!file.valid()) return failure("cannot create a temporary file for", target);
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
    const std::filesystem::path folder = target.parent_path();
    FileWriteResult result = syncFolder(folder.empty() ? std::filesystem::path(".") : folder);
    result.warning = std::move(warning);
    return result;
}

}  // namespace

FileWriteResult replaceFileDurably(const std::filesystem::path& target, std::string_view data,
                                   const std::optional<std::filesystem::path>& backup) {
    std::filesystem::path temporary;
    FileWriteResult result = writeSyncedTemporary(target, data, temporary);
    if (result.ok) result = swapIntoPlace(temporary, target, backup);
    if (!result.ok && !temporary.empty()) ::unlink(temporary.c_str());
    return result;
}

}  // namespace engine
