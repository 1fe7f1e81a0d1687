#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/testing/ScenarioDriver.h"
#include "game/app/GameApp.h"

// The game launched headless at a frame size, as the game binary launches it: the built
// asset folder (TSUMEKOMI_ASSET_DIR, which the game library hands on), a fresh writable
// folder, a seed, then GameApp's start-up (atlas key and atlases, audio on the recording
// device, save data) running `firstScene`, headless or in a window on the display.
// Everything is torn down with the session.
class GameSession {
public:
    GameSession(engine::Size frameSize, GameApp::FirstScene firstScene, uint32_t seed = 1, bool window = false);
    // A first scene: the round of line 0, station 0, no items.
    static engine::Scene* firstStationRound();

    // False when the start-up or the first scene failed.
    bool isLaunched() const { return launched_; }
    // Why it failed, as far as the log tells.
    std::string failure();
    engine::ScenarioDriver& getDriver() { return driver_; }

private:
    engine::ScenarioDriver driver_;
    GameApp app_;
    bool launched_ = false;
};
