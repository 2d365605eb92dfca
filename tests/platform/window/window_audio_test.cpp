// The window's sound on a machine without any: the game plays silent after
// its one warning, and ALSA's own lines never reach the player's terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/audio/recording_audio_backend.h"
#include "platform/window/window_session.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace holiday {
namespace {

// What the process writes to its standard error (fd 2, as ALSA writes) for
// the object's lifetime.
class StandardErrorCapture {
public:
    explicit StandardErrorCapture(const std::filesystem::path& file)
        : file_(file), saved_(::dup(STDERR_FILENO)), into_(std::fopen(file.c_str(), "w")) {
        std::fflush(stderr);
        if (into_ != nullptr) ::dup2(::fileno(into_), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    std::string text() {
        restore();
        std::ifstream in(file_);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
        if (into_ != nullptr) std::fclose(into_);
        into_ = nullptr;
    }

    std::filesystem::path file_;
    int saved_;
    std::FILE* into_;
};

TEST(WindowAudio, AMachineWithoutSoundGivesTheOneWarningAndNoAlsaLines) {
    // ALSA asked for a card no machine has: its probes fail as on a machine without sound.
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    ::setenv("ALSA_CARD", "holiday_no_such_card", 1);
    testing_support::TempDir dir;
    testing_support::LogCapture warnings;
    StandardErrorCapture capture(dir.path() / "stderr");
    const std::unique_ptr<engine::AudioBackend> audio = openWindowAudio();
    const std::string written = capture.text();
    if (dynamic_cast<engine::RecordingAudioBackend*>(audio.get()) == nullptr)
        GTEST_SKIP() << "this machine's ALSA plays sound even so (a sound server's plug-in)";
    EXPECT_EQ(written.find("ALSA lib"), std::string::npos) << written;
    EXPECT_EQ(warnings.warnings().size(), 1u);
    EXPECT_EQ(warnings.count("no sound: the audio device cannot open"), 1);
}

}  // namespace
}  // namespace holiday
