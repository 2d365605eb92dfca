// The cost of drawing one frame of each game screen off screen with SDL's
// software renderer and the affine rasteriser at 1024 x 768, as the window
// draws without a GPU, next to the reference scene (reference_scene.h)
// drawn the same way in the same run. Each screen is reached by its input
// script in bench/screens/ (the window benchmark plays the same ones); the
// benchmark's name carries the screen, the counters the nodes drawn and the
// memory its pictures take. Two screens are also drawn with SDL alone, to
// compare, and two the window's way, only what changed from frame to frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/reference_scene.h"
#include "engine/base/log.h"
#include "platform/headless/game_session.h"
#include "platform/options.h"
#include "platform/script/script_player.h"
#include "platform/window/offscreen_renderer.h"

namespace {

struct Screen {
    std::string name;
    std::string script;
};

// bench/screens/NN_name.script, in their order.
std::vector<Screen> screens() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(HOLIDAY_BENCH_SCREENS)) {
        if (entry.path().extension() == ".script") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<Screen> out;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const std::string stem = file.stem().string();
        out.push_back(Screen{stem.substr(stem.find('_') + 1), text.str()});
    }
    return out;
}

std::filesystem::path benchData() {
    const auto dir = std::filesystem::temp_directory_path() / "holiday-render-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

constexpr double kMiB = 1024.0 * 1024.0;

// The game launched afresh and played to `screen`; false (the benchmark
// skipped) when its script fails.
bool playTo(benchmark::State& state, const Screen& screen, holiday::GameSession& session) {
    session.launch();
    std::ostringstream out, err;
    holiday::ScriptPlayer player(session, out, err);
    std::istringstream script(screen.script);
    if (player.play(script) == 0) return true;
    state.SkipWithError(err.str().c_str());
    return false;
}

// The game played to `screen`, and an off-screen output to draw it on; null
// (the benchmark skipped) when either fails.
std::unique_ptr<holiday::OffscreenRenderer> reach(benchmark::State& state, const Screen& screen,
                                                  holiday::GameSession& session, bool drawDirectly) {
    if (!playTo(state, screen, session)) return nullptr;
    auto offscreen =
        holiday::OffscreenRenderer::create(bench_reference::kWidth, bench_reference::kHeight, drawDirectly);
    if (!offscreen) state.SkipWithError("no software renderer");
    return offscreen;
}

// A whole frame: the scene recorded and drawn over all of the output.
void renderFrame(benchmark::State& state, const Screen& screen, holiday::GameSession& session, bool drawDirectly) {
    const auto offscreen = reach(state, screen, session, drawDirectly);
    if (!offscreen) return;
    holiday::FrameRenderer& frames = offscreen->frames();
    std::size_t nodes = frames.renderRunningScene();  // loads the pictures once
    for (auto _ : state) {
        frames.redrawAll();
        nodes = frames.renderRunningScene();
        offscreen->flush();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["picture_MiB"] = static_cast<double>(frames.textures().pictureBytes()) / kMiB;
}

// The window's way on a screen that keeps moving: the game steps a frame,
// and only what changed since the last one is drawn (the counter: the
// share of the output drawn).
constexpr int kStepsOnAScreen = 120;

void renderChanges(benchmark::State& state, const Screen& screen, holiday::GameSession& session) {
    const auto offscreen = reach(state, screen, session, true);
    if (!offscreen) return;
    holiday::FrameRenderer& frames = offscreen->frames();
    frames.drawChangesOnly(true);
    frames.renderRunningScene();
    double drawn = 0;
    int stepped = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Thousands of frames would leave the screen (the splash ends): after
        // a few seconds of it, the game is played to it again.
        if (++stepped == kStepsOnAScreen) {
            stepped = 0;
            if (!playTo(state, screen, session)) break;
            frames.renderRunningScene();
        }
        session.stepFrame();
        state.ResumeTiming();
        frames.renderRunningScene();
        offscreen->flush();
        for (const SDL_Rect& part : frames.drawnParts()) drawn += static_cast<double>(part.w) * part.h;
    }
    const auto frameCount = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["drawn_share"] = drawn / (bench_reference::kWidth * bench_reference::kHeight) / frameCount;
}

// The reference scene, a new frame (its sprites moved) each time.
void referenceFrame(benchmark::State& state) {
    holiday::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, bench_reference::kWidth, bench_reference::kHeight, 32,
                                                               SDL_PIXELFORMAT_ARGB8888));
    holiday::RendererPtr renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    bench_reference::ReferenceScene scene(renderer.get());
    if (!scene.ready()) {
        state.SkipWithError("cannot make the reference pictures");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        scene.draw(frame++);
        SDL_RenderFlush(renderer.get());
    }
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
    static const std::vector<Screen> kScreens = screens();
    benchmark::RegisterBenchmark("BM_ReferenceFrame", referenceFrame)->Unit(benchmark::kMillisecond);
    for (const Screen& screen : kScreens) {
        benchmark::RegisterBenchmark(("BM_RenderFrame/" + screen.name).c_str(), [&screen,
                                                                                 &session](benchmark::State& state) {
            renderFrame(state, screen, session, true);
        })->Unit(benchmark::kMillisecond);
    }
    // The same frames with every picture through SDL's renderer (its copies
    // and triangle rasteriser), as before the affine rasteriser; and the
    // window's way, where a player sits while they move.
    for (const Screen& screen : kScreens) {
        if (screen.name != "splash_3s" && screen.name != "main_menu") continue;
        benchmark::RegisterBenchmark(("BM_RenderFrameSdlOnly/" + screen.name).c_str(), [&screen, &session](
                                                                                           benchmark::State& state) {
            renderFrame(state, screen, session, false);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_RenderChanges/" + screen.name).c_str(), [&screen,
                                                                                   &session](benchmark::State& state) {
            renderChanges(state, screen, session);
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
