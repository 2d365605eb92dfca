// Drawing only what changed: which parts of the output two recorded frames
// differ in, and the real game's frames drawn that way, pixel for pixel the
// frames drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "platform/headless/game_session.h"
#include "platform/script/script_player.h"
#include "platform/window/changed_tiles.h"
#include "platform/window/offscreen_renderer.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace window_tests {
namespace {

using holiday::ChangedTiles;
using holiday::FrameRecording;

constexpr engine::Color4B kOpaque{255, 255, 255, 255};

// The constructor's defaults let a plain rectangle in braces stand for an unclipped picture at
// version 1.
struct Quad {
    Quad(engine::Rect r, std::uint64_t v = 1, std::optional<engine::Rect> c = std::nullopt)
        : rect(r), version(v), clip(c) {}
    engine::Rect rect;  // design points (y up)
    // Stands for the picture's pixels: a different number on the same rectangle is how a test says
    // the image was repainted.
    std::uint64_t version;
    std::optional<engine::Rect> clip;
};

// A frame of untextured quads on an output the design's size.
void record(FrameRecording& frame, const std::vector<Quad>& quads, engine::Size output = {1024, 768}) {
    frame.begin(holiday::PixelMapping{{1024, 768}, output});
    for (const Quad& q : quads) {
        // The clip is pushed and popped around its own quad, so it never reaches the quads after
        // it.
        if (q.clip) frame.pushClip(*q.clip);
        std::array<engine::Vertex, 6> v{};
        engine::appendQuad(v, engine::AffineTransform::identity(), q.rect.size, {0, 0, 1, 1}, kOpaque);
        for (engine::Vertex& vertex : v) vertex.position += q.rect.origin;
        engine::TextureRef texture;
        texture.kind = engine::TextureRef::Kind::Image;
        texture.imageVersion = q.version;
        frame.drawTriangles(texture, v, engine::BlendMode::Alpha);
        if (q.clip) frame.popClip();
    }
}

bool within(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Every pixel of `rect` lies in one of `parts`.
bool covered(const SDL_Rect& rect, const std::vector<SDL_Rect>& parts) {
    // Testing pixel by pixel lets several parts cover the rectangle together, where none of them
    // holds it alone.
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        for (int x = rect.x; x < rect.x + rect.w; ++x) {
            const SDL_Point p{x, y};
            bool in = false;
            for (const SDL_Rect& part : parts) in = in || SDL_PointInRect(&p, &part) == SDL_TRUE;
            if (!in) return false;
        }
    }
    return true;
}

// Overlapping parts are counted twice, so the sum is never below the area really covered, which
// suits the upper bounds it is checked against.
long area(const std::vector<SDL_Rect>& parts) {
    long total = 0;
    for (const SDL_Rect& r : parts) total += static_cast<long>(r.w) * r.h;
    return total;
}

const Quad kBackground{{0, 0, 1024, 768}};

// Each test makes a run of compare calls on one ChangedTiles, so every result depends on the
// frames before it.
class ChangedTilesTest : public ::testing::Test {
protected:
    const std::vector<SDL_Rect>& compare(const std::vector<Quad>& quads, engine::Size output = {1024, 768}) {
        // The same recording is overwritten for each frame, so the tiles must hold on to what they
        // need of the previous frame themselves. The parts come back by reference; tests that keep
        // them copy them.
        record(frame_, quads, output);
        return tiles_.compare(frame_);
    }
    FrameRecording frame_;
    ChangedTiles tiles_;
};

TEST_F(ChangedTilesTest, TheFirstFrameIsWholeAndTheSameFrameAgainChangesNothing) {
    const std::vector<Quad> frame{kBackground, {{100, 100, 50, 50}}};
    EXPECT_EQ(area(compare(frame)), 1024L * 768);
    EXPECT_TRUE(compare(frame).empty());
    // Once forgotten, the same frame has nothing to be compared with and counts as a first frame,
    // 1024 * 768 again.
    tiles_.forget();
    EXPECT_EQ(area(compare(frame)), 1024L * 768);
}

TEST_F(ChangedTilesTest, AMovedPictureChangesWhereItWasAndWhereItIsOnly) {
    compare({kBackground, {{100, 100, 50, 50}}});
    const std::vector<SDL_Rect> parts = compare({kBackground, {{700, 500, 50, 50}}});
    ASSERT_FALSE(parts.empty());
    // Output rows run down: design y 100..150 is pixel rows 618..668.
    EXPECT_TRUE(covered(SDL_Rect{100, 618, 50, 50}, parts));
    // The row is 768 - 500 - 50 = 218.
    EXPECT_TRUE(covered(SDL_Rect{700, 218, 50, 50}, parts));
    // Each 52-pixel reach, grown to whole tiles, is at most a tile wider each way.
    constexpr long kSide = 52 + 2 * ChangedTiles::kTileSize;
    EXPECT_LE(area(parts), 2 * kSide * kSide);
    for (const SDL_Rect& r : parts) EXPECT_TRUE(within(r, SDL_Rect{0, 0, 1024, 768}));
}

struct Change {
    const char* name;
    std::vector<Quad> before, after;
    // Worked out by hand with y turned over: a 40 by 40 quad at design (0, 0) starts at pixel row
    // 768 - 40 = 728.
    SDL_Rect mustRedraw;  // output pixels
};

class WhatCountsAsAChange : public ChangedTilesTest, public ::testing::WithParamInterface<Change> {};

TEST_P(WhatCountsAsAChange, TheTouchedPixelsAreRedrawn) {
    // The first result covers the whole output and is dropped; the call only sets the frame to
    // compare with.
    compare(GetParam().before);
    const std::vector<SDL_Rect> parts = compare(GetParam().after);
    EXPECT_TRUE(covered(GetParam().mustRedraw, parts)) << GetParam().name;
    // The upper bound, 196608 pixels, fails an answer that covers the change by redrawing nearly
    // everything.
    EXPECT_LT(area(parts), 1024L * 768 / 4) << GetParam().name;
}

// Each rectangle is the smallest area that has to be redrawn. The swapped pictures differ only in
// their overlap, columns 20 to 39; the moved clip only in the strip between 50 and 60; the picture
// at (1000, -10) shows just 24 columns and 30 rows, as the rest is off the output.
INSTANTIATE_TEST_SUITE_P(
    Frames, WhatCountsAsAChange,
    ::testing::Values(Change{"new pixels of the same picture",
                             {kBackground, {{0, 0, 40, 40}, 1}},
                             {kBackground, {{0, 0, 40, 40}, 2}},
                             {0, 728, 40, 40}},
                      Change{"two overlapping pictures swapped",
                             {kBackground, {{0, 0, 40, 40}, 1}, {{20, 0, 40, 40}, 2}},
                             {kBackground, {{20, 0, 40, 40}, 2}, {{0, 0, 40, 40}, 1}},
                             {20, 728, 20, 40}},
                      Change{"a clip moved",
                             {kBackground, {{0, 0, 100, 100}, 1, engine::Rect{0, 0, 50, 100}}},
                             {kBackground, {{0, 0, 100, 100}, 1, engine::Rect{0, 0, 60, 100}}},
                             {50, 668, 10, 100}},
                      Change{"a picture gone", {kBackground, {{500, 300, 30, 30}}}, {kBackground}, {500, 438, 30, 30}},
                      Change{"a picture half off the output",
                             {kBackground},
                             {kBackground, {{1000, -10, 60, 40}}},
                             {1000, 738, 24, 30}}),
    [](const auto& test) {
        std::string name = test.param.name;
        // Test names may hold only letters, digits and underscores.
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST_F(ChangedTilesTest, ANewOutputSizeRedrawsAllOfIt) {
    compare({kBackground});
    const std::vector<SDL_Rect> parts = compare({kBackground}, {1280, 720});
    // Nothing moved in design points, but parts measured in the old output's pixels would mean
    // nothing here, so one part spans the new size.
    ASSERT_EQ(parts.size(), 1U);
    EXPECT_EQ(area(parts), 1280L * 720);
}

TEST_F(ChangedTilesTest, ManyScatteredChangesBecomeOneBox) {
    std::vector<Quad> before{kBackground}, after{kBackground};
    // Pictures stand 100 apart across and 70 up, so the last ends at 908 and 638, and the box's
    // top row is 768 - 638 = 130.
    for (int i = 0; i < 100; ++i) {
        const float x = static_cast<float>((i % 10) * 100), y = static_cast<float>((i / 10) * 70);
        before.push_back({{x, y, 8, 8}, 1});
        after.push_back({{x, y, 8, 8}, 2});
    }
    compare(before);
    const std::vector<SDL_Rect> parts = compare(after);
    // One part instead of a hundred: the unchanged gaps between the pictures are redrawn as well.
    ASSERT_EQ(parts.size(), 1U);
    EXPECT_TRUE(covered(SDL_Rect{0, 130, 908, 638}, parts));
}

TEST(FrameRendererChanges, AStillFrameDrawsNothingUntilWhatWasShownIsLost) {
    testing_support::EngineHarness harness({1024, 768});
    engine::Scene* scene = harness.runScene();
    const auto offscreen = holiday::OffscreenRenderer::create(1024, 768);
    ASSERT_NE(offscreen, nullptr);
    holiday::FrameRenderer& frames = offscreen->frames();
    frames.drawChangesOnly(true);
    frames.render(scene);
    EXPECT_TRUE(frames.drewWholeOutput());
    frames.render(scene);
    EXPECT_TRUE(frames.drawnParts().empty());
    // The scene has not changed, so only this call can bring the whole output back.
    frames.redrawAll();
    frames.render(scene);
    EXPECT_TRUE(frames.drewWholeOutput());
    // Drawn whole every time when not drawing changes only.
    frames.drawChangesOnly(false);
    frames.render(scene);
    EXPECT_TRUE(frames.drewWholeOutput());
}

// ---- the real game, drawn whole and drawn by its changes

struct Screen {
    const char* name;
    const char* script;  // from the launch
    bool drag = false;   // a finger drags across the middle while the frames are drawn
    bool video = false;  // the rewarded video's overlay over some of the frames
};

class ChangesOnly : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        holiday::SessionConfig config;
        config.dataDir = data_.path();
        config.assetsDir = testing_support::assetRoot();
        config.seed = 1;
        session_ = std::make_unique<holiday::GameSession>(config, log_);
        session_->launch();
        // Two renderers draw the same session, one whole and one by its changes, so their images
        // can be compared after every step.
        whole_ = holiday::OffscreenRenderer::create(1024, 768);
        changes_ = holiday::OffscreenRenderer::create(1024, 768);
        ASSERT_TRUE(whole_ && changes_);
        changes_->frames().drawChangesOnly(true);
    }
    void TearDown() override {
        whole_.reset();
        changes_.reset();
        session_.reset();
    }

    testing_support::TempDir data_;
    holiday::EventLog log_;
    std::unique_ptr<holiday::GameSession> session_;
    std::unique_ptr<holiday::OffscreenRenderer> whole_, changes_;
};

constexpr const char* kToTheList = "host isLoadinterstitialAd YES\nwait 9\ntap 403 233\nwait 1\n";

TEST_P(ChangesOnly, EveryFrameHasTheWholeFramesPixels) {
    std::ostringstream out, err;
    holiday::ScriptPlayer player(*session_, out, err);
    std::istringstream script(GetParam().script);
    // Neither renderer is handed to the script player, so the first frame below is the first for
    // both, and the changes renderer has to draw it whole.
    ASSERT_EQ(player.play(script), 0) << err.str();
    long drawn = 0;
    constexpr int kFrames = 90;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (GetParam().drag) {
            // The finger climbs from y 150 to 445 in 60 frames and lifts; the second drag starts
            // at frame 60 and is still down when the frames end at 89.
            const engine::Vec2 at{600, 150 + 5.0f * static_cast<float>(frame % 60)};
            const auto phase = frame % 60 == 0    ? engine::TouchPhase::Began
                               : frame % 60 == 59 ? engine::TouchPhase::Ended
                                                  : engine::TouchPhase::Moved;
            session_->touch(phase, at);
        }
        session_->stepFrame();
        // The overlay covers frames 30 to 59, running from 0 to 29 / 30, so both its coming and
        // its going are compared.
        const std::optional<double> video =
            GetParam().video && frame >= 30 && frame < 60 ? std::optional<double>((frame - 30) / 30.0) : std::nullopt;
        // Both draw the state left by the single step above; a step between them could make the
        // images differ.
        whole_->frames().renderRunningScene(video);
        changes_->frames().renderRunningScene(video);
        for (const SDL_Rect& part : changes_->frames().drawnParts()) drawn += static_cast<long>(part.w) * part.h;
        const engine::Image expected = whole_->frames().capture(), got = changes_->frames().capture();
        ASSERT_EQ(got.rgba.size(), expected.rgba.size());
        if (std::memcmp(got.rgba.data(), expected.rgba.data(), got.rgba.size()) == 0) continue;
        // The offset is in bytes, four to a pixel: byte 4100 is pixel 1025, which is column 1 of
        // row 1.
        const auto first = static_cast<std::size_t>(
            std::mismatch(got.rgba.begin(), got.rgba.end(), expected.rgba.begin()).first - got.rgba.begin());
        FAIL() << GetParam().name << ", frame " << frame << ": pixel " << (first / 4) % 1024 << ","
               << (first / 4) / 1024 << " differs";
    }
    // Drawing changes only must be worth it where little moves.
    const double share = static_cast<double>(drawn) / (kFrames * 1024.0 * 768.0);
    std::printf("%s: %.1f %% of each frame drawn\n", GetParam().name, 100 * share);
    // The share includes the whole first frame, 1 / 90 of the total; the limit is left out for
    // screens with a drag or video, where much more may move.
    if (!GetParam().drag && !GetParam().video) {
        EXPECT_LT(share, 0.6) << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ChangesOnly,
    ::testing::Values(Screen{"splash", "wait 2\n", false, false},
                      Screen{"main_menu", "host isLoadinterstitialAd YES\nwait 9\n", false, false},
                      Screen{"main_menu_video", "host isLoadinterstitialAd YES\nwait 9\n", false, true},
                      Screen{"level_list_dragged", kToTheList, true},
                      Screen{"card_making",
                             "host isLoadinterstitialAd YES\nwait 9\ntap 403 233\nwait 1\ntap 605 400\nwait 2\n", false,
                             false},
                      Screen{"dressup",
                             "host isLoadinterstitialAd YES\nwait 9\ntap 403 233\nwait 1\n"
                             "drag 600 150 600 450 30\nwait 2\ntap 605 210\nwait 2\ntap 90 183\nwait 1.5\n",
                             true, false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace window_tests
