// What OpenGL the display offers, asked for `--renderer auto` without
// holding up the start. The answer is kept in the data folder for the
// display and the OpenGL libraries installed (rendererQuestionKey): a start
// that finds it kept uses it at once, while the probe (gl_probe.h) asks
// again in the background and mends the kept answer for the next start if
// it has changed (a GPU driver installed, another X server on the same
// display). A first start (nothing kept) does not wait for the probe
// either: it draws in software, which works on any display, and the
// probe's answer is kept in the background, so that a machine with a GPU
// draws with it from its second start on.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "platform/window/gl_probe.h"

namespace holiday {

// What the probe's answer depends on: the display the environment names
// and the identity (inode, size, time) of the OpenGL libraries and drivers
// on the library path, which changes when Mesa or a GPU driver is upgraded,
// installed or removed.
std::string rendererQuestionKey();

// The kept answer for `key` in `folder`: nothing when none is kept for it;
// a kept "no OpenGL" is an empty inner answer.
std::optional<std::optional<std::string>> keptRenderer(const std::filesystem::path& folder, const std::string& key);
// Keeps `answer` for `key` (replacing the file whole; a failure only costs
// the next start the wait).
void keepRenderer(const std::filesystem::path& folder, const std::string& key,
                  const std::optional<std::string>& answer);

class RendererQuestion {
public:
    static constexpr const char* kFileName = "renderer-probe";

    // Starts the probe: before SDL's video is initialised and before any thread.
    explicit RendererQuestion(std::filesystem::path folder);
    ~RendererQuestion();  // waits for the background check, if any
    RendererQuestion(const RendererQuestion&) = delete;
    RendererQuestion& operator=(const RendererQuestion&) = delete;

    // The GL_RENDERER name of the display's OpenGL (an empty inner answer
    // when it has none), as kept by an earlier start; nothing when none is
    // kept, the probe's answer being kept in the background meanwhile.
    // Never waits for the probe.
    std::optional<std::optional<std::string>> answer();

private:
    std::filesystem::path folder_;
    std::string key_;
    OpenGlProbe probe_;
    std::thread check_;
};

}  // namespace holiday
