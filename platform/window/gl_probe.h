// Asks the display which OpenGL renderer it offers, without loading OpenGL
// into this process: a software OpenGL stack keeps tens of megabytes mapped
// once loaded, which the game should not carry when it then draws without
// it. The question is put to a short-lived child process as soon as the
// probe starts; the program goes on with its start meanwhile and reads the
// answer when it needs it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace holiday {

class OpenGlProbe {
public:
    // Starts the child. Call before SDL's video is initialised and before
    // any thread is started.
    static OpenGlProbe start();
    OpenGlProbe(OpenGlProbe&& other) noexcept;
    OpenGlProbe& operator=(OpenGlProbe&&) = delete;
    OpenGlProbe(const OpenGlProbe&) = delete;
    ~OpenGlProbe();  // a child still running is stopped

    // The GL_RENDERER string of an OpenGL context on the current display;
    // nothing when there is no OpenGL (or the child fails or takes longer
    // than a few seconds). Waits for the child the first time.
    std::optional<std::string> answer();

private:
    OpenGlProbe(pid_t child, int pipe) : child_(child), pipe_(pipe) {}
    void finish(bool stop);

    pid_t child_ = -1;
    int pipe_ = -1;
    bool answered_ = false;
    std::optional<std::string> answer_;
};

}  // namespace holiday
