#include "game/tutorial/TutorialGameScene.h"

#include "game/progress/DataManager.h"
#include "game/tutorial/TutorialHeaderLayer.h"

using namespace engine;

const std::vector<std::vector<int>> TutorialGameScene::BLOCKS_TABLE = {
    {0, 1, 2, 6, 7, 8, 18, 22},
    {1, 2, 4, 5, 8, 9, 18, 22},
};

Scene* TutorialGameScene::createScene() {
    TutorialGameScene* layer = create();
    if (!layer) return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

TutorialGameScene* TutorialGameScene::create() {
    clearLastError();
    return createRef<TutorialGameScene>();
}

HeaderLayer* TutorialGameScene::createHeader() const { return TutorialHeaderLayer::create(); }

std::string TutorialGameScene::screenName() const {
    return "TutorialGame_" + std::to_string(DataManager::getInstance()->getTutorial() + 1);
}
