#include "game/app/Navigation.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/app/StageManager.h"
#include "game/progress/DataManager.h"
#include "game/round/GameScene.h"

using namespace engine;

namespace {
void replaceWithRound() {
    if (Scene* round = GameScene::createScene()) {
        Director::getInstance()->replaceScene(round);
    } else {
        log("the round could not be built: %s", GameScene::lastError().c_str());
    }
}
}  // namespace

void Navigation::retryRound() { replaceWithRound(); }

void Navigation::showStageSelect() {
    StageManager* stages = StageManager::getInstance();
    DataManager* data = DataManager::getInstance();
    for (int stage = 0; stage < stages->getMaxStage(); ++stage) {
        if (data->getClearState(stages->getArea(), stage) == OPENED) {
            stages->setStage(stage);
            break;
        }
    }
    replaceWithRound();
}
