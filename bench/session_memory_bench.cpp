// Memory over a long headless session: one game session runs activity
// cycles (a tile of the level list, a touch, the back key, the exit popup's
// yes) with no `events` line, as a long unattended run would. The peak
// resident size after the first 100 cycles must stay within 2 MB of the size
// at cycle 100: nothing the session records may grow without bound.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/headless_session.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kWarmCycles = 100;
constexpr int kCycles = 5000;
constexpr double kAllowedGrowthKb = 2048;

const char* const kToTheList = "host isLoadinterstitialAd YES\nwait 8\ntap 403 233\nwait 3\n";

// The four tiles the list shows without scrolling, in turn.
std::string cycleScript(int cycle) {
    static const char* const kTiles[] = {"605 550", "855 550", "605 290", "855 290"};
    return std::string("tap ") + kTiles[cycle % 4] +
           "\nwait 5\ntap 500 400\nwait 1\nback\nwait 2\ntap 496 238\nwait 2\n";
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when unknown.
double statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1));
    }
    return -1;
}

// From now on VmHWM is the peak since this call (Linux 4.0 and later).
bool resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

void BM_SessionMemory(benchmark::State& state) {
    testing_support::TempDir data;
    for (auto _ : state) {
        bench_support::HeadlessSession run(data.path());
        run.play(kToTheList);
        for (int cycle = 0; cycle < kWarmCycles; ++cycle) run.play(cycleScript(cycle));
        const double warmKb = statusKb("VmRSS");
        if (!resetPeak()) {
            state.SkipWithError("cannot reset the peak resident size (/proc/self/clear_refs)");
            return;
        }
        for (int cycle = kWarmCycles; cycle < kCycles; ++cycle) run.play(cycleScript(cycle));
        const double peakKb = statusKb("VmHWM");
        state.counters["rss_at_100_kb"] = warmKb;
        state.counters["peak_kb"] = peakKb;
        state.counters["growth_kb"] = peakKb - warmKb;
        state.counters["events_kept"] = static_cast<double>(run.log.size());
        if (!run.err.str().empty())
            state.SkipWithError(("the script failed: " + run.err.str()).c_str());
        else if (peakKb - warmKb > kAllowedGrowthKb)
            state.SkipWithError("the peak grew more than 2 MB past cycle 100");
    }
}

BENCHMARK(BM_SessionMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
