/*
 * Learns the OpenGL renderer's name through a forked child that creates a hidden window and
 * context and writes the name into a pipe. start() returns at once with the child's id and the
 * pipe's read end; answer() or the destructor later calls finish(), which closes the pipe and
 * reaps the child.
 */
#include "platform/window/gl_probe.h"

#include <SDL2/SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace holiday {
namespace {

constexpr int kProbeTimeoutMs = 5000;
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// In the child: the renderer's name down the pipe, then gone.
[[noreturn]] void probeInChild(int out) {
    // Stays 1 unless the name is written, so a failure at any step reaches the parent as a failed
    // exit.
    int status = 1;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
        using GetString = const unsigned char* (*)(unsigned);
        const auto getString =
            context != nullptr ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
        const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
        if (name != nullptr) {
            const char* text = reinterpret_cast<const char*>(name);
            status = write(out, text, std::strlen(text)) > 0 ? 0 : 1;
        }
    }
    // No clean-up: exiting at once spares tearing the driver down.
    _exit(status);
}

std::string readAll(int in, bool& timedOut) {
    std::string text;
    char buffer[256];
    pollfd fd{in, POLLIN, 0};
    while (true) {
        const int ready = poll(&fd, 1, kProbeTimeoutMs);
        // Zero means the wait ran out and a negative value that it failed; both are reported as a
        // timeout, so finish() kills the child.
        if (ready <= 0) {
            timedOut = true;
            return text;
        }
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n <= 0) return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

OpenGlProbe OpenGlProbe::start() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return OpenGlProbe(-1, -1);
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return OpenGlProbe(-1, -1);
    }
    if (child == 0) {
        close(pipeEnds[0]);
        probeInChild(pipeEnds[1]);
    }
    // The parent must drop its own write end, or read() would never see the end of the pipe when
    // the child exits.
    close(pipeEnds[1]);
    return OpenGlProbe(child, pipeEnds[0]);
}

OpenGlProbe::OpenGlProbe(OpenGlProbe&& other) noexcept
    : child_(other.child_), pipe_(other.pipe_), answered_(other.answered_), answer_(std::move(other.answer_)) {
    // Leaves the moved-from probe without a child, so its destructor neither kills nor reaps the
    // one handed over.
    other.child_ = -1;
    other.pipe_ = -1;
}

OpenGlProbe::~OpenGlProbe() { finish(true); }

std::optional<std::string> OpenGlProbe::answer() {
    if (!answered_) finish(false);
    return answer_;
}

// Reads the child's answer (or, stopping it, none) and reaps it.
void OpenGlProbe::finish(bool stop) {
    // Set before anything can fail, so later calls to answer() return the stored result, even an
    // empty one, without waiting again.
    answered_ = true;
    if (child_ < 0) return;
    bool timedOut = stop;
    const std::string name = stop ? std::string() : readAll(pipe_, timedOut);
    close(pipe_);
    // Comes before waitpid(), which would otherwise block for as long as a stuck child runs.
    if (timedOut) kill(child_, SIGKILL);
    int status = 0;
    waitpid(child_, &status, 0);
    // Text read before a timeout is discarded, since it may be incomplete.
    const bool succeeded = !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0 && !name.empty();
    if (succeeded) answer_ = name;
    child_ = -1;
    pipe_ = -1;
}

}  // namespace holiday
