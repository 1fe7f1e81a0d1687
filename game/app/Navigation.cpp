#include "game/app/Navigation.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/menu/StageSelectScene.h"
#include "game/round/GameScene.h"

using namespace engine;

void Navigation::install() {
    static Navigation navigation;
    SceneRouter::install(&navigation);
}

bool Navigation::show(Destination destination) {
    switch (destination) {
        case Destination::ROUND:
            return showRound();
        case Destination::STAGE_SELECT:
            return showStageSelect();
        default:
            log("no screen for destination %d yet", static_cast<int>(destination));
            return false;
    }
}

bool Navigation::showRound() {
    Scene* round = GameScene::createScene();
    if (!round) {
        log("the round could not be built: %s", GameScene::lastError().c_str());
        return false;
    }
    Director::getInstance()->replaceScene(round);
    return true;
}

bool Navigation::showStageSelect() {
    Scene* stageSelect = StageSelectScene::createScene();
    if (!stageSelect) return false;
    Director::getInstance()->replaceScene(stageSelect);
    return true;
}
