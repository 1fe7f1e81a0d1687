// DragLatency: the round in a real window on a virtual X display of its own, the waiting
// passenger held with the mouse for 10 s while xdotool moves the pointer at random moments of
// the window's present clock (60 Hz: each step, and halfway between two). For each move, the
// ticks of that clock from the move to the first frame on screen that shows the passenger
// there (or at a later move's place). Counters: most_presents, the largest (goal
// drag-latency-frames: <= 1), mean_presents, and moves. Without Xvfb or xdotool on the
// machine the benchmark says so and is not registered.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "bench/GameSession.h"
#include "bench/XdotoolPointer.h"
#include "bench/XvfbDisplay.h"
#include "engine/backend/WindowBackend.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/round/BlockObj.h"
#include "game/round/GameScene.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr float START_SEQUENCE_SECONDS = 4;
constexpr double DRAG_SECONDS = 10;
// Between two moves: from a fast hand's to a few ticks of the clock, at any phase of it.
constexpr double SHORTEST_PAUSE_SECONDS = 0.002;
constexpr double LONGEST_PAUSE_SECONDS = 0.040;
constexpr float SAME_PLACE = 0.05f;              // design points

struct Move {
    Clock::time_point sent, done;  // done: the X server has it
    Vec2 at;                       // design points
};

struct Tick {
    Clock::time_point inputRead;
    std::optional<Vec2> shown;  // where the held passenger went on screen, when a frame did
};

// Design points to the window's pixels and back, as the mouse reports whole pixels.
class WindowPixels {
public:
    explicit WindowPixels(const Director& director)
        : viewport_(director.getViewport()), origin_(director.getVisibleOrigin()), scale_(director.getContentScale()) {}
    std::pair<int, int> of(Vec2 design) const {
        return {static_cast<int>(std::lround(viewport_.getMinX() + (design.x - origin_.x) * scale_)),
                static_cast<int>(std::lround(viewport_.getMaxY() - (design.y - origin_.y) * scale_))};
    }
    Vec2 design(std::pair<int, int> pixel) const {
        return {origin_.x + (static_cast<float>(pixel.first) - viewport_.getMinX()) / scale_,
                origin_.y + (viewport_.getMaxY() - static_cast<float>(pixel.second)) / scale_};
    }

private:
    Rect viewport_;
    Vec2 origin_;
    float scale_;
};

GameScene* runningRound() {
    Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? dynamic_cast<GameScene*>(scene->getTopLayer()) : nullptr;
}

// The held passenger's touch point: a mouse holds it by its centre.
std::optional<Vec2> heldPassengerPoint() {
    GameScene* round = runningRound();
    const BlockObj* block = round ? round->spriteOf(round->play().held()) : nullptr;
    if (!block) return std::nullopt;
    const Size size = block->getContentSize();
    return block->getPosition() + Vec2(size.width / 2, size.height / 2);
}

bool samePlace(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < SAME_PLACE && std::abs(a.y - b.y) < SAME_PLACE; }

// Ticks from the move to the first one that shows it, at least 1; nullopt when none did.
std::optional<int> ticksToShow(const std::vector<Move>& moves, size_t k, const std::vector<Tick>& ticks) {
    for (const Tick& tick : ticks) {
        if (tick.inputRead < moves[k].sent || !tick.shown) continue;
        const bool showsItOrLater = std::any_of(moves.begin() + static_cast<long>(k), moves.end(),
                                                [&](const Move& m) { return samePlace(m.at, *tick.shown); });
        if (!showsItOrLater) continue;
        const auto after = std::count_if(ticks.begin(), ticks.end(), [&](const Tick& t) {
            return t.inputRead > moves[k].done && t.inputRead <= tick.inputRead;
        });
        return std::max(1, static_cast<int>(after));
    }
    return std::nullopt;
}

// Random design points over the car and the platform, each one new, mapped to whole pixels.
std::vector<std::pair<int, int>> movePixels(const WindowPixels& pixels, size_t count) {
    const Rect shown = Director::getInstance()->getVisibleRect();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(shown.getMinX() + 100, shown.getMaxX() - 100);
    std::uniform_real_distribution<float> y(shown.getMinY() + 200, shown.getMaxY() - 250);
    std::set<std::pair<int, int>> used;
    std::vector<std::pair<int, int>> out;
    while (out.size() < count) {
        const std::pair<int, int> pixel = pixels.of({x(random), y(random)});
        if (used.insert(pixel).second) out.push_back(pixel);
    }
    return out;
}

void DragLatency(benchmark::State& state) {
    XvfbDisplay display;
    if (!display.isRunning()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    GameSession session({540, 960}, GameSession::firstStationRound, 3, true);
    auto* window = dynamic_cast<WindowBackend*>(session.getDriver().getBackend());
    XdotoolPointer pointer;
    if (!window || !session.isLaunched() || !pointer.isRunning()) {
        state.SkipWithError(pointer.isRunning() ? session.failure().c_str() : "xdotool did not start");
        return;
    }
    ScenarioDriver& driver = session.getDriver();
    driver.advanceSeconds(START_SEQUENCE_SECONDS);
    int windowX = 0, windowY = 0;
    SDL_GetWindowPosition(window->getSdlWindow(), &windowX, &windowY);
    const WindowPixels pixels(*Director::getInstance());
    const auto moveTo = [&](std::pair<int, int> pixel) {
        return pointer.moveTo(windowX + pixel.first, windowY + pixel.second);
    };

    GameScene* round = runningRound();
    const BlockObj* waiting = round ? round->spriteOf(round->play().waiting()) : nullptr;
    if (!waiting || !moveTo(pixels.of(ScenarioDriver::centreOf(*waiting))) || !pointer.pressLeft()) {
        state.SkipWithError("no waiting passenger to hold");
        return;
    }
    for (int frame = 0; frame < 30 && round->play().held() < 0; ++frame) driver.advanceFrames(1);
    if (round->play().held() < 0) {
        state.SkipWithError("the mouse did not pick the passenger up");
        return;
    }

    std::vector<Tick> ticks;
    window->setTickObserver([&ticks](Clock::time_point inputRead, bool presented) {
        ticks.push_back({inputRead, presented ? heldPassengerPoint() : std::nullopt});
    });
    const std::vector<std::pair<int, int>> targets =
        movePixels(pixels, static_cast<size_t>(DRAG_SECONDS / SHORTEST_PAUSE_SECONDS));
    std::vector<Move> moves;  // the mover's alone until it is joined
    std::atomic<bool> dragging = true;
    for (auto _ : state) {
        std::thread mover([&] {
            std::mt19937 random(11);
            std::uniform_real_distribution<double> pause(SHORTEST_PAUSE_SECONDS, LONGEST_PAUSE_SECONDS);
            const auto end = Clock::now() + std::chrono::duration<double>(DRAG_SECONDS);
            for (size_t i = 0; i < targets.size() && Clock::now() < end; ++i) {
                std::this_thread::sleep_for(std::chrono::duration<double>(pause(random)));
                Move move{Clock::now(), {}, pixels.design(targets[i])};
                if (!moveTo(targets[i])) break;
                move.done = Clock::now();
                moves.push_back(move);
            }
            dragging = false;
        });
        while (dragging) driver.advanceFrames(1);
        mover.join();
        driver.advanceFrames(2);  // the last move's steps
    }
    window->setTickObserver({});
    pointer.releaseLeft();
    driver.advanceFrames(2);

    int mostTicks = 0;
    double sum = 0;
    for (size_t k = 0; k < moves.size(); ++k) {
        const std::optional<int> count = ticksToShow(moves, k, ticks);
        if (!count) {
            state.SkipWithError("a move was never shown");
            return;
        }
        mostTicks = std::max(mostTicks, *count);
        sum += *count;
    }
    state.counters["most_presents"] = mostTicks;
    state.counters["mean_presents"] = moves.empty() ? 0 : sum / static_cast<double>(moves.size());
    state.counters["moves"] = static_cast<double>(moves.size());
}

const bool registered = [] {
    if (!XvfbDisplay::isInstalled() || !XvfbDisplay::isOnPath("xdotool")) {
        std::fprintf(stderr, "DragLatency skipped: Xvfb or xdotool is not installed (apt-get install xvfb xdotool)\n");
        return false;
    }
    benchmark::RegisterBenchmark("DragLatency", DragLatency)->Unit(benchmark::kMillisecond)->Iterations(1);
    return true;
}();

}  // namespace
