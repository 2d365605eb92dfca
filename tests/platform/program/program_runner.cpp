/*
 * Starts a program with its three standard streams on pipes, feeds it a script and returns its
 * output and exit status. runHoliday builds the arguments and environment, spawns the child, lets
 * exchange move the data until both outputs end, and only then waits for the exit. The result is a
 * ProgramRun, whose output is parsed only when json() is called. Two further helpers load a script
 * from disk and search a parsed dump, and one changes what later children may do when the tests
 * run as root.
 */
#include "tests/platform/program/program_runner.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sstream>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace testing_support {
namespace {

// Feeds the child's stdin and drains its stdout and stderr together, so a
// chatty child never blocks on a full pipe.
void exchange(int in, int out, int err, const std::string& input, ProgramRun& run) {
    std::size_t written = 0;
    bool inOpen = true, outOpen = true, errOpen = true;
    // With nothing to send, closing at once gives the child its end of file.
    if (input.empty()) {
        ::close(in);
        inOpen = false;
    }
    // Runs until both outputs have ended, not until the input is sent, so a child that quits early
    // also ends it.
    while (outOpen || errOpen) {
        // poll skips a negative descriptor, which takes the input out once it is closed.
        pollfd fds[3] = {{out, POLLIN, 0}, {err, POLLIN, 0}, {inOpen ? in : -1, POLLOUT, 0}};
        if (::poll(fds, 3, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        char buffer[65536];
        auto drain = [&](pollfd& fd, bool& open, std::string& to) {
            // A hang-up is read too, since data may still be waiting in the pipe; only a read that
            // returns nothing marks the end.
            if (!open || !(fd.revents & (POLLIN | POLLHUP | POLLERR))) return;
            const ssize_t n = ::read(fd.fd, buffer, sizeof buffer);
            if (n > 0)
                to.append(buffer, static_cast<std::size_t>(n));
            else
                open = false;
        };
        drain(fds[0], outOpen, run.out);
        drain(fds[1], errOpen, run.err);
        if (inOpen && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = ::write(in, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<std::size_t>(n);
            // A failed write means the child no longer reads, so the rest of the script is
            // dropped. After a full write, closing is what tells the child that the script has
            // ended.
            if (n <= 0 || written == input.size()) {
                ::close(in);
                inOpen = false;
            }
        }
    }
    if (inOpen) ::close(in);
}

// This process's environment with `changes` (NAME=VALUE) put in.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> merged;
    const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        // An inherited entry is dropped when a change has the same name, so the child does not see
        // two values for it. "A=1" and "A=2" both have the name "A".
        const bool replaced = std::any_of(changes.begin(), changes.end(),
                                          [&](const std::string& change) { return nameOf(change) == nameOf(entry); });
        if (!replaced) merged.push_back(entry);
    }
    merged.insert(merged.end(), changes.begin(), changes.end());
    return merged;
}

}  // namespace

std::vector<nlohmann::json> ProgramRun::json() const {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        // Parsing without exceptions gives a discarded value for a bad line. It is still added, so
        // the result has one element per line and the test goes on after the failure.
        auto parsed = nlohmann::json::parse(line, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << "not a JSON line: " << line.substr(0, 200);
        lines.push_back(std::move(parsed));
    }
    return lines;
}

ProgramRun runHoliday(const std::vector<std::string>& args, const std::string& script,
                      const std::vector<std::string>& environment, const std::filesystem::path& program) {
    // A child that stops reading (a bad line) must not kill the test with SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
    int inPipe[2], outPipe[2], errPipe[2];
    ProgramRun run;
    // Without pipes nothing is started and `status` stays -1.
    if (::pipe(inPipe) != 0 || ::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    // The child runs these actions in order, so the closes must follow the dup2 calls. If it kept
    // the write end of its own input, it would never see the end of the script.
    for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    std::vector<std::string> all{program.string()};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of `all`, which must not change before the spawn. The
    // list has to end with a null.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = mergedEnvironment(environment);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    // The error comes back as the return value, not in errno. The path is used as given, without a
    // search through PATH.
    const int spawned = posix_spawn(&pid, all.front().c_str(), &actions, nullptr, argv.data(), envp.data());
    // The child's pipe ends are closed here next: as long as this process held a write end,
    // exchange would never see the outputs end.
    posix_spawn_file_actions_destroy(&actions);
    ::close(inPipe[0]);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (spawned != 0) {
        ::close(inPipe[1]);
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        run.err = std::string("cannot start the program: ") + std::strerror(spawned);
        return run;
    }
    // Must come before waitpid, because a child stuck on a full pipe would never exit. exchange
    // closes the input itself, so only the two read ends are left to close.
    exchange(inPipe[1], outPipe[0], errPipe[0], script, run);
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Death by a signal becomes 128 plus its number, as in a shell: SIGSEGV, 11, gives 139.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

bool childrenObeyFilePermissions() {
    // Without root the permissions already apply, so nothing is dropped.
    if (::geteuid() != 0) return true;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        // A drop cannot be undone, and those made before a failure stay in force.
        if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) return false;
    }
    return true;
}

std::string committedScript(const std::string& name) {
    std::ifstream in(std::filesystem::path(HOLIDAY_SCRIPT_DIR) / name);
    std::stringstream text;
    // A file that cannot be opened gives an empty string and no error, so callers check for that.
    text << in.rdbuf();
    return text.str();
}

const nlohmann::json* findImage(const nlohmann::json& node, const std::string& image) {
    // Nodes without a picture count as "". The pointer leads into the caller's JSON, as in a
    // search by hand.
    if (node.value("image", "") == image) return &node;
    for (const nlohmann::json& child : node.at("children")) {
        if (const nlohmann::json* found = findImage(child, image)) return found;
    }
    return nullptr;
}

}  // namespace testing_support
