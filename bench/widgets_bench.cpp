// Per-frame cost of the widgets that work every frame: a busy particle
// system by its number of live particles, and a label's picture rendered
// after each change (the splash counter changes its label 100 times).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/canvas.h"
#include "engine/resources/file_utils.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particle_system.h"

namespace {

class NullCanvas final : public engine::Canvas {
public:
    void drawTriangles(const engine::TextureRef&, std::span<const engine::Vertex> vertices, engine::BlendMode) override {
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

engine::Scene* freshScene() {
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.setOpenGLView(std::make_unique<engine::View>(engine::Size{1024, 768}));
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    director.step(1.0f / 60);
    return scene;
}

void BM_ParticleFrame(benchmark::State& state) {
    const auto total = state.range(0);
    const auto dir = benchFolder();
    std::ofstream(dir / "busy.plist") << "<plist><dict>"
        "<key>maxParticles</key><integer>" << total << "</integer>"
        "<key>particleLifespan</key><real>2</real><key>emissionRate</key><real>1000000</real>"
        "<key>speed</key><real>100</real><key>angleVariance</key><real>180</real>"
        "<key>gravityy</key><real>-50</real><key>startParticleSize</key><real>8</real>"
        "<key>finishParticleSize</key><real>2</real><key>startColorAlpha</key><real>1</real>"
        "</dict></plist>";
    engine::FileUtils::instance().setSearchRoot(dir);
    engine::Scene* scene = freshScene();
    engine::ParticleSystem* system = engine::ParticleSystem::create("busy.plist");
    system->setPosition(512, 384);
    scene->addChild(system);
    engine::Director::instance().step(1.0f / 60);
    NullCanvas canvas;
    for (auto _ : state) {
        engine::Director::instance().step(1.0f / 60);
        system->draw(canvas, system->getNodeToWorldTransform());
    }
    state.counters["particles"] = system->getParticleCount();
    engine::Director::instance().reset();
}
BENCHMARK(BM_ParticleFrame)->Arg(1000)->Arg(10000);

void BM_LabelPicture(benchmark::State& state) {
    const std::filesystem::path font = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
    if (!std::filesystem::is_regular_file(font)) {
        state.SkipWithError("no system font");
        return;
    }
    const auto dir = benchFolder();
    std::filesystem::copy_file(font, dir / "font.ttf", std::filesystem::copy_options::overwrite_existing);
    engine::FileUtils::instance().setSearchRoot(dir);
    freshScene();
    engine::Label* label = engine::Label::createWithTTF("0", "font.ttf", 40);
    label->enableOutline({255, 255, 0, 255}, 5);
    label->enableShadow({0, 0, 0, 255}, {2, -2});
    label->enableBold();
    label->enableItalics();
    int count = 0;
    for (auto _ : state) {
        label->setString(std::to_string(++count % 100));
        benchmark::DoNotOptimize(label->getPicture());
    }
    engine::Director::instance().reset();
}
BENCHMARK(BM_LabelPicture);

}  // namespace
