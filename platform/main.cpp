// The `holiday` program: the game in a window, or headless on a virtual
// clock, played by hand, by an input script or by the monkey.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/durable_file.h"
#include "engine/storage/private_folder.h"
#include "engine/storage/user_default.h"
#include "platform/assets_folder.h"
#include "platform/headless/game_session.h"
#include "platform/monkey/monkey.h"
#include "platform/options.h"
#include "platform/record/crash_guard.h"
#include "platform/record/recording_file.h"
#include "platform/record/session_recorder.h"
#include "platform/script/script_player.h"
#include "platform/window/window_runner.h"

namespace {

int runHeadless(holiday::Options options, std::ostream* log, holiday::SessionObserver* recorder) {
    if (!options.script && !options.monkeyEvents) {
        std::cerr << "holiday: --headless needs --script FILE|- or --monkey N\n" << holiday::usage();
        return holiday::kExitRefused;
    }
    // A monkey run is always seeded, so that its printed seed replays it exactly.
    if (options.monkeyEvents && !options.seed) options.seed = holiday::freshSeed();
    holiday::EventLog events;
    holiday::SessionConfig config;
    config.frame = options.window;
    config.dataDir = options.dataDir;
    config.assetsDir = options.assetsDir;
    config.seed = options.seed;
    holiday::GameSession session(config, events);
    if (options.monkeyEvents) {
        session.launch();
        return holiday::runMonkey(session, {*options.monkeyEvents, options.seed, options.guided}, std::cerr);
    }
    // The script launches the game once the lines that set up its start are read.
    session.setObserver(recorder);
    holiday::ScriptPlayer player(session, log != nullptr ? *log : std::cout, std::cerr);
    holiday::attachOffscreenScreenshots(player, options);
    return holiday::playScriptSource(player, *options.script, std::cerr);
}

// The game's files must all be there before anything starts: a folder
// without them would play a blank game.
bool checkAssets(const holiday::Options& options, const std::filesystem::path& program) {
    if (!options.assetsGiven && options.assetsDir.empty()) {
        std::cerr << "holiday: cannot find the game's files: looked for";
        const char* separator = " ";
        for (const std::filesystem::path& candidate : holiday::assetsFolderCandidates(program)) {
            std::cerr << separator << candidate.string();
            separator = " and ";
        }
        std::cerr << "; pass --assets DIR\n";
        return false;
    }
    if (const std::string problem = holiday::assetsFolderProblem(options.assetsDir); !problem.empty()) {
        std::cerr << "holiday: assets folder refused: " << problem << "; pass --assets DIR with the game's files\n";
        return false;
    }
    return true;
}

constexpr const char* kOwnFolderHint = "pass --data-dir DIR with a folder of your own";

// The data folder must be this user's alone and no other program's while this
// one runs: two writers on one settings file lose each other's saves. Nothing
// in it is touched before both hold. A folder that can be read but not
// written is played from, saving nothing, as when it turns read-only later.
std::optional<engine::FolderLock> claimDataFolder(const std::filesystem::path& folder, int& status) {
    if (const std::string problem = engine::preparePrivateFolder(folder); !problem.empty()) {
        std::cerr << "holiday: data folder refused: " << problem << "; " << kOwnFolderHint << '\n';
        status = holiday::kExitRefused;
        return std::nullopt;
    }
    engine::FolderLock::Outcome outcome = engine::FolderLock::acquire(folder);
    if (!outcome.lock) {
        std::cerr << "holiday: " << outcome.error << "; "
                  << (outcome.busy ? "close it or pass another --data-dir" : kOwnFolderHint) << '\n';
        status = outcome.busy ? holiday::kExitDataBusy : holiday::kExitRefused;
    } else if (!outcome.readOnly.empty()) {
        std::cerr << "holiday: data folder " << folder.string() << " cannot be written (" << outcome.readOnly
                  << "): the game plays, but nothing it saves will be kept; to keep progress, pass --data-dir DIR "
                     "with a folder you can write\n";
    } else {
        // Left by our programs killed while saving; no other can be saving now.
        engine::removeStaleTemporaries(folder / engine::UserDefault::kFileName, outcome.lock->takenAt());
    }
    return std::move(outcome.lock);
}

// --log FILE: opened (emptied) before the game starts, so a name that cannot
// be written stops the program at once.
bool openLog(const std::optional<std::string>& name, std::ofstream& file, std::ostream*& log) {
    log = nullptr;
    if (!name) return true;
    if (*name == "-") {
        log = &std::cout;
        return true;
    }
    file.open(*name, std::ios::out | std::ios::trunc);
    if (!file) {
        std::cerr << "holiday: cannot write the log " << *name << ": " << std::strerror(errno) << '\n';
        return false;
    }
    log = &file;
    return true;
}

// The same file, there already or not.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec)) return true;
    const auto place = [](const std::filesystem::path& p) {
        std::error_code ignored;
        return std::filesystem::weakly_canonical(std::filesystem::absolute(p, ignored), ignored);
    };
    return place(a) == place(b);
}

// Why --record cannot take the file it names: the script it plays, or the
// log it writes (empty when it can).
std::string recordingClash(const holiday::Options& options) {
    if (!options.record) return {};
    const std::pair<const char*, const std::optional<std::string>*> others[] = {{"--script", &options.script},
                                                                                {"--log", &options.log}};
    for (const auto& [option, name] : others) {
        if (*name && **name != "-" && sameFile(*options.record, **name))
            return "holiday: --record " + options.record->string() + " names the file of " + option +
                   "; record into a file of its own";
    }
    return {};
}

// --record FILE: made (emptied) before the game starts, as the log is.
std::unique_ptr<holiday::RecordingFile> openRecording(const std::optional<std::filesystem::path>& name) {
    if (!name) return nullptr;
    std::string error;
    std::unique_ptr<holiday::RecordingFile> file = holiday::RecordingFile::open(*name, error);
    if (!file) std::cerr << "holiday: cannot write the recording " << name->string() << ": " << error << '\n';
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::filesystem::path programPath = argc > 0 ? argv[0] : "holiday";
    const holiday::ParsedOptions parsed = holiday::parseOptions(args, programPath);
    if (!parsed.error.empty()) {
        std::cerr << "holiday: " << parsed.error << '\n' << holiday::usage();
        return holiday::kExitRefused;
    }
    if (parsed.help || parsed.version) {
        std::cout << (parsed.help ? holiday::helpText() : holiday::versionText());
        return holiday::kExitFine;
    }
    if (!checkAssets(parsed.options, holiday::programLocation(programPath))) return holiday::kExitRefused;
    if (const std::string clash = recordingClash(parsed.options); !clash.empty()) {
        std::cerr << clash << '\n';
        return holiday::kExitRefused;
    }
    std::ofstream logFile;
    std::ostream* log = nullptr;
    if (!openLog(parsed.options.log, logFile, log)) return holiday::kExitRefused;
    const std::unique_ptr<holiday::RecordingFile> recording = openRecording(parsed.options.record);
    if (parsed.options.record && !recording) return holiday::kExitRefused;
    int status = holiday::kExitFine;
    const std::optional<engine::FolderLock> lock = claimDataFolder(parsed.options.dataDir, status);
    if (!lock) return status;
    holiday::Options options = parsed.options;
    const bool window = !options.headless;
    // The window says once what a crashed recording session left behind.
    if (window) {
        if (const std::string notice = holiday::takeUnfinishedRecordingNotice(options.dataDir); !notice.empty())
            std::cerr << notice << '\n';
    }
    std::optional<holiday::CrashGuard> guard;
    std::optional<holiday::SessionRecorder> recorder;
    if (recording) {
        // A recording replays only with the seed it was made with.
        if (!options.seed) options.seed = holiday::freshSeed();
        guard.emplace(*recording, window ? holiday::unfinishedRecordingNote(options.dataDir) : std::filesystem::path());
        recorder.emplace(*recording, holiday::recordingHeading(window ? "in the window" : "headless"));
    }
    holiday::SessionObserver* observer = recorder ? &*recorder : nullptr;
    if (options.headless) return runHeadless(options, log, observer);
    return holiday::runWindow(options, log, observer);
}
