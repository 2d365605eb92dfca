// A writer process is killed with SIGKILL at random moments, again and again;
// after each kill the store must read back every acknowledged value.
#include <array>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/resources/file_utils.h"
#include "engine/storage/user_default.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kCounters = 10;
constexpr int kRounds = 240;
constexpr int kMaxAcksPerRound = 24;

// The writer child with its standard output on a pipe.
class Writer {
public:
    explicit Writer(const fs::path& folder) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        const std::string program = HOLIDAY_CRASH_CHILD;
        const std::string folderArg = folder.string();
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(folderArg.c_str()), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);  // the child holds the only writing end, so its death ends the pipe
        out_ = fds[0];
    }
    ~Writer() {
        kill();
        if (out_ >= 0) ::close(out_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool started() const { return pid_ > 0 && out_ >= 0; }

    // The next acknowledgement line; nothing once the child is gone and the
    // pipe is drained.
    std::optional<std::string> nextLine() {
        for (;;) {
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            char chunk[512];
            const ssize_t got = ::read(out_, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // Kills the child and waits for it; returns whether it was still running.
    bool kill() {
        if (pid_ <= 0) return false;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
};

struct Ack {
    int counter;
    int value;
};

std::optional<Ack> parseAck(const std::string& line) {
    int counter = -1;
    int value = 0;
    char tail = 0;
    if (std::sscanf(line.c_str(), "c%d %d%c", &counter, &value, &tail) != 2) return std::nullopt;
    if (counter < 0 || counter >= kCounters) return std::nullopt;
    return Ack{counter, value};
}

class UserDefaultCrashTest : public ::testing::Test {
protected:
    void TearDown() override { UserDefault::instance().reset(); }

    // Takes an acknowledgement: each counter counts up by one from what the
    // store held when the round began.
    ::testing::AssertionResult accept(const std::string& line) {
        const auto ack = parseAck(line);
        if (!ack) return ::testing::AssertionFailure() << "bad line \"" << line << "\"";
        int& last = acked_[ack->counter];
        if (ack->value != last + 1)
            return ::testing::AssertionFailure()
                   << "c" << ack->counter << " went from " << last << " to " << ack->value;
        last = ack->value;
        return ::testing::AssertionSuccess();
    }

    // After a kill: one of the two files is complete, nothing was found
    // damaged, and each counter holds its last acknowledged value or the one
    // write after it that was under way.
    void checkStore() {
        const fs::path file = dir_.path() / UserDefault::kFileName;
        const fs::path backup = fs::path(file) += ".bak";
        if (fs::exists(file) || fs::exists(backup)) {
            const fs::path readable = fs::exists(file) ? file : backup;
            const auto text = readWholeFile(readable, kMaxUserDefaultFileBytes);
            ASSERT_TRUE(text) << readable;
            const ParsedUserDefaults parsed = parseUserDefaultXml(*text);
            ASSERT_TRUE(parsed.ok()) << parsed.error;
        }

        auto& store = UserDefault::instance();
        store.reset();
        store.setStorageFolder(dir_.path());
        ASSERT_FALSE(fs::exists(fs::path(file) += ".corrupt"));
        ASSERT_TRUE(log_.warnings().empty()) << log_.warnings().front();
        for (int c = 0; c < kCounters; ++c) {
            // The writer counts up from the default 0, as this read does.
            const int value = store.getIntegerForKey("c" + std::to_string(c));
            ASSERT_GE(value, acked_[c]) << "c" << c << " lost an acknowledged write";
            ASSERT_LE(value, acked_[c] + 1) << "c" << c << " holds a value never written";
            acked_[c] = value;  // what the next writer starts from
        }
    }

    testing_support::TempDir dir_;
    testing_support::LogCapture log_;
    std::array<int, kCounters> acked_{};
};

TEST_F(UserDefaultCrashTest, AKilledWriterNeverLosesAnAcknowledgedValue) {
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> acks(1, kMaxAcksPerRound);
    std::uniform_int_distribution<int> spins(0, 4000);
    std::uniform_int_distribution<int> mode(0, 9);
    int killedRunning = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Writer writer(dir_.path());
        ASSERT_TRUE(writer.started());
        const int kind = mode(random);
        // Mostly right after an acknowledgement, so the kill lands in the next
        // write; sometimes after a random spin, landing anywhere in it; now and
        // then at once, while the child is still loading.
        const int wanted = kind == 0 ? 0 : acks(random);
        for (int i = 0; i < wanted; ++i) {
            const auto line = writer.nextLine();
            ASSERT_TRUE(line) << "the writer stopped by itself";
            ASSERT_TRUE(accept(*line));
        }
        if (kind >= 7) {
            for (int spin = spins(random); spin > 0; --spin) sched_yield();
        }
        if (writer.kill()) ++killedRunning;
        // Acknowledgements already in the pipe were given before the kill.
        while (const auto line = writer.nextLine()) ASSERT_TRUE(accept(*line));
        checkStore();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(killedRunning, kRounds) << "every round must end by the kill, not by the writer";
}

}  // namespace
}  // namespace engine
