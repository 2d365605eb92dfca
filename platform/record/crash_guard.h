// Closes a recording when the program crashes. On a fatal signal (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS) it writes, with write(2)
// alone as a signal handler may, a comment naming the signal and the closing
// lines for the frames stepped after the last whole line; says in one line
// on standard error where the recording is; and, in the window, adds the
// signal to the data folder's note of the recording, which the window's next
// start reads. Then the signal goes on as before: to the handler that was
// there (a sanitizer's report) or to its default (a core dump). The
// recording's file keeps its lines flushed, so the handler has little to do.
//
// While the window records, the note names its recording; a normal end
// removes it. A note left behind (a crash, a kill) is said once at the next
// start of the window, and removed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace holiday {

class RecordingFile;

class CrashGuard {
public:
    // `note`: where the window keeps the recording's name while it plays
    // (empty: no note, as headless).
    CrashGuard(const RecordingFile& recording, const std::filesystem::path& note);
    // The session ended normally: the handlers as they were, the note gone.
    ~CrashGuard();
    CrashGuard(const CrashGuard&) = delete;
    CrashGuard& operator=(const CrashGuard&) = delete;

    // What the recording file has written: the frames its closing lines
    // reach (told before the write), where its lines end (after).
    static void noteFrames(std::uint64_t frames);
    static void noteLinesEnd(std::int64_t end);

private:
    std::filesystem::path notePath_;
};

// The note of a data folder's recording in progress.
std::filesystem::path unfinishedRecordingNote(const std::filesystem::path& dataDir);
// What the window says at start of a recording whose session did not end
// normally (empty when there is none), the note removed so that it is said
// once.
std::string takeUnfinishedRecordingNotice(const std::filesystem::path& dataDir);

}  // namespace holiday
