// One director frame over a busy scene: sprites each running a repeat-forever
// sequence of four actions, plus a timer for every tenth sprite. Four sizes,
// to show how the cost grows with the scene.
#include <benchmark/benchmark.h>

#include "engine/actions/composite_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace {

void BM_Step(benchmark::State& state) {
    const int sprites = static_cast<int>(state.range(0));
    const int timers = sprites / 10;
    engine::Director& director = engine::Director::instance();
    director.reset();
    auto view = std::make_unique<engine::View>(engine::Size{1024, 768});
    view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
    director.setOpenGLView(std::move(view));
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    director.step(1.0f / 60);

    long fired = 0;
    for (int i = 0; i < sprites; ++i) {
        auto* sprite = engine::Sprite::create();
        sprite->setPosition(static_cast<float>(i % 1024), static_cast<float>(i % 768));
        scene->addChild(sprite);
        sprite->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(0.5f, {10, 0}), engine::ScaleTo::create(0.5f, 1.2f),
                                     engine::RotateBy::create(0.5f, 90), engine::MoveBy::create(0.5f, {-10, 0}))));
        if (i < timers)
            sprite->schedule(
                "tick", [&fired](float) { ++fired; }, 0.1f);
    }
    director.step(1.0f / 60);

    for (auto _ : state) director.step(1.0f / 60);
    state.counters["timer_fires"] = static_cast<double>(fired);
    director.reset();
}

BENCHMARK(BM_Step)->Arg(500)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMicrosecond);

}  // namespace
