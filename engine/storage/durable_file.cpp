#include "engine/storage/durable_file.h"

#include <cerrno>
#include <cstdio>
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
    return {false, std::string(what) + " " + path.string() + ": " + std::strerror(errno)};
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

FileWriteResult writeSynced(const std::filesystem::path& path, std::string_view data) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.valid()) return failure("cannot create", path);
    if (!writeAll(file.get(), data)) return failure("cannot write", path);
    if (::fsync(file.get()) != 0) return failure("cannot sync", path);
    if (!file.close()) return failure("cannot close", path);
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

FileWriteResult swapIntoPlace(const std::filesystem::path& temporary,
                              const std::filesystem::path& target,
                              const std::filesystem::path& backup) {
    if (pathExists(target) && ::rename(target.c_str(), backup.c_str()) != 0)
        return failure("cannot keep backup", backup);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return failure("cannot replace", target);
    const std::filesystem::path folder = target.parent_path();
    return syncFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

}  // namespace

FileWriteResult replaceFileDurably(const std::filesystem::path& target, std::string_view data,
                                   const std::filesystem::path& backup) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    FileWriteResult result = writeSynced(temporary, data);
    if (result.ok) result = swapIntoPlace(temporary, target, backup);
    if (!result.ok) ::unlink(temporary.c_str());
    return result;
}

}  // namespace engine
