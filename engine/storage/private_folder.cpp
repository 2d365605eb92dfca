/*
 * Checks that a data folder is fit for use and takes an exclusive flock in it, owned by a
 * FolderLock until that object is moved from or destroyed. acquire does not create the folder, so
 * preparePrivateFolder has to run first. folderWriteProblem decides how acquire opens the lock
 * file, and its reason travels back in the Outcome beside the lock.
 */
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
    // Errors from creating the parents are ignored above because mkdir then fails and reports why.
    // EEXIST passes for anything of that name, so the stat below decides whether it is a folder;
    // mode 0700 applies only to one made here.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return folder.string() + " cannot be created: " + systemReason();
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return "cannot read " + folder.string() + ": " + systemReason();
    if (!S_ISDIR(info.st_mode)) return folder.string() + " is not a folder";
    if (info.st_uid != ::geteuid())
        return folder.string() + " belongs to another user (uid " + std::to_string(info.st_uid) + ")";
    // Mode 0777 is refused while 01777 passes: under the sticky bit other users cannot rename or
    // remove files they do not own.
    if ((info.st_mode & S_IWOTH) != 0 && (info.st_mode & S_ISVTX) == 0)
        return folder.string() + " is writable by every user";
    if (::faccessat(AT_FDCWD, folder.c_str(), R_OK | X_OK, AT_EACCESS) != 0)
        return folder.string() + " cannot be read: " + systemReason();
    return {};
}

std::string folderWriteProblem(const std::filesystem::path& folder) {
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return {};
    return systemReason();
}

namespace {

// Every open is non-blocking: a named pipe planted as the lock file must not
// hang the program before it can refuse it.
int openLockFile(const std::filesystem::path& file, bool writable) {
    return writable ? ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600)
                    : ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
}

bool isLink(const std::filesystem::path& file) {
    struct stat info {};
    return ::lstat(file.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace

FolderLock::Outcome FolderLock::acquire(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    const auto refusedLink = [&file] {
        return Outcome{
            std::nullopt, false, file.string() + " is a symbolic link, refused: a lock is never taken through one", {}};
    };
    if (isLink(file)) return refusedLink();
    std::string readOnly = folderWriteProblem(folder);
    int fd = openLockFile(file, readOnly.empty());
    bool onFolder = false;
    // A read-only folder where no program ever made the lock file: the folder
    // itself is what every program on it locks then.
    if (fd < 0 && errno == ENOENT && !readOnly.empty()) {
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        onFolder = true;
    }
    if (fd < 0) {
        // O_NOFOLLOW makes open fail with ELOOP when a link took the name after the isLink check
        // above.
        if (errno == ELOOP) return refusedLink();
        return {std::nullopt, false, "cannot open " + file.string() + ": " + systemReason(), {}};
    }
    // From here the object owns the descriptor, so each early return below closes it.
    FolderLock lock(fd);
    struct stat info {};
    // Asks the open descriptor, not the path, so the answer is about the very file that gets
    // locked.
    if (!onFolder && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)))
        return {std::nullopt, false, file.string() + " is not a regular file, refused", {}};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Read before any string is built, since an allocation may change errno.
        const bool busy = errno == EWOULDBLOCK;
        return {std::nullopt,
                busy,
                busy ? folder.string() + " is in use by another program"
                     : "cannot lock " + (onFolder ? folder : file).string() + ": " + systemReason(),
                {}};
    }
    return {std::move(lock), false, {}, std::move(readOnly)};
}

// The source is left with -1, so just one of the two objects closes the descriptor and with it
// drops the lock.
FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)), takenAt_(other.takenAt_) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    // Without this test a self-move would close the descriptor and then keep its stale number.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        takenAt_ = other.takenAt_;
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
