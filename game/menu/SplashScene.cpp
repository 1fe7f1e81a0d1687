/*
 * Shows one picture and then goes to the loading screen, either when the timer named gameStart
 * runs out or, for a player with a save, on a tap.
 */
#include "game/menu/SplashScene.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/progress/DataManager.h"
#include "game/session/SceneRouter.h"
#include "game/ui/BandColor.h"
#include "game/ui/TapToSkip.h"

using namespace engine;

Scene* SplashScene::createScene() { return Scene::createWith(create(), BandColor::MENU); }

SplashScene* SplashScene::create() { return createRef<SplashScene>(); }

bool SplashScene::init() {
    if (!Layer::init()) return false;
    setName("SplashScene");
    Sprite* splash = Sprite::create("splash.png");
    splash->setName("SplashPicture");
    splash->setPosition(Director::getInstance()->getVisibleRect().getCentre());
    addChild(splash, 0);
    scheduleOnce([this](float dt) { gameStart(dt); }, SHOW_SECONDS, "gameStart");
    // A player who has been here before may tap on at once.
    if (DataManager::getInstance()->hadSave()) {
        TapToSkip::addTo(*this, [this] {
            // The tap takes the timer's place: left scheduled, it could still fire and ask the
            // router for the loading screen a second time.
            unschedule("gameStart");
            gameStart(0);
        });
    }
    return true;
}

void SplashScene::gameStart(float) { SceneRouter::go(Destination::LOADING); }
