// A data folder that only its user can change, and a lock that keeps a
// second program off it. A folder that another user owns, or that others may
// write to without the sticky bit, lets them plant links and swap files under
// the settings store, so it is refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Creates the folder (and its parents) when missing, the folder itself for
// this user alone, and checks that it is fit: a folder, owned by this user,
// not writable by others unless sticky. Empty when fit; else why not.
std::string preparePrivateFolder(const std::filesystem::path& folder);

// An advisory lock (flock) on a lock file in the folder, held while the
// object lives. Open file descriptions own such locks, so a second lock on
// the same folder fails even inside one process.
class FolderLock {
public:
    static constexpr const char* kFileName = "holiday.lock";

    struct Outcome;
    // Takes the lock without waiting.
    static Outcome acquire(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

struct FolderLock::Outcome {
    std::optional<FolderLock> lock;  // nothing when not taken
    bool busy = false;               // another program holds it
    std::string error;               // why it was not taken
};

}  // namespace engine
