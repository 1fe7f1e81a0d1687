#pragma once

#include <cstdint>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/testing/ScenarioDriver.h"
#include "game/app/GameApp.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "game/round/GameScene.h"
#include "game/session/StageManager.h"

// The first station of the shipped data, launched as the game binary launches it
// (`--round 0 0`), at a chosen frame size and seed.
class ShippedRound {
public:
    ShippedRound(engine::Size frame, uint32_t seed)
        : driver(engine::ScenarioDriver::Options{frame, {TSUMEKOMI_BINARY_DIR "/assets/"}, seed}) {
        resetGame();
        launched = driver.startApplication(app);
    }
    ~ShippedRound() { resetGame(); }

    GameScene* round() const {
        engine::Scene* scene = driver.getRunningScene();
        return scene ? dynamic_cast<GameScene*>(scene->getTopLayer()) : nullptr;
    }

    engine::ScenarioDriver driver;
    bool launched = false;

private:
    static void resetGame() { GameApp::forgetState(); }
    GameApp app{[] { return GameScene::createScene(); }};
};
