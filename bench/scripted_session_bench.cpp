// A long play session headless: how much faster than real time the program
// runs a scripted session (splash, menu, list, an activity, the loader...).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/headless_session.h"
#include "engine/scene/director.h"
#include "tests/support/temp_dir.h"

namespace {

// About one minute of play through the navigation loop; repeated to fill the session.
const char* const kMinuteOfPlay =
    "host isLoadinterstitialAd YES\n"
    "wait 8\n"
    "tap 403 233\n"  // play
    "wait 3\n"
    "tap 550 570\n"  // a tile of the list
    "wait 5\n"
    "tap 600 400\n"
    "drag 300 300 600 400 10\n"
    "wait 5\n"
    "tap 390 705\n"  // next: the loader
    "wait 12\n"
    "tap 170 705\n"  // play: the level picker
    "wait 3\n"
    "tap 879 634\n"  // close
    "wait 3\n"
    "back\n"
    "wait 2\n"
    "tap 496 238\n"  // yes: the level list
    "wait 5\n"
    "events\n";

void BM_ScriptedSession(benchmark::State& state) {
    const int minutes = static_cast<int>(state.range(0)) / 60 - 1;
    std::string script;
    for (int i = 0; i < minutes; ++i) script += kMinuteOfPlay;
    testing_support::TempDir data;
    double gameSeconds = 0;
    for (auto _ : state) {
        bench_support::HeadlessSession run(data.path());
        run.play(script);
        // Top the session up to its full length of game time.
        run.session.runFor(static_cast<double>(state.range(0)) - engine::Director::instance().getTotalTime());
        gameSeconds = engine::Director::instance().getTotalTime();
        benchmark::DoNotOptimize(run.out.str().size());
    }
    state.counters["game_seconds"] = gameSeconds;
    state.counters["x_real_time"] =
        benchmark::Counter(gameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_ScriptedSession)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
