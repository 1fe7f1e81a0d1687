// Whole rounds of line 0, station 0 with the autoplay player at the controls.
// RoundSimSpeed: rounds played headless without drawing; goal round-sim-speed = game
// seconds per wall second >= 200, timed from the round's first frame to its end: each
// round is a fresh session, whose launch a running game pays once, not per round.
// RoundDraw: one frame of a full car with all its UI at two frame sizes through the engine,
// against a raw SDL replay of the same quads, in turns; goal round-draw-vs-raw-sdl =
// engine / raw <= 1.15 at either size.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/AutoplayedRound.h"
#include "bench/DrawComparison.h"
#include "engine/core/Director.h"
#include "game/round/GameScene.h"

using namespace engine;

namespace {

// A round with its start sequence and closing doors lasts about 66 s.
constexpr float ROUND_LIMIT_SECONDS = 120;
constexpr float FILL_LIMIT_SECONDS = 60;
// A car this full (in percent) looks as busy as a full one.
constexpr int NEARLY_FULL = 90;

void RoundSimSpeed(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    double gameSeconds = 0, wallSeconds = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        AutoplayedRound play({540, 960}, seed++);
        if (!play.isLaunched()) {
            state.SkipWithError(play.failure().c_str());
            return;
        }
        const auto start = Clock::now();
        const double launchSeconds = Director::getInstance()->getTotalTime();
        if (!play.playUntil([&] { return play.isFinished(); }, ROUND_LIMIT_SECONDS)) {
            state.SkipWithError("the autoplay player did not finish the round");
            return;
        }
        wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        gameSeconds += Director::getInstance()->getTotalTime() - launchSeconds;
    }
    state.counters["game_per_wall"] = gameSeconds / wallSeconds;
}
// A fixed count of seeds, so two builds compare on the same rounds.
BENCHMARK(RoundSimSpeed)->Iterations(24)->Unit(benchmark::kMillisecond);

void RoundDraw(benchmark::State& state) {
    AutoplayedRound play({static_cast<float>(state.range(0)), static_cast<float>(state.range(1))}, 3);
    if (!play.isLaunched()) {
        state.SkipWithError(play.failure().c_str());
        return;
    }
    const bool filled = play.playUntil(
        [&] {
            const GameScene* round = play.round();
            return round && (round->play().isCarFull() || round->play().currentRideRate() >= NEARLY_FULL);
        },
        FILL_LIMIT_SECONDS);
    if (!filled) {
        state.SkipWithError("the autoplay player filled no car in a minute");
        return;
    }
    DrawComparison().run(state);
    state.counters["ride_rate"] = play.round()->play().currentRideRate();
}
BENCHMARK(RoundDraw)->Args({540, 960})->Args({768, 1024})->Unit(benchmark::kMillisecond);

}  // namespace
