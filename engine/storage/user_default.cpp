#include "engine/storage/user_default.h"

#include <optional>
#include <system_error>

#include "engine/base/log.h"
#include "engine/resources/file_utils.h"
#include "engine/storage/durable_file.h"

namespace engine {
namespace {

std::filesystem::path withSuffix(std::filesystem::path path, const char* suffix) {
    path += suffix;
    return path;
}
std::filesystem::path backupPathOf(const std::filesystem::path& file) {
    return withSuffix(file, ".bak");
}
std::filesystem::path corruptPathOf(const std::filesystem::path& file) {
    return withSuffix(file, ".corrupt");
}

struct StoreFile {
    enum class State { Missing, Loaded, Damaged } state = State::Missing;
    UserDefaultEntries entries;
    std::string problem;
};

StoreFile readStoreFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(path, ec);
    if (ec || status.type() == std::filesystem::file_type::not_found) return {};
    const auto data = readWholeFile(path, kMaxUserDefaultFileBytes);
    if (!data) return {StoreFile::State::Damaged, {}, "unreadable or larger than the limit"};
    ParsedUserDefaults parsed = parseUserDefaultXml(*data);
    if (!parsed.ok()) return {StoreFile::State::Damaged, {}, std::move(parsed.error)};
    return {StoreFile::State::Loaded, std::move(parsed.entries), {}};
}

void moveAside(const std::filesystem::path& file, const std::string& problem) {
    const auto aside = corruptPathOf(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        logWarning("settings file " + file.string() + " is damaged (" + problem +
                   ") and cannot be moved aside: " + ec.message());
        return;
    }
    logWarning("settings file " + file.string() + " is damaged (" + problem + "); kept as " +
               aside.string());
}

}  // namespace

UserDefault& UserDefault::instance() {
    static UserDefault store;
    return store;
}

void UserDefault::setStorageFolder(const std::filesystem::path& folder) {
    folder_ = folder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        logWarning("settings folder " + folder.string() + " cannot be created (" + ec.message() +
                   "); values are kept in memory only");
    load();
}

std::filesystem::path UserDefault::filePath() const {
    return folder_.empty() ? std::filesystem::path() : folder_ / kFileName;
}

int UserDefault::getIntegerForKey(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    return it == values_.end() ? defaultValue : intFromText(it->second).value_or(defaultValue);
}

bool UserDefault::getBoolForKey(std::string_view key, bool defaultValue) const {
    const auto it = values_.find(key);
    return it == values_.end() ? defaultValue : boolFromText(it->second).value_or(defaultValue);
}

void UserDefault::setIntegerForKey(std::string_view key, int value) {
    store(key, textForInt(value), value);
}

void UserDefault::setBoolForKey(std::string_view key, bool value) {
    store(key, textForBool(value), value);
}

void UserDefault::setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

void UserDefault::reset() {
    values_.clear();
    folder_.clear();
    observer_ = nullptr;
}

void UserDefault::store(std::string_view key, std::string text, const Value& value) {
    values_.insert_or_assign(std::string(key), std::move(text));
    if (isStorableKey(key))
        save();
    else
        warnOnce("settings-nul-key",
                 "a settings key holding a NUL character is kept in memory only");
    if (observer_) observer_(key, value);
}

void UserDefault::load() {
    values_.clear();
    const auto file = filePath();
    StoreFile main = readStoreFile(file);
    if (main.state == StoreFile::State::Loaded) {
        values_ = std::move(main.entries);
        return;
    }
    if (main.state == StoreFile::State::Damaged) moveAside(file, main.problem);

    const auto backup = backupPathOf(file);
    StoreFile copy = readStoreFile(backup);
    switch (copy.state) {
        case StoreFile::State::Loaded:
            // A missing main file beside a backup means a write stopped half way.
            logInfo("settings read from the backup " + backup.string());
            values_ = std::move(copy.entries);
            break;
        case StoreFile::State::Damaged:
            logWarning("settings backup " + backup.string() + " is damaged (" + copy.problem +
                       "); starting from defaults");
            break;
        case StoreFile::State::Missing:
            if (main.state == StoreFile::State::Damaged)
                logWarning("settings have no backup; starting from defaults");
            break;
    }
}

void UserDefault::save() const {
    if (folder_.empty()) return;
    const auto file = filePath();
    const FileWriteResult result =
        replaceFileDurably(file, serializeUserDefaultXml(values_), backupPathOf(file));
    if (!result.ok)
        logWarning("settings not saved (" + result.error + "); the value is kept in memory");
}

}  // namespace engine
