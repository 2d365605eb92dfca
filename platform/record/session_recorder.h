// Records a game session as the script that replays it: told by the session
// of everything that reaches the game (see session_observer.h), it writes
// each as its script line, after an `at FRAME` line whenever the game has
// stepped frames since the last one. Every minute of frames it adds an
// `events` line, so that the replay's bounded event log never has to drop
// anything.
#pragma once

#include <cstdint>
#include <string>

#include "platform/headless/session_observer.h"
#include "platform/record/recording_output.h"

namespace holiday {

// The comment lines a recording opens with: what made it, where (`where`:
// "in the window", "headless", "in a web page") and when, and how to replay it.
std::string recordingHeading(const std::string& where);

class SessionRecorder final : public SessionObserver {
public:
    static constexpr std::uint64_t kEventsEvery = 3600;

    // `heading` (comment lines, each ending in a newline) opens the recording.
    SessionRecorder(RecordingOutput& output, const std::string& heading);

    void heard(const ScriptCommand& line) override;
    void stepped(std::uint64_t frames) override;

private:
    // `at FRAME` when the game has moved on since the last line.
    std::string atLine();

    RecordingOutput& output_;
    std::uint64_t frames_ = 0;
    std::uint64_t atWritten_ = 0;
    std::uint64_t eventsAt_ = 0;
};

}  // namespace holiday
