// The recorder's lines: each after an `at` line when the game has moved on,
// the closing lines always for the frames stepped, an `events` line every
// minute of frames; and in a file, what is there at any moment is a whole
// script.
#include "platform/record/session_recorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/record/recording_file.h"
#include "tests/support/temp_dir.h"

namespace holiday {
namespace {

// What a recording output holds: its lines, and the frame its closing lines reach.
struct HeldRecording final : RecordingOutput {
    std::string lines;
    std::uint64_t frames = 0;
    int writes = 0;
    void write(std::string_view more, std::uint64_t at) override {
        lines += more;
        frames = at;
        ++writes;
    }
};

TEST(SessionRecorder, WritesEachLineAfterTheFrameItCameIn) {
    HeldRecording held;
    SessionRecorder recorder(held, "# heading\n");
    recorder.heard(Seed{7});
    recorder.heard(FrameSize{{800, 600}});
    recorder.stepped(1);
    recorder.stepped(2);
    recorder.heard(TouchPhaseAt{TouchStep::Down, {403.2f, 232.96f}});
    recorder.heard(TouchPhaseAt{TouchStep::Up, {403.2f, 232.96f}});
    recorder.stepped(3);
    recorder.heard(Reward{RewardCallback::Earned});
    recorder.stepped(4);
    EXPECT_EQ(held.lines,
              "# heading\nseed 7\nwindow 800 600\nat 2\ntouch began 403.2 232.96\ntouch ended 403.2 232.96\nat 3\n"
              "reward earned\n");
    EXPECT_EQ(held.frames, 4u) << "the closing lines follow every frame";
    EXPECT_EQ(held.writes, 10) << "the heading, then one write a line and one a frame: nothing waits in memory";
}

TEST(SessionRecorder, AMinuteOfFramesGetsAnEventsLine) {
    HeldRecording held;
    SessionRecorder recorder(held, "");
    for (std::uint64_t frame = 1; frame <= 2 * SessionRecorder::kEventsEvery + 1; ++frame) recorder.stepped(frame);
    EXPECT_EQ(held.lines, "at 3600\nevents\nat 7200\nevents\n");
    EXPECT_EQ(closingLines(held.frames), "at 7201\nevents\ndump\n");
}

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(RecordingFile, HoldsAWholeScriptAfterEveryWrite) {
    testing_support::TempDir dir;
    std::string error;
    const auto file = RecordingFile::open(dir.path() / "session.script", error);
    ASSERT_NE(file, nullptr) << error;
    file->write("seed 7\n", 0);
    EXPECT_EQ(contents(file->path()), "seed 7\nat 0\nevents\ndump\n");
    file->write({}, 9);
    file->write({}, 10);
    EXPECT_EQ(contents(file->path()), "seed 7\nat 10\nevents\ndump\n");
    file->write("at 10\nback\n", 10);
    file->write({}, 11);
    EXPECT_EQ(contents(file->path()), "seed 7\nat 10\nback\nat 11\nevents\ndump\n");
    EXPECT_TRUE(file->path().is_absolute());
}

TEST(RecordingFile, AFileThatCannotBeMadeSaysWhy) {
    testing_support::TempDir dir;
    std::string error;
    EXPECT_EQ(RecordingFile::open(dir.path() / "no-such-folder" / "session.script", error), nullptr);
    EXPECT_EQ(error, "No such file or directory");
}

}  // namespace
}  // namespace holiday
