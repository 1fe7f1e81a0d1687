#include "bench/GameSession.h"

#include "engine/core/Log.h"
#include "game/round/GameScene.h"
#include "game/session/StageManager.h"

using namespace engine;

GameSession::GameSession(Size frameSize, GameApp::FirstScene firstScene, uint32_t seed, bool window)
    : driver_(
          {.frameSize = frameSize, .assetDirs = {TSUMEKOMI_ASSET_DIR "/"}, .seed = seed, .window = window}),
      app_(std::move(firstScene)) {
    // Lines are kept for failure(); echoing a whole round's debug lines would bury the results.
    Log::getInstance().setEchoToStderr(false);
    // A second session in this process starts afresh, not from the first one's progress.
    GameApp::forgetState();
    launched_ = driver_.getBackend() && driver_.startApplication(app_);
}

std::string GameSession::failure() {
    const auto& lines = driver_.log().lines();
    return "the game did not start" + (lines.empty() ? std::string() : ": " + lines.back());
}

Scene* GameSession::firstStationRound() {
    StageManager* stages = StageManager::getInstance();
    stages->reset();
    stages->setArea(0);
    stages->setStage(0);
    return GameScene::createScene();
}
