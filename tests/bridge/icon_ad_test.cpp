// The icon-ad box goes to the host in device pixels, origin top left, with
// each value truncated: on a stretched 1280 x 720 frame and on a frame that
// equals the 1024 x 768 design.
#include <climits>
#include <vector>

#include "bridge/vantix.h"
#include "tests/bridge/bridge_fixture.h"
#include "tests/support/engine_fixture.h"

namespace bridge_testing {
namespace {

using engine::host::Arg;

struct IconCase {
    const char* label;
    engine::Size frame;
    // The centre of the box and its size in design units, with y counted upwards from the bottom.
    float x, y, width, height;
    std::vector<Arg> expected;  // left, top, width, height
};

class IconAdTest : public BridgeTest {
protected:
    // Runs show under a harness of the given frame size and returns the arguments of the one host
    // call it made. Any other number of calls gives an empty vector, which fails the caller's
    // comparison.
    std::vector<Arg> iconArgsAfter(engine::Size frame, void (*show)(float, float, float, float), float x, float y,
                                   float w, float h) {
        testing_support::EngineHarness harness(frame);
        // Drops whatever was recorded during the harness setup, so the count below covers show
        // alone.
        host().clearCalls();
        show(x, y, w, h);
        const auto calls = host().calls();
        if (calls.size() != 1) return {};
        EXPECT_EQ(calls[0].name, "showIconAd");
        EXPECT_EQ(calls[0].signature, "(IIII)V");
        return calls[0].args;
    }
};

TEST_F(IconAdTest, BoxCentredOnThePointBecomesATopLeftPixelRectangle) {
    // The 1280 x 720 frame scales x by 1280 / 1024 = 1.25 and y by 720 / 768 = 0.9375. At 1024 x
    // 768 both factors are 1, so the first box has left 814 - 60 = 754 and top 768 - 156 = 612.
    const std::vector<IconCase> cases = {
        // left (814 - 60) * 1.25 = 942.5, top 720 - 156 * 0.9375 = 573.75, 150 x 112.5
        {"main menu, 1280 x 720", {1280, 720}, 814, 96, 120, 120, {942, 573, 150, 112}},
        {"main menu, 1024 x 768", {1024, 768}, 814, 96, 120, 120, {754, 612, 120, 120}},
        // left 30 * 1.25 = 37.5, top 720 - 152.75 * 0.9375 = 576.796875
        {"fractions, 1280 x 720", {1280, 720}, 80.5f, 114.25f, 101, 77, {37, 576, 126, 72}},
        {"fractions, 1024 x 768", {1024, 768}, 80.5f, 114.25f, 101, 77, {30, 615, 101, 77}},
        // left (9.6 - 50) * 1.25 = -50.5 truncates towards zero
        {"past the left edge", {1280, 720}, 9.6f, 300, 100, 40, {-50, 420, 125, 37}},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(iconArgsAfter(c.frame, Vantix::showIconAd, c.x, c.y, c.width, c.height), c.expected);
    }
}

TEST_F(IconAdTest, HidingSendsAnEmptyBoxAtTheBottomLeftCorner) {
    // A lambda without captures converts to the plain function pointer the helper takes; its four
    // values go unused.
    const auto hide = [](float, float, float, float) { Vantix::hideIconAd(); };
    EXPECT_EQ(iconArgsAfter({1280, 720}, hide, 0, 0, 0, 0), (std::vector<Arg>{0, 720, 0, 0}));
    EXPECT_EQ(iconArgsAfter({1024, 768}, hide, 0, 0, 0, 0), (std::vector<Arg>{0, 768, 0, 0}));
}

TEST_F(IconAdTest, AnAbsurdBoxStillGivesDefinedIntegers) {
    // Converting a float beyond the range of int is undefined in C++, so the values have to be
    // limited first. The width, args[2], must end at INT_MAX.
    const std::vector<Arg> args = iconArgsAfter({1280, 720}, Vantix::showIconAd, 1e30f, -1e30f, 1e30f, 1e30f);
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[2], Arg(INT_MAX));
}

}  // namespace
}  // namespace bridge_testing
