// WindowRound: the round in a real window on a virtual X display of its own, in real time,
// the autoplay player at the controls, drawn by whatever SDL picks there (Mesa's software
// GL under Xvfb). Counters: game_cores and xvfb_cores, the processor time of the game
// (all its threads) and of the X server per second of play; presented, the share of
// frames put on screen. Goal window-round-cores: the two together <= 0.5 of a core.
// Without Xvfb on the machine the benchmark says so and is not registered.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "bench/AutoplayedRound.h"
#include "bench/XvfbDisplay.h"
#include "engine/backend/WindowBackend.h"

using namespace engine;

namespace {

constexpr float START_SEQUENCE_SECONDS = 4;
constexpr float PLAYED_SECONDS = 3;

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void WindowRound(benchmark::State& state) {
    XvfbDisplay display;
    if (!display.isRunning()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    AutoplayedRound play({540, 960}, 3, true);
    auto* window = dynamic_cast<WindowBackend*>(play.getDriver().getBackend());
    if (!window || !play.isLaunched()) {
        state.SkipWithError(play.failure().c_str());
        return;
    }
    play.playUntil([] { return false; }, START_SEQUENCE_SECONDS);
    using Clock = std::chrono::steady_clock;
    double gameCpu = 0, serverCpu = 0, wall = 0;
    unsigned frames = 0, presented = 0;
    for (auto _ : state) {
        const double game0 = processCpuSeconds(), server0 = display.cpuSeconds();
        const unsigned presented0 = window->getPresentedFrames();
        const auto start = Clock::now();
        play.playUntil([] { return false; }, PLAYED_SECONDS);
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        gameCpu += processCpuSeconds() - game0;
        serverCpu += display.cpuSeconds() - server0;
        presented += window->getPresentedFrames() - presented0;
        frames += static_cast<unsigned>(PLAYED_SECONDS * 30);
    }
    state.counters["game_cores"] = gameCpu / wall;
    state.counters["xvfb_cores"] = serverCpu / wall;
    state.counters["presented"] = static_cast<double>(presented) / frames;
}

const bool registered = [] {
    if (!XvfbDisplay::isInstalled()) {
        std::fprintf(stderr, "WindowRound skipped: Xvfb is not installed (apt-get install xvfb)\n");
        return false;
    }
    benchmark::RegisterBenchmark("WindowRound", WindowRound)->Unit(benchmark::kMillisecond)->Iterations(1);
    return true;
}();

}  // namespace
