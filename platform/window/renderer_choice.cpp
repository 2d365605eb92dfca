/*
 * Settles software or GPU drawing and words the reason; an explicit choice returns before the
 * OpenGL name is looked at, and only Auto goes on to judge it.
 */
#include "platform/window/renderer_choice.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace holiday {

// Matches by substring in any letter case: "LLVMpipe (256 bits)" counts as software, while an
// empty name matches nothing, so Auto would take the GPU.
bool isSoftwareOpenGl(std::string_view glRenderer) {
    // Entries must be lower case, since only the reported name is lowered before the search.
    static constexpr std::array<std::string_view, 4> kSoftware = {"llvmpipe", "softpipe", "swrast",
                                                                  "software rasterizer"};
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&lower](std::string_view name) { return lower.find(name) != std::string::npos; });
}

RendererDecision decideRenderer(RendererChoice choice, const std::optional<std::string>& glRenderer) {
    switch (choice) {
        case RendererChoice::Gpu:
            return {false, "gpu (asked for)"};
        case RendererChoice::Software:
            return {true, "software (asked for)"};
        case RendererChoice::Auto:
            break;
    }
    // Tested first because both lines below dereference the optional.
    if (!glRenderer) return {true, "software (no OpenGL on this display)"};
    if (isSoftwareOpenGl(*glRenderer)) return {true, "software (the only OpenGL is " + *glRenderer + ")"};
    return {false, "gpu (" + *glRenderer + ")"};
}

RendererDecision firstStartDecision() {
    return {true, "software (a first start on this display: its OpenGL is asked about for the next start)"};
}

}  // namespace holiday
