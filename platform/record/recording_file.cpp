/*
 * Writes each batch of lines over the previous closing lines, with new closing lines behind them,
 * and tells CrashGuard the frame count before the write and the new end of the lines after it.
 */
#include "platform/record/recording_file.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "platform/record/crash_guard.h"

namespace holiday {

std::unique_ptr<RecordingFile> RecordingFile::open(const std::filesystem::path& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    std::error_code ec;
    // Made absolute because the path goes into the note, which a later start, perhaps from another
    // folder, reads.
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return std::unique_ptr<RecordingFile>(new RecordingFile(fd, ec ? path : absolute));
}

RecordingFile::~RecordingFile() { ::close(fd_); }

void RecordingFile::write(std::string_view lines, std::uint64_t frames) {
    if (failed_) return;
    std::string text(lines);
    text += closingLines(frames);
    // Told first: a signal from here on closes the file after the lines it
    // has, with a frame no line before it has passed.
    CrashGuard::noteFrames(frames);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::pwrite(fd_, text.data() + done, text.size() - done, linesEnd_ + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            engine::logWarning("the recording " + path_.string() + " cannot be written (" + std::strerror(errno) +
                               "); it stops here, and the game plays on");
            return;
        }
        done += static_cast<std::size_t>(n);
    }
    // Only `lines` is counted, so the next write starts on the closing lines. With linesEnd_ at
    // 100 and 20 bytes of lines at frame 5, 37 bytes go to offset 100 and the next write goes to
    // 120.
    linesEnd_ += static_cast<std::int64_t>(lines.size());
    CrashGuard::noteLinesEnd(linesEnd_);
}

}  // namespace holiday
