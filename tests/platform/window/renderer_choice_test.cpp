#include <gtest/gtest.h>

#include "platform/window/renderer_choice.h"

namespace holiday {
namespace {

TEST(RendererChoice, SoftwareOpenGlIsToldFromAGpu) {
    struct Case {
        const char* name;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isSoftwareOpenGl(c.name), c.software) << c.name;
}

TEST(RendererChoice, AutoFollowsTheDisplayAndAnAskedChoiceWins) {
    const std::optional<std::string> gpu = "Mesa Intel(R) UHD Graphics 620", soft = "llvmpipe (LLVM 15.0.6, 256 bits)";
    EXPECT_FALSE(decideRenderer(RendererChoice::Auto, gpu).software);
    EXPECT_TRUE(decideRenderer(RendererChoice::Auto, soft).software);
    EXPECT_TRUE(decideRenderer(RendererChoice::Auto, std::nullopt).software);
    EXPECT_FALSE(decideRenderer(RendererChoice::Gpu, soft).software);
    EXPECT_TRUE(decideRenderer(RendererChoice::Software, gpu).software);
    EXPECT_NE(decideRenderer(RendererChoice::Auto, soft).reason.find("llvmpipe"), std::string::npos);
}

}  // namespace
}  // namespace holiday
