/*
 * Turns what the session reports into script text and hands each piece at once to a
 * RecordingOutput, to be followed there by closing lines.
 */
#include "platform/record/session_recorder.h"

#include <ctime>

#include "platform/options.h"
#include "platform/script/script_writer.h"

namespace holiday {

std::string recordingHeading(const std::string& where) {
    std::string when = "an unknown date";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[64];
    if (::localtime_r(&now, &local) != nullptr && std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) != 0)
        when = text;
    return "# A session of holiday " + programVersion() + ", recorded " + where + " on " + when + ".\n" +
           "# Replay it with: holiday --headless --script THIS_FILE (see \"Sending a recording\" in the README)\n";
}

std::string closingLines(std::uint64_t frames) { return "at " + std::to_string(frames) + "\nevents\ndump\n"; }

SessionRecorder::SessionRecorder(RecordingOutput& output, const std::string& heading) : output_(output) {
    output_.write(heading, 0);
}

// Frame 0 needs no line. Two commands heard after 12 frames give one `at 12` before the first and
// none before the second.
std::string SessionRecorder::atLine() {
    if (frames_ == atWritten_) return {};
    atWritten_ = frames_;
    return "at " + std::to_string(frames_) + "\n";
}

void SessionRecorder::heard(const ScriptCommand& line) {
    std::string lines = atLine();
    lines += scriptLine(line);
    lines += '\n';
    output_.write(lines, frames_);
}

void SessionRecorder::stepped(std::uint64_t frames) {
    frames_ = frames;
    // `frames` is the total so far and must not fall, or this unsigned difference wraps. At 3599
    // just the closing lines are renewed; at 3600, `at 3600` and `events` join the recording for
    // good.
    if (frames_ - eventsAt_ < kEventsEvery) {
        output_.write({}, frames_);
        return;
    }
    eventsAt_ = frames_;
    output_.write(atLine() + "events\n", frames_);
}

}  // namespace holiday
