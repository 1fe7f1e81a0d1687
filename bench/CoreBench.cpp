#include <benchmark/benchmark.h>

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Scene.h"
#include "engine/core/actions/FadeTo.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/Sequence.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 30;

// A running scene of `count` plain nodes; the caller fills them.
Scene* runScene(int count) {
    Scene* scene = Scene::create();
    for (int i = 0; i < count; ++i) scene->addChild(Node::create());
    Director::getInstance()->runWithScene(scene);
    return scene;
}

// Time per node (or listener) and per iteration, shown as e.g. "per_item=48ns".
void reportPerItem(benchmark::State& state, int count) {
    state.counters["per_item"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One frame of a scene whose every node moves back and forth and fades in and out.
void FrameMoveFade(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene* scene = runScene(count);
    for (Node* node : scene->getChildren()) {
        node->runAction(
            RepeatForever::create(Sequence::create(MoveBy::create(1, {10, 0}), MoveBy::create(1, {-10, 0}))));
        node->runAction(
            RepeatForever::create(Sequence::create(FadeTo::create(1, 0), FadeTo::create(1, 255))));
    }
    Director* director = Director::getInstance();
    director->mainLoop(FRAME);
    for (auto _ : state) director->mainLoop(FRAME);
    reportPerItem(state, count);
    Director::reset();
}
BENCHMARK(FrameMoveFade)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One tap over a scene where every node listens and no one claims: all are asked.
void TouchDispatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene* scene = runScene(count);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    int asked = 0;
    for (Node* node : scene->getChildren()) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&asked](Touch*, Event*) { return ++asked, false; };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    }
    for (auto _ : state) {
        dispatcher->touchBegan({100, 100});
        dispatcher->touchEnded({100, 100});
    }
    benchmark::DoNotOptimize(asked);
    reportPerItem(state, count);
    Director::reset();
}
BENCHMARK(TouchDispatch)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
