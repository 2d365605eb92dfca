/*
 * Starts a separate Xvfb server, learns its display number through a pipe and points DISPLAY at it
 * until the object is destroyed. The constructor fills name_ on success and why_ on failure; the
 * destructor puts DISPLAY back, then ends and reaps the server. DISPLAY is shared by the whole
 * process, so nested objects must end in reverse order.
 */
#include "tests/platform/window/xvfb_display.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

extern char** environ;

namespace window_tests {

XvfbDisplay::XvfbDisplay() {
    if (const char* display = std::getenv("DISPLAY")) savedDisplay_ = display;
    int ready[2];
    if (::pipe(ready) != 0) {
        why_ = std::strerror(errno);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args{"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // posix_spawnp returns its error number, hence strerror(spawned) below rather than errno.
    const int spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ);
    // The parent's write end goes too: while it stayed open, the read loop would never see a dead
    // server's end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    if (spawned != 0) {
        server_ = -1;
        why_ = "Xvfb is not installed (" + std::string(std::strerror(spawned)) + ")";
        ::close(ready[0]);
        return;
    }
    // Blocks until the server writes its number, or ends without doing so.
    std::string number;
    char c = 0;
    while (::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(ready[0]);
    // server_ keeps its value here, so the destructor still reaps the process.
    if (number.empty()) {
        why_ = "Xvfb did not start";
        return;
    }
    name_ = ":" + number;
    ::setenv("DISPLAY", name_.c_str(), 1);
}

XvfbDisplay::~XvfbDisplay() {
    if (savedDisplay_)
        ::setenv("DISPLAY", savedDisplay_->c_str(), 1);
    else
        ::unsetenv("DISPLAY");
    // A kill with -1 would signal every process it may.
    if (server_ <= 0) return;
    ::kill(server_, SIGTERM);
    int status = 0;
    while (::waitpid(server_, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace window_tests
