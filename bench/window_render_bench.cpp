// The cost of drawing one frame of a game screen off screen with SDL's
// software renderer and the affine rasteriser at 1024 x 768, as the window
// draws without a GPU. Each screen is reached by a short input script; the
// benchmark's name carries the screen, the counter the nodes drawn. Two
// screens are also drawn with SDL alone, to compare.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "engine/base/log.h"
#include "platform/headless/game_session.h"
#include "platform/options.h"
#include "platform/script/script_player.h"
#include "platform/window/offscreen_renderer.h"

namespace {

struct Screen {
    const char* name;
    bool fromTheList;  // the script starts on the level list
    const char* script;
};

constexpr const char* kToTheList = "host isLoadinterstitialAd YES\nwait 9\ntap 403 233\nwait 1\n";

// The heaviest moments of the screens there are: the splash's picture story
// with its sparkles (and the pile of finished sparkle systems a slow start
// leaves), the main menu's four wave grids, the level list, the activities.
constexpr Screen kScreens[] = {
    {"splash_3s", false, "wait 3\n"},
    {"splash_40s", false, "wait 40\n"},
    {"main_menu", false, "host isLoadinterstitialAd YES\nwait 9\n"},
    {"level_list", true, ""},
    {"card_making", true, "tap 605 400\nwait 2\n"},
    {"dressup_wardrobe", true, "drag 600 150 600 450 30\nwait 2\ntap 605 210\nwait 2\ntap 90 183\nwait 1.5\n"},
};

// The screens the affine rasteriser matters most to, for the comparison.
constexpr Screen kSdlOnlyScreens[] = {kScreens[0], kScreens[2]};
// Screens a player sits on while they move: the splash's story, the main menu.
constexpr Screen kChangingScreens[] = {kScreens[0], kScreens[2]};

std::filesystem::path benchData() {
    const auto dir = std::filesystem::temp_directory_path() / "holiday-render-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The game launched afresh and played to `screen`, and an off-screen
// output to draw it on; null (the benchmark skipped) when either fails.
std::unique_ptr<holiday::OffscreenRenderer> reach(benchmark::State& state, const Screen& screen,
                                                  holiday::GameSession& session, bool drawDirectly) {
    session.launch();
    std::ostringstream out, err;
    holiday::ScriptPlayer player(session, out, err);
    std::istringstream script(std::string(screen.fromTheList ? kToTheList : "") + screen.script);
    if (player.play(script) != 0) {
        state.SkipWithError(err.str().c_str());
        return nullptr;
    }
    auto offscreen = holiday::OffscreenRenderer::create(1024, 768, drawDirectly);
    if (!offscreen) state.SkipWithError("no software renderer");
    return offscreen;
}

void renderFrame(benchmark::State& state, const Screen& screen, holiday::GameSession& session, bool drawDirectly) {
    const auto offscreen = reach(state, screen, session, drawDirectly);
    if (!offscreen) return;
    std::size_t nodes = offscreen->frames().renderRunningScene();  // loads the textures once
    for (auto _ : state) {
        nodes = offscreen->frames().renderRunningScene();
        offscreen->flush();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}

// The window's way on a screen that keeps moving: the game steps a frame,
// and only what changed since the last one is drawn (the counter: the
// share of the output drawn).
void renderChanges(benchmark::State& state, const Screen& screen, holiday::GameSession& session) {
    const auto offscreen = reach(state, screen, session, true);
    if (!offscreen) return;
    holiday::FrameRenderer& frames = offscreen->frames();
    frames.drawChangesOnly(true);
    frames.renderRunningScene();
    double drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        session.stepFrame();
        state.ResumeTiming();
        frames.renderRunningScene();
        offscreen->flush();
        for (const SDL_Rect& part : frames.drawnParts()) drawn += static_cast<double>(part.w) * part.h;
    }
    const auto frameCount = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["drawn_share"] = drawn / (1024.0 * 768.0) / frameCount;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    holiday::EventLog log;
    holiday::SessionConfig config;
    config.dataDir = benchData();
    config.assetsDir = holiday::defaultAssetsDir(argc > 0 ? argv[0] : "");
    config.seed = 1;
    holiday::GameSession session(config, log);
    for (const Screen& screen : kScreens) {
        benchmark::RegisterBenchmark(
            (std::string("BM_RenderFrame/") + screen.name).c_str(),
            [&screen, &session](benchmark::State& state) { renderFrame(state, screen, session, true); })
            ->Unit(benchmark::kMillisecond);
    }
    // The same frames with every picture through SDL's renderer (its copies
    // and triangle rasteriser), as before the affine rasteriser.
    for (const Screen& screen : kSdlOnlyScreens) {
        benchmark::RegisterBenchmark(
            (std::string("BM_RenderFrameSdlOnly/") + screen.name).c_str(),
            [&screen, &session](benchmark::State& state) { renderFrame(state, screen, session, false); })
            ->Unit(benchmark::kMillisecond);
    }
    for (const Screen& screen : kChangingScreens) {
        benchmark::RegisterBenchmark(
            (std::string("BM_RenderChanges/") + screen.name).c_str(),
            [&screen, &session](benchmark::State& state) { renderChanges(state, screen, session); })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
