#include <gtest/gtest.h>

#include "platform/window/renderer_choice.h"
#include "platform/window/renderer_question.h"
#include "tests/support/temp_dir.h"

namespace holiday {
namespace {

TEST(RendererChoice, SoftwareOpenGlIsToldFromAGpu) {
    struct Case {
        const char* name;
        bool software;
    };
    // The Radeon name holds "LLVM 15.0.6" just as the llvmpipe one does, so matching on "LLVM"
    // alone would take a real GPU for software.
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

// A first start does not wait for the probe (it draws in software); the
// probe's answer is kept meanwhile and the next start on the display has it.
TEST(RendererQuestion, AFirstStartWaitsForNothingAndTheNextHasTheAnswer) {
    testing_support::TempDir data;
    EXPECT_TRUE(firstStartDecision().software);
    {
        RendererQuestion first(data.path());
        EXPECT_FALSE(first.answer().has_value());
    }  // its background probe answered before it went
    const auto kept = keptRenderer(data.path(), rendererQuestionKey());
    ASSERT_TRUE(kept.has_value()) << "whatever the display offers, or no OpenGL, is kept";
    RendererQuestion second(data.path());
    EXPECT_EQ(second.answer(), kept);
    // Kept for another display or other OpenGL libraries, it is not used.
    EXPECT_FALSE(keptRenderer(data.path(), rendererQuestionKey() + "other").has_value());
}

}  // namespace
}  // namespace holiday
