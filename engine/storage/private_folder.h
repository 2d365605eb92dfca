// A data folder that only its user can change, and a lock that keeps a
// second program off it. A folder that another user owns, or that others may
// write to without the sticky bit, lets them plant links and swap files under
// the settings store, so it is refused.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Creates the folder (and its parents) when missing, the folder itself for
// this user alone, and checks that it is fit: a folder this user may read,
// owned by this user, not writable by others unless sticky. Empty when fit;
// else why not. A folder this user cannot write (a read-only disk) is fit:
// it is read, and nothing can be saved in it (see folderWriteProblem).
std::string preparePrivateFolder(const std::filesystem::path& folder);

// Why this user cannot create files in the folder (say, "Read-only file
// system"); empty when they can.
std::string folderWriteProblem(const std::filesystem::path& folder);

// An advisory lock (flock) on a lock file in the folder, held while the
// object lives. Open file descriptions own such locks, so a second lock on
// the same folder fails even inside one process. In a folder that cannot be
// written the lock is held on a read-only descriptor: of the lock file when
// there is one, else of the folder itself, which every program on a
// read-only folder locks the same way.
class FolderLock {
public:
    static constexpr const char* kFileName = "holiday.lock";
    using Clock = std::filesystem::file_time_type::clock;

    struct Outcome;
    // Takes the lock without waiting. A lock file that is a link, or
    // anything but a regular file, is refused, never opened through.
    static Outcome acquire(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // When the lock was taken: files our programs left in the folder before
    // then belong to no running program.
    Clock::time_point takenAt() const { return takenAt_; }

private:
    explicit FolderLock(int fd) : fd_(fd), takenAt_(Clock::now()) {}
    int fd_ = -1;
    Clock::time_point takenAt_;
};

struct FolderLock::Outcome {
    std::optional<FolderLock> lock;  // nothing when not taken
    bool busy = false;               // another program holds it
    std::string error;               // why it was not taken
    std::string readOnly;            // taken, but the folder cannot be written: why
};

}  // namespace engine
