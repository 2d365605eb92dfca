// Per-frame cost of the widgets that work every frame: live particles by
// their number, spread over several systems, and a label's picture rendered
// after each change (the splash counter changes its label 100 times), in the
// game's own committed font.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/resources/file_utils.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particle_system.h"

namespace {

// Takes the triangles the particle systems hand over and drops them, so the timing covers building
// the vertices but no rasterising.
class NullCanvas final : public engine::Canvas {
public:
    void drawTriangles(const engine::TextureRef&, std::span<const engine::Vertex> vertices,
                       engine::BlendMode) override {
        // Counts as a use of the vertex data, so the compiler cannot discard the work that built
        // it.
        benchmark::DoNotOptimize(vertices.data());
    }
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}
};

std::filesystem::path benchFolder() {
    const auto dir = std::filesystem::temp_directory_path() / "holiday-widgets-bench";
    std::filesystem::create_directories(dir);
    return dir;
}

// Resets the shared director first, so that a benchmark does not start from the scene of an
// earlier one. The scene's first step is taken here, outside the timed loops.
engine::Scene* freshScene() {
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.setOpenGLView(std::make_unique<engine::View>(engine::Size{1024, 768}));
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    director.step(1.0f / 60);
    return scene;
}

// Every system emits all it may at once and keeps that many alive.
void writeBusyFile(const std::filesystem::path& file, std::int64_t perSystem) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a system loads it. At 1000000 a second, a step of 1/60 s has room for about 16666 new
    // particles, above the 10000 that the largest case gives one system; a life of 2 s spans 120
    // such steps.
    std::ofstream(file) << "<plist><dict>"
                           "<key>maxParticles</key><integer>"
                        << perSystem
                        << "</integer>"
                           "<key>particleLifespan</key><real>2</real><key>emissionRate</key><real>1000000</real>"
                           "<key>speed</key><real>100</real><key>angleVariance</key><real>180</real>"
                           "<key>gravityy</key><real>-50</real><key>startParticleSize</key><real>8</real>"
                           "<key>finishParticleSize</key><real>2</real><key>startColorAlpha</key><real>1</real>"
                           "</dict></plist>";
}

// range(0): particles in all; range(1): systems they are spread over.
void BM_ParticleFrame(benchmark::State& state) {
    const auto total = state.range(0), systems = state.range(1);
    const auto dir = benchFolder();
    // The division drops a remainder, so the registered pairs divide evenly: 10000 over 10 systems
    // is 1000 each.
    writeBusyFile(dir / "busy.plist", total / systems);
    engine::FileUtils::instance().setSearchRoot(dir);
    engine::Scene* scene = freshScene();
    std::vector<engine::ParticleSystem*> all;
    for (std::int64_t i = 0; i < systems; ++i) {
        engine::ParticleSystem* system = engine::ParticleSystem::create("busy.plist");
        // Keeps the systems inside the 1024 x 768 view, x from 100 to 923 and y from 100 to 667.
        // System 9 lands at 100 + 873 % 824 = 149 and 100 + 549 = 649.
        system->setPosition(static_cast<float>(100 + (i * 97) % 824), static_cast<float>(100 + (i * 61) % 568));
        scene->addChild(system);
        all.push_back(system);
    }
    // The first burst of particles is emitted here, so the timed loop measures systems that are
    // already busy.
    engine::Director::instance().step(1.0f / 60);
    NullCanvas canvas;
    for (auto _ : state) {
        engine::Director::instance().step(1.0f / 60);
        for (const engine::ParticleSystem* system : all) system->draw(canvas, system->getNodeToWorldTransform());
    }
    int alive = 0;
    // Counts what is really alive after the last frame, to check against the number asked for.
    for (const engine::ParticleSystem* system : all) alive += system->getParticleCount();
    state.counters["particles"] = alive;
    engine::Director::instance().reset();
}
BENCHMARK(BM_ParticleFrame)
    ->Args({1000, 1})
    ->Args({1000, 10})
    ->Args({10000, 1})
    ->Args({10000, 10})
    ->Args({100000, 10})
    ->Args({100000, 100})
    ->ArgNames({"particles", "systems"})
    ->Unit(benchmark::kMicrosecond);

void BM_LabelPicture(benchmark::State& state) {
    engine::FileUtils::instance().setSearchRoot(HOLIDAY_ASSET_DIR);
    freshScene();
    engine::Label* label = engine::Label::createWithTTF("0", "arial.ttf", 40);
    label->enableOutline({255, 255, 0, 255}, 5);
    label->enableShadow({0, 0, 0, 255}, {2, -2});
    label->enableBold();
    label->enableItalics();
    int count = 0;
    for (auto _ : state) {
        // The text runs 1 to 99, then 0, and so differs from the one before in every iteration: a
        // picture kept from the last call would not do.
        label->setString(std::to_string(++count % 100));
        benchmark::DoNotOptimize(label->getPicture());
    }
    engine::Director::instance().reset();
}
BENCHMARK(BM_LabelPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
