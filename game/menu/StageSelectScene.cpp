/*
 * Puts one line map under the status bar: the training line while the tutorial is unfinished,
 * otherwise the map of StageManager's current area. The bar and the map are not held in members
 * but looked up by tag, and the bar has to be added first because addLineMap asks it for its plate
 * height. The bar's back button and the back key both close an open stage window before they lead
 * away from the screen.
 */
#include "game/menu/StageSelectScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "game/menu/ChuoLayer.h"
#include "game/menu/HeaderStatusLayer.h"
#include "game/menu/LineMapLayer.h"
#include "game/menu/SaikyoLayer.h"
#include "game/menu/SobuLayer.h"
#include "game/menu/YamanoteLayer.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "game/session/SceneRouter.h"
#include "game/session/StageManager.h"
#include "game/ui/BandColor.h"

using namespace engine;

namespace {

LineMapLayer* plainTrainingLine() { return LineMapLayer::create(LineMapTable::TRAINING); }
StageSelectScene::LineMapMaker trainingLineMaker = plainTrainingLine;

}  // namespace

void StageSelectScene::setTrainingLineMaker(LineMapMaker maker) {
    // Null brings back the plain training line, so showStageSelectTutorial can call the maker
    // without a check. A map already built is not changed.
    trainingLineMaker = maker ? maker : plainTrainingLine;
}

Scene* StageSelectScene::createScene() { return Scene::createWith(create(), BandColor::MENU); }

StageSelectScene* StageSelectScene::create() { return createRef<StageSelectScene>(); }

bool StageSelectScene::init() {
    if (!Layer::init()) return false;
    setName(NAME);
    AudioManager::getInstance()->playBgm("bgm/Morning_2.mp3", true);
    DataManager* data = DataManager::getInstance();
    data->setCurScene(STAGE_SELECT);
    // This path returns early: StageManager's stage is not set and no interstitial is asked for.
    if (!data->isTutorialEnd()) {
        addStatusBar();
        showStageSelectTutorial();
        NativeLauncher::sendScreen("StageSelectScene_Tutorial");
        return true;
    }
    StageManager* stages = StageManager::getInstance();
    // Has to come before showStageSelect and sendScreen, which work from the area StageManager
    // then reports.
    stages->setStage(data->getCurStage());
    if (data->isAdMobInterstitial()) NativeLauncher::showAdMobInterstitial();
    addStatusBar();
    showStageSelect();
    NativeLauncher::sendScreen("StageSelectScene_" + std::to_string(stages->getArea()));
    return true;
}

void StageSelectScene::addStatusBar() {
    HeaderStatusLayer* bar = HeaderStatusLayer::create([this] {
        if (isStageWindow()) {
            removeStageSelectWindow();
        } else {
            SceneRouter::go(Destination::AREA_SELECT);
        }
    });
    addChild(bar, TAG_STATUS_BAR, TAG_STATUS_BAR);
}

void StageSelectScene::showStageSelect() {
    LineMapLayer* line = nullptr;
    switch (StageManager::getInstance()->getArea()) {
        case StageManager::SAIKYO:
            line = SaikyoLayer::create();
            break;
        case StageManager::CHUO:
            line = ChuoLayer::create();
            break;
        case StageManager::SOBU:
            line = SobuLayer::create();
            break;
        default:
            line = YamanoteLayer::create();
            break;
    }
    addLineMap(line);
}

// A player who reaches the training line with no coins is given 5.
void StageSelectScene::showStageSelectTutorial() {
    addLineMap(trainingLineMaker());
    DataManager* data = DataManager::getInstance();
    if (data->getCoin() > 0) return;
    data->addCoin(5);
    data->save();
    // The bar was added before the gift, so it has to be told the new count.
    getStatusBar()->updateCoin(data->getCoin());
}

void StageSelectScene::addLineMap(LineMapLayer* line) {
    // The callback looks the bar up when it runs instead of keeping a pointer to it.
    line->setSurroundings({getStatusBar()->getPlateHeight(), [this] { getStatusBar()->showPurse(); }});
    addChild(line, TAG_LINE_MAP, TAG_LINE_MAP);
}

bool StageSelectScene::isStageWindow() const {
    const int area = StageManager::getInstance()->getArea();
    const LineMapLayer* line = getLineMap();
    // In an area outside 0 to 3 this is false even with a window open, so the bar's button then
    // leaves for the area selection. onBackKey does not go through this test.
    return area >= 0 && area <= 3 && line && line->isStageWindowOpen();
}

void StageSelectScene::removeStageSelectWindow() {
    if (isStageWindow()) getLineMap()->cancelStageWindow();
}

void StageSelectScene::onBackKey() {
    LineMapLayer* line = getLineMap();
    if (line && line->closeTopWindow()) return;
    getStatusBar()->pressBack();
}

int StageSelectScene::getCost() const {
    const LineMapLayer* line = getLineMap();
    return line ? line->getCost() : 0;
}

LineMapLayer* StageSelectScene::getLineMap() const { return getChildByTag<LineMapLayer>(TAG_LINE_MAP); }

HeaderStatusLayer* StageSelectScene::getStatusBar() const {
    return getChildByTag<HeaderStatusLayer>(TAG_STATUS_BAR);
}
