// MapDraw: the Yamanote line map with every station button, their stars, the new badges,
// the train driving between stations and the status bar, drawn through the engine against
// a raw SDL replay of the same quads, in turns; goal map-draw-vs-raw-sdl = engine / raw <= 1.10.
#include <benchmark/benchmark.h>

#include "bench/DrawComparison.h"
#include "bench/GameSession.h"
#include "engine/core/Scene.h"
#include "game/menu/LineMapLayer.h"
#include "game/menu/StageSelectScene.h"
#include "game/progress/DataManager.h"
#include "game/session/StageManager.h"

using namespace engine;

namespace {

// A player half way along the line: cleared stations with a star or two, two new badges.
Scene* halfWayMap() {
    DataManager* data = DataManager::getInstance();
    data->setTutorial(2);
    data->addCoin(123);
    for (int stage = 0; stage < 12; ++stage) {
        data->setClearState(0, stage, CLEARED);
        for (int star = 0; star <= stage % 3; ++star) data->setAchievement(0, stage, star);
    }
    data->setClearState(0, 12, OPENED);
    data->setClearState(0, 16, OPENED);
    StageManager::getInstance()->setArea(0);
    data->setCurStage(0);
    return StageSelectScene::createScene();
}

void MapDraw(benchmark::State& state) {
    GameSession session({768, 1024}, halfWayMap);
    if (!session.isLaunched()) {
        state.SkipWithError(session.failure().c_str());
        return;
    }
    ScenarioDriver& driver = session.getDriver();
    driver.advanceFrames(1);
    // Caught mid-trip: the train between stations, the badges mid-hop.
    if (!driver.tapNode("StageSelectScene/#20/#21/MapContent/#22/#10011/StationBtn")) {
        state.SkipWithError("no station button to tap");
        return;
    }
    driver.advanceSeconds(0.7f);
    DrawComparison().run(state);
}
BENCHMARK(MapDraw)->Unit(benchmark::kMillisecond);

}  // namespace
