#include "engine/storage/private_folder.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string systemReason() { return std::strerror(errno); }

}  // namespace

std::string preparePrivateFolder(const std::filesystem::path& folder) {
    if (folder.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(folder.parent_path(), ec);
    }
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return folder.string() + " cannot be created: " + systemReason();
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return "cannot read " + folder.string() + ": " + systemReason();
    if (!S_ISDIR(info.st_mode)) return folder.string() + " is not a folder";
    if (info.st_uid != ::geteuid())
        return folder.string() + " belongs to another user (uid " + std::to_string(info.st_uid) + ")";
    if ((info.st_mode & S_IWOTH) != 0 && (info.st_mode & S_ISVTX) == 0)
        return folder.string() + " is writable by every user";
    return {};
}

FolderLock::Outcome FolderLock::acquire(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return {std::nullopt, false, "cannot open " + file.string() + ": " + systemReason()};
    FolderLock lock(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        return {std::nullopt, busy,
                busy ? folder.string() + " is in use by another program"
                     : "cannot lock " + file.string() + ": " + systemReason()};
    }
    return {std::move(lock), false, {}};
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
