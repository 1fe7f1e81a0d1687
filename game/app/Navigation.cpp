#include "game/app/Navigation.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/progress/DataManager.h"
#include "game/round/GameScene.h"
#include "game/session/StageManager.h"

using namespace engine;

void Navigation::install() {
    static Navigation navigation;
    SceneRouter::install(&navigation);
}

void Navigation::show(Destination destination) {
    switch (destination) {
        case Destination::ROUND:
            showRound();
            break;
        case Destination::STAGE_SELECT:
            showStageSelect();
            break;
        default:
            log("no screen for destination %d yet", static_cast<int>(destination));
            break;
    }
}

void Navigation::showRound() {
    if (Scene* round = GameScene::createScene()) {
        Director::getInstance()->replaceScene(round);
    } else {
        log("the round could not be built: %s", GameScene::lastError().c_str());
    }
}

void Navigation::showStageSelect() {
    StageManager* stages = StageManager::getInstance();
    DataManager* data = DataManager::getInstance();
    for (int stage = 0; stage < stages->getMaxStage(); ++stage) {
        if (data->getClearState(stages->getArea(), stage) == OPENED) {
            stages->setStage(stage);
            break;
        }
    }
    showRound();
}
