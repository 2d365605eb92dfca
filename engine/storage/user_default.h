// The user-defaults store: integer and boolean values by key, kept in one XML
// file in the data folder. Every write is durable before it returns; a corrupt
// file is moved aside and the last good copy is read instead.
//
// Integers and booleans share one key space. Reading a boolean written value as
// an integer gives 1 or 0; reading an integer as a boolean gives value != 0;
// anything else that is not of the asked type reads as the default.
// A key holding a NUL character cannot go into the file: it is kept in memory
// only, with a warning. A write that cannot reach the disk is warned about and
// the value stays in memory. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/user_default_format.h"

namespace engine {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.xml";

    static UserDefault& instance();

    // Points the store at a folder (created when missing) and loads its file;
    // its values replace those in memory. Until this is called the store keeps
    // its values in memory only. Beside the file live "UserDefault.xml.bak",
    // the copy it replaced last, and "UserDefault.xml.corrupt" (then ".1",
    // ".2", older), the damaged files that were moved aside. A folder that is
    // not private to this user (see preparePrivateFolder) is refused: nothing
    // is read from it or written to it. A folder that cannot be written when
    // it is set (a read-only disk) is read all the same; each write then
    // fails (lastWriteError) without a warning of its own, since whoever
    // chose the folder says once that nothing will be kept.
    void setStorageFolder(const std::filesystem::path& folder);
    std::filesystem::path filePath() const;

    int getIntegerForKey(std::string_view key, int defaultValue = 0) const;
    // As getIntegerForKey, except that a whole number beyond int range reads
    // as the nearest int, with a warning, instead of as the default.
    int getClampedIntegerForKey(std::string_view key, int defaultValue = 0) const;
    bool getBoolForKey(std::string_view key, bool defaultValue = false) const;
    void setIntegerForKey(std::string_view key, int value);
    void setBoolForKey(std::string_view key, bool value);

    // Called after every write with the key and the value written (also when
    // the disk could not take it: the value is in the store all the same).
    using Value = std::variant<int, bool>;
    using WriteObserver = std::function<void(std::string_view key, const Value& value)>;
    void setWriteObserver(WriteObserver observer);
    // Why the last write did not reach the disk; empty when it did (or when
    // the store has no folder and keeps values in memory by design).
    const std::string& lastWriteError() const { return lastWriteError_; }

    // Every value, as the file holds it.
    const UserDefaultEntries& entries() const { return values_; }

    // Forgets every value, the folder and the observer (a fresh process).
    void reset();

private:
    UserDefault() = default;
    void load();
    void store(std::string_view key, std::string text, const Value& value);
    // The reason the write failed; empty when it reached the disk.
    std::string save();

    std::filesystem::path folder_;
    std::string folderProblem_;  // why the folder was refused; empty when in use
    bool unwritableAtStart_ = false;
    std::string lastWriteError_;
    bool damagedFileLeft_ = false;  // a damaged file could not be moved aside
    UserDefaultEntries values_;     // stored as text, as in the file
    WriteObserver observer_;
};

}  // namespace engine
