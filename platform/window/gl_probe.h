// Asks the display which OpenGL renderer it offers, without loading OpenGL
// into this process: a software OpenGL stack keeps tens of megabytes mapped
// once loaded, which the game should not carry when it then draws without it.
#pragma once

#include <optional>
#include <string>

namespace holiday {

// The GL_RENDERER string of an OpenGL context on the current display,
// made in a short-lived child process; nothing when there is no OpenGL (or
// the child fails or takes longer than a few seconds). Call before SDL's
// video is initialised and before any thread is started.
std::optional<std::string> probeOpenGlRenderer();

}  // namespace holiday
