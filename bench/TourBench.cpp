// Whole tours: the autoplay player plays the game from the splash, menus included, headless
// without drawing. TourSimSpeed: goal tour-sim-speed = game seconds per wall second >= 300.
// TourRssGrowth: goal tour-rss-growth = resident memory after 60 game minutes over that after
// 10 <= 1.10, each read on a menu between two rounds (a round's planner is short-lived).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bench/GameSession.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/autoplay/TourPlayer.h"
#include "game/menu/SplashScene.h"

using namespace engine;

namespace {

class Tour {
public:
    explicit Tour(uint32_t seed)
        : session_(
              {540, 960}, [] { return SplashScene::createScene(); }, seed),
          player_([](const std::string&) {}) {}

    bool isLaunched() const { return session_.isLaunched(); }
    std::string failure() { return session_.failure(); }

    // Plays on until `seconds` of game time have passed in all.
    void playUntil(float seconds) {
        Director* director = Director::getInstance();
        while (director->getTotalTime() < seconds) {
            session_.getDriver().advanceFrames(30);
            session_.getDriver().log().clear();  // the driver keeps every line for tests
        }
    }
    // Plays on until the next menu screen.
    void playToMenu() {
        while (isInRound()) session_.getDriver().advanceFrames(1);
    }

private:
    static bool isInRound() {
        Scene* scene = Director::getInstance()->getRunningScene();
        Node* layer = scene ? scene->getTopLayer() : nullptr;
        return layer && layer->getName() == "GameScene";
    }

    GameSession session_;
    TourPlayer player_;
};

double residentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void TourSimSpeed(benchmark::State& state) {
    constexpr float SECONDS = 600;
    double game = 0, wall = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Tour tour(seed++);
        if (!tour.isLaunched()) {
            state.SkipWithError(tour.failure().c_str());
            return;
        }
        tour.playUntil(SECONDS);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game += Director::getInstance()->getTotalTime();
    }
    state.counters["game_per_wall"] = game / wall;
}
BENCHMARK(TourSimSpeed)->Unit(benchmark::kMillisecond)->Iterations(1);

void TourRssGrowth(benchmark::State& state) {
    for (auto _ : state) {
        Tour tour(2);
        if (!tour.isLaunched()) {
            state.SkipWithError(tour.failure().c_str());
            return;
        }
        tour.playUntil(10 * 60);
        tour.playToMenu();
        const double ten = residentMegabytes();
        tour.playUntil(60 * 60);
        tour.playToMenu();
        const double sixty = residentMegabytes();
        state.counters["rss_10_mb"] = ten;
        state.counters["rss_60_mb"] = sixty;
        state.counters["growth"] = sixty / ten;
    }
}
BENCHMARK(TourRssGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
