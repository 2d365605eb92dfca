// Which SDL renderer the desktop window asks for. A machine without a GPU
// still offers OpenGL through Mesa's software rasterisers, whose threads
// spend far more CPU (and memory) than SDL's own software renderer drawing
// the same frames, so on such a machine the window draws in software.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/options.h"

namespace holiday {

struct RendererDecision {
    bool software = false;
    std::string reason;  // for the one line the window prints about it
};

// True for the OpenGL renderer names of software rasterisers (llvmpipe,
// softpipe, swrast and the like).
bool isSoftwareOpenGl(std::string_view glRenderer);

// `glRenderer`: the name OpenGL reports on this display, or nothing when it
// offers no OpenGL at all. Only `Auto` looks at it.
RendererDecision decideRenderer(RendererChoice choice, const std::optional<std::string>& glRenderer);
// `Auto` before anything is known of the display's OpenGL (a first start on
// it: the probe's answer is kept for the next): software, which draws on
// any display.
RendererDecision firstStartDecision();

}  // namespace holiday
