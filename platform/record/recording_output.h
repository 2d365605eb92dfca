// Where a recording goes. Lines are appended as they come, and after them
// stand the closing lines (`at FRAME`, `events`, `dump`) for the frames
// stepped so far, rewritten as the frames go by: whatever has been written,
// at any moment, is a whole script that replays the session up to its last
// frame and prints its event log and its last scene.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace holiday {

class RecordingOutput {
public:
    virtual ~RecordingOutput() = default;
    // Appends `lines` (whole lines, possibly none), then the closing lines
    // for `frames`, and has both kept before it returns.
    virtual void write(std::string_view lines, std::uint64_t frames) = 0;
};

// The closing lines after `frames` frames.
std::string closingLines(std::uint64_t frames);

}  // namespace holiday
