// A recording in a file (--record FILE), written with one write(2) for each
// line the recorder writes, and one for each frame: the lines go after those
// already there, the closing lines after them, in place of the last ones.
// So a crash or a kill loses at most the frame under way, and a crash guard
// (crash_guard.h) can close the file from a signal handler, knowing where the
// lines end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/record/recording_output.h"

namespace holiday {

class RecordingFile final : public RecordingOutput {
public:
    // Creates (or empties) the file; null, with the reason, when it cannot.
    static std::unique_ptr<RecordingFile> open(const std::filesystem::path& path, std::string& error);
    ~RecordingFile() override;
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    void write(std::string_view lines, std::uint64_t frames) override;
    int descriptor() const { return fd_; }
    const std::filesystem::path& path() const { return path_; }

private:
    RecordingFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}

    int fd_;
    std::filesystem::path path_;
    std::int64_t linesEnd_ = 0;  // where the closing lines start
    bool failed_ = false;
};

}  // namespace holiday
