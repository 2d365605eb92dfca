/*
 * Keeps in one process-wide state what a signal handler needs to finish a recording without
 * allocating: its descriptor, the frame count and the offset where its whole lines end. The
 * constructor fills that state, then installs the handler; during play, RecordingFile::write keeps
 * the two numbers current. On a signal the handler closes the recording and passes the signal on,
 * while a normal end goes through the destructor. As the state is shared, one guard may live at a
 * time, and it has to go before its RecordingFile, whose destructor closes the descriptor.
 */
#include "platform/record/crash_guard.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/record/recording_file.h"

namespace holiday {
namespace {

struct Watched {
    int signal;
    const char* name;
};
// A signal's position here is also its index in GuardState's `previous` and `installed`.
constexpr std::array<Watched, 7> kSignals = {{{SIGSEGV, "SIGSEGV"},
                                              {SIGBUS, "SIGBUS"},
                                              {SIGFPE, "SIGFPE"},
                                              {SIGILL, "SIGILL"},
                                              {SIGABRT, "SIGABRT"},
                                              {SIGTRAP, "SIGTRAP"},
                                              {SIGSYS, "SIGSYS"}}};
constexpr std::size_t kPathBytes = 4096;

// What the handler needs, ready before any signal: it may not allocate.
struct GuardState {
    std::atomic<int> recordingFd{-1};
    std::atomic<std::int64_t> linesEnd{0};
    std::atomic<std::uint64_t> frames{0};
    int noteFd = -1;
    char recordingPath[kPathBytes] = {};
    std::array<struct sigaction, kSignals.size()> previous{};
    std::array<bool, kSignals.size()> installed{};
    std::atomic_flag handling = ATOMIC_FLAG_INIT;
};
GuardState guard;

// An alternate stack, so that a stack overflow can still be handled.
alignas(16) char handlerStack[64 * 1024];

// A fixed buffer and what signal-safe code can append to it.
struct Text {
    char bytes[kPathBytes + 512];
    std::size_t size = 0;
    void add(std::string_view s) {
        for (const char c : s)
            if (size < sizeof bytes) bytes[size++] = c;
    }
    // Digits come out lowest first and are added backwards: 305 is stored as 5, 0, 3. The do-while
    // gives 0 its one digit.
    void add(std::uint64_t n) {
        char digits[24];
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n != 0);
        while (count > 0) add(std::string_view(&digits[--count], 1));
    }
};

void writeAll(int fd, const Text& text) {
    std::size_t done = 0;
    while (done < text.size) {
        const ssize_t n = ::write(fd, text.bytes + done, text.size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// Spells out by hand the lines that closingLines makes, since a std::string may allocate; the two
// have to stay alike. With SIGSEGV, 12 frames and lines ending at byte 340, the file from 340 on
// becomes the comment `# the game stopped here with SIGSEGV after frame 12`, then `at 12`,
// `events` and `dump`.
void closeRecording(const char* signalName) {
    const int fd = guard.recordingFd.load();
    if (fd < 0) return;
    const std::uint64_t frames = guard.frames.load();
    // A crash in the middle of RecordingFile::write still finds the old offset here, so
    // half-written lines are overwritten and ftruncate cuts off what remains of them.
    const std::int64_t at = guard.linesEnd.load();
    Text closing;
    closing.add("# the game stopped here with ");
    closing.add(signalName);
    closing.add(" after frame ");
    closing.add(frames);
    closing.add("\nat ");
    closing.add(frames);
    closing.add("\nevents\ndump\n");
    std::size_t done = 0;
    while (done < closing.size) {
        const ssize_t n = ::pwrite(fd, closing.bytes + done, closing.size - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // The closing lines may be shorter than those they replace.
    while (::ftruncate(fd, at + static_cast<off_t>(done)) != 0 && errno == EINTR) {
    }

    Text message;
    message.add("holiday: the game crashed (");
    message.add(signalName);
    message.add("); the recording of this session so far is closed in ");
    message.add(guard.recordingPath);
    message.add("\n");
    writeAll(STDERR_FILENO, message);

    if (guard.noteFd >= 0) {
        Text signal;
        signal.add(signalName);
        signal.add("\n");
        writeAll(guard.noteFd, signal);
    }
}

// The first signal closes the recording; a later one, such as an abort raised by the handler it
// was passed to, finds `handling` set and goes straight on. The signal is blocked while this runs,
// so one raised at the end is delivered after the return, to the action just restored.
void onFatalSignal(int signal, siginfo_t* info, void*) {
    std::size_t index = 0;
    while (index < kSignals.size() && kSignals[index].signal != signal) ++index;
    if (index == kSignals.size()) return;
    if (!guard.handling.test_and_set()) closeRecording(kSignals[index].name);
    // On to the handler that was there, or the default: a fault comes back by
    // itself when this returns, a signal sent by a call is sent again.
    ::sigaction(signal, &guard.previous[index], nullptr);
    // Nothing is left to do if raising fails: returning ends the same way.
    if (info == nullptr || info->si_code <= 0) (void)::raise(signal);
}

void useAlternateStack() {
    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;
    stack_t mine{};
    mine.ss_sp = handlerStack;
    mine.ss_size = sizeof handlerStack;
    ::sigaltstack(&mine, nullptr);
}

}  // namespace

CrashGuard::CrashGuard(const RecordingFile& recording, const std::filesystem::path& note) {
    const std::string path = recording.path().string();
    std::strncpy(guard.recordingPath, path.c_str(), kPathBytes - 1);
    // Zero suits a file that is still empty: make the guard before the first write, or a crash
    // before the next one would put the closing lines over the recording's start.
    guard.linesEnd = 0;
    guard.frames = 0;
    guard.handling.clear();
    if (!note.empty()) {
        guard.noteFd = ::open(note.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
        if (guard.noteFd >= 0) {
            Text line;
            line.add(path);
            line.add("\n");
            writeAll(guard.noteFd, line);
        }
    }
    guard.recordingFd = recording.descriptor();
    useAlternateStack();
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction previous {};
        // A signal the process ignores stays ignored, and its `installed` stays false, so the
        // destructor leaves it alone.
        if (::sigaction(kSignals[i].signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_sigaction = onFatalSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        if (::sigaction(kSignals[i].signal, &action, &guard.previous[i]) == 0) guard.installed[i] = true;
    }
    notePath_ = note;
}

// The handlers go back first, so a signal during the rest meets the earlier action and not a
// half-cleared state.
CrashGuard::~CrashGuard() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (guard.installed[i]) ::sigaction(kSignals[i].signal, &guard.previous[i], nullptr);
        guard.installed[i] = false;
    }
    guard.recordingFd = -1;
    if (guard.noteFd >= 0) {
        ::close(guard.noteFd);
        guard.noteFd = -1;
        std::error_code ec;
        std::filesystem::remove(notePath_, ec);
    }
}

void CrashGuard::noteFrames(std::uint64_t frames) { guard.frames = frames; }

void CrashGuard::noteLinesEnd(std::int64_t end) { guard.linesEnd = end; }

std::filesystem::path unfinishedRecordingNote(const std::filesystem::path& dataDir) {
    return dataDir / "unfinished-recording";
}

// Call this before making a guard for the same note, which would empty it. The second line is
// missing when no handler ran, as after SIGKILL, hence the two wordings. The note is removed
// before the recording is looked for, so a recording that is gone is not asked about again.
std::string takeUnfinishedRecordingNotice(const std::filesystem::path& dataDir) {
    const std::filesystem::path note = unfinishedRecordingNote(dataDir);
    std::ifstream in(note);
    if (!in) return {};
    std::string recording, signal;
    std::getline(in, recording);
    std::getline(in, signal);
    in.close();
    std::error_code ec;
    std::filesystem::remove(note, ec);
    if (recording.empty() || !std::filesystem::is_regular_file(recording, ec)) return {};
    const std::string how = signal.empty() ? "did not end normally (it was stopped)" : "crashed (" + signal + ")";
    return "holiday: the last session " + how + "; its recording is kept in " + recording +
           " (the README's \"Sending a recording\" says what to do with it)";
}

}  // namespace holiday
