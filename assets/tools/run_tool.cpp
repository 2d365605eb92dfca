/*
 * Starts a child process found through PATH, with its output sent to /dev/null, and blocks until
 * it ends, turning a failure at any stage into a message.
 */
#include "assets/tools/run_tool.h"

#include <cerrno>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace assets {

bool runTool(const std::vector<std::string>& args, std::string& error) {
    std::vector<char*> argv;
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    // The spawn call finds the end of the arguments by this null; the other entries point into
    // `args`.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        error = "cannot start " + args[0];
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait, so EINTR waits again; returning then would leave the child
    // unreaped.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            error = "lost " + args[0];
            return false;
        }
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    std::string line;
    for (const auto& arg : args) line += (line.empty() ? "" : " ") + arg;
    error = "failed: " + line;
    return false;
}

}  // namespace assets
