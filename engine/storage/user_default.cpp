/*
 * Keeps settings as text in memory and writes the whole map to an XML file on each set.
 * setStorageFolder has the folder checked, then loads the file or, failing that, its backup; the
 * getters read memory alone and convert the text on the way out. Both setters go through store,
 * which updates the map, saves it, records the outcome and then tells the observer. Two flags
 * found while opening the folder steer later saves: whether the old file may become the backup,
 * and whether a failure is logged.
 */
#include "engine/storage/user_default.h"

#include <optional>
#include <system_error>

#include "engine/base/log.h"
#include "engine/resources/file_utils.h"
#include "engine/storage/durable_file.h"
#include "engine/storage/private_folder.h"

namespace engine {
namespace {

std::filesystem::path withSuffix(std::filesystem::path path, const char* suffix) {
    // += appends without a separator, so "UserDefault.xml" becomes "UserDefault.xml.bak"; /= would
    // name an entry inside it.
    path += suffix;
    return path;
}
std::filesystem::path backupPathOf(const std::filesystem::path& file) { return withSuffix(file, ".bak"); }
// Damaged copies, newest first: "<file>.corrupt", "<file>.corrupt.1", ...
constexpr int kKeptDamagedCopies = 3;

std::filesystem::path corruptPathOf(const std::filesystem::path& file, int age) {
    std::filesystem::path path = withSuffix(file, ".corrupt");
    if (age > 0) path += "." + std::to_string(age);
    return path;
}

// Entries are filled only for Loaded and the problem only for Damaged.
struct StoreFile {
    enum class State { Missing, Loaded, Damaged } state = State::Missing;
    UserDefaultEntries entries;
    std::string problem;
};

StoreFile readStoreFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(path, ec);
    // An entry that cannot even be looked up counts as Missing, not Damaged, so load does not try
    // to move it aside.
    if (ec || status.type() == std::filesystem::file_type::not_found) return {};
    const auto data = readWholeFile(path, kMaxUserDefaultFileBytes);
    if (!data) return {StoreFile::State::Damaged, {}, "unreadable or larger than the limit"};
    ParsedUserDefaults parsed = parseUserDefaultXml(*data);
    if (!parsed.ok()) return {StoreFile::State::Damaged, {}, std::move(parsed.error)};
    return {StoreFile::State::Loaded, std::move(parsed.entries), {}};
}

// Each older copy moves one place down and the oldest is dropped; what
// cannot move or go (a folder with contents) stays where it is.
void shiftDamagedCopies(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::remove(corruptPathOf(file, kKeptDamagedCopies - 1), ec);
    // Runs from the oldest down, or each rename would overwrite the next copy. With three kept,
    // ".corrupt.2" is removed, ".corrupt.1" becomes ".2" and ".corrupt" becomes ".1", which frees
    // the first name. Errors are ignored, as there are often fewer copies than places.
    for (int age = kKeptDamagedCopies - 1; age > 0; --age)
        std::filesystem::rename(corruptPathOf(file, age - 1), corruptPathOf(file, age), ec);
}

// True when the damaged file is out of the way.
bool moveAside(const std::filesystem::path& file, const std::string& problem) {
    // Has to come first: the rename below would otherwise replace the previous ".corrupt".
    shiftDamagedCopies(file);
    const auto aside = corruptPathOf(file, 0);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        logWarning("settings file " + file.string() + " is damaged (" + problem +
                   ") and cannot be moved aside: " + ec.message());
        return false;
    }
    logWarning("settings file " + file.string() + " is damaged (" + problem + "); kept as " + aside.string());
    return true;
}

}  // namespace

UserDefault& UserDefault::instance() {
    static UserDefault store;
    return store;
}

void UserDefault::setStorageFolder(const std::filesystem::path& folder) {
    folder_ = folder;
    folderProblem_ = preparePrivateFolder(folder);
    if (!folderProblem_.empty()) {
        logWarning("settings folder refused: " + folderProblem_ + "; values are kept in memory only");
        // The folder path stays set after a refusal, so save gets past its empty-folder check and
        // each later write reports the refusal.
        values_.clear();
        return;
    }
    unwritableAtStart_ = !folderWriteProblem(folder).empty();
    load();
}

std::filesystem::path UserDefault::filePath() const {
    return folder_.empty() ? std::filesystem::path() : folder_ / kFileName;
}

int UserDefault::getIntegerForKey(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    return it == values_.end() ? defaultValue : intFromText(it->second).value_or(defaultValue);
}

int UserDefault::getClampedIntegerForKey(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // The exact reading goes first, so a value that fits never reaches the warning. With a 32-bit
    // int, "3000000000" fails here and is clamped to 2147483647, while text that is no whole
    // number gives the default.
    if (const auto exact = intFromText(it->second)) return *exact;
    const auto clamped = clampedIntFromText(it->second);
    if (!clamped) return defaultValue;
    // The text is cut to 32 characters so that a very long number cannot flood the log.
    warnOnce("settings-clamped:" + std::string(key), "settings value " + std::string(key) + " = " +
                                                         it->second.substr(0, 32) + " is beyond an integer; read as " +
                                                         std::to_string(*clamped));
    return *clamped;
}

bool UserDefault::getBoolForKey(std::string_view key, bool defaultValue) const {
    const auto it = values_.find(key);
    return it == values_.end() ? defaultValue : boolFromText(it->second).value_or(defaultValue);
}

// The text goes to the map and the file; the typed value is passed along just for the observer.
void UserDefault::setIntegerForKey(std::string_view key, int value) { store(key, textForInt(value), value); }

void UserDefault::setBoolForKey(std::string_view key, bool value) { store(key, textForBool(value), value); }

void UserDefault::setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

void UserDefault::reset() {
    // Clears memory only: the files stay, and a later setStorageFolder reads them again.
    values_.clear();
    folder_.clear();
    folderProblem_.clear();
    unwritableAtStart_ = false;
    lastWriteError_.clear();
    damagedFileLeft_ = false;
    observer_ = nullptr;
}

void UserDefault::store(std::string_view key, std::string text, const Value& value) {
    // Memory is updated before the disk is tried, so a failed save loses nothing while the program
    // runs. The observer comes last and can already read the new value and this write's
    // lastWriteError.
    values_.insert_or_assign(std::string(key), std::move(text));
    if (isStorableKey(key)) {
        lastWriteError_ = save();
    } else {
        lastWriteError_ = "a key holding a NUL character cannot be stored in the file";
        warnOnce("settings-nul-key", "a settings key holding a NUL character is kept in memory only");
    }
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
    // A damaged file that stays in place must not become the backup.
    if (main.state == StoreFile::State::Damaged) damagedFileLeft_ = !moveAside(file, main.problem);

    const auto backup = backupPathOf(file);
    // Reached when the main file is missing or damaged. The backup is only read, not renamed back;
    // the main file returns with the next save. That save leaves this backup alone, because there
    // is either no main file to rename over it or damagedFileLeft_ withholds the backup path.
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
        // With both files missing, as on a first run, the store starts empty without a warning.
        case StoreFile::State::Missing:
            if (main.state == StoreFile::State::Damaged) logWarning("settings have no backup; starting from defaults");
            break;
    }
}

std::string UserDefault::save() {
    if (folder_.empty()) return {};
    const auto file = filePath();
    // Starts out as the refusal and is replaced only when the folder was accepted.
    FileWriteResult result{false, "settings folder refused: " + folderProblem_, {}};
    if (folderProblem_.empty()) {
        std::optional<std::filesystem::path> backup;
        // Renaming a damaged file to ".bak" would destroy the last good copy. Without a backup
        // path it is overwritten directly instead.
        if (!damagedFileLeft_) backup = backupPathOf(file);
        result = replaceFileDurably(file, serializeUserDefaultXml(values_), backup);
    }
    if (!result.ok) {
        // A folder that was unwritable from the start is not logged on each write, but the error
        // still goes back to the caller.
        if (!unwritableAtStart_) logWarning("settings not saved (" + result.error + "); the value is kept in memory");
        return result.error;
    }
    // The file in place is now one written here, so the next save may keep it as the backup again.
    damagedFileLeft_ = false;
    if (!result.warning.empty())
        warnOnce("settings-backup:" + file.string(),
                 "settings backup not kept (" + result.warning + "); the settings file is written without it");
    return {};
}

}  // namespace engine
